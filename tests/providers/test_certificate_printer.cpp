// The window's printer for stored certificates: PDF files for one id, a selection and a record
// outside the store, in the remembered page layout; Cancel and unknown ids write nothing.

#include "certificate_design_settings.h"
#include "certificate_printer.h"
#include "preference_store.h"
#include "print/pdf_tools.h"
#include "provider_test_support.h"

#include <QFile>
#include <QSignalSpy>

using namespace vexo;
using namespace vexo::testing;

namespace {

// The arguments of the printer's `finished` signal, in their order. The defaults stand for a run
// that never reported, which then fails a test expecting success.
struct Finished {
    bool ok = false;
    bool cancelled = false;
    QString filePath;
    QString error;
};

// Each test fills the store and the preferences first, then calls `run`, which makes the printer
// when it is first needed and returns what its signal reported.
class CertificatePrinterTest : public ::testing::Test {
protected:
    // A certificate without files, stored as the store keeps one: an export needs its (empty) files folder.
    PortableContent addCertificate(const QString &recipient)
    {
        // The name ends in the date, and file names are made from it with underscores for the
        // blanks: "Ada Lovelace - 2024-06-15" becomes "Ada_Lovelace_-_2024-06-15".
        const PortableContent content = store.add({ .name = recipient + QStringLiteral(" - 2024-06-15"),
            .standardData = { { "type", "completion" }, { "recipient", recipient.toStdString() },
                { "issuer", "Example Institute" }, { "description", "Advanced Physics" },
                { "date", "2024-06-15" } } });
        QDir().mkpath(store.documentsDir() + QStringLiteral("/pcontent/files/") + content.id());
        return content;
    }

    // The printer over the store as it is now, with the preferences written so far.
    CertificatePrinter &printer()
    {
        // Made at the first call and kept for the rest of the test, so the tests add their
        // certificates before it. The design is shared with the fixture, which is why a text set
        // later still reaches the page.
        if (!m_printer) {
            m_provider = loadedProvider(store);
            m_printer = std::make_unique<CertificatePrinter>(*m_provider, prefs, design);
        }
        return *m_printer;
    }

    // Runs one call and waits for the run it starts (or its refusal) to finish.
    Finished run(const std::function<void(CertificatePrinter &)> &call)
    {
        // The spy must listen before the call is made: a signal sent during the call itself would
        // otherwise be missed and the wait would run to its limit.
        QSignalSpy finished(&printer(), &CertificatePrinter::finished);
        call(printer());
        EXPECT_TRUE(processEventsUntil([&] { return !finished.isEmpty(); }, 60000));
        // After a timeout there is no signal to read, and `first()` on an empty list is not
        // allowed.
        if (finished.isEmpty())
            return {};
        // Once the signal has arrived the printer must be free for the next run; the first test
        // starts three in a row on the same one.
        EXPECT_FALSE(printer().busy());
        return { finished.first().at(0).toBool(), finished.first().at(1).toBool(),
            finished.first().at(2).toString(), finished.first().at(3).toString() };
    }

    TemporaryStore store;
    // Comes before `prefs` and `design`, which take their paths from it when they are initialised.
    QTemporaryDir output;
    PreferenceStore prefs { output.filePath(QStringLiteral("preferences.ini")) };
    CertificateDesignSettings design { prefs, output.filePath(QStringLiteral("design")) };

private:
    std::unique_ptr<ContentProvider> m_provider;
    // Declared last and so destroyed first, while the provider, the preferences and the design it
    // was made with still exist.
    std::unique_ptr<CertificatePrinter> m_printer;
};

TEST_F(CertificatePrinterTest, WritesOneCertificateASelectionAndARecordOutsideTheStoreInTheChosenLayout)
{
    const PortableContent ada = addCertificate(QStringLiteral("Ada Lovelace"));
    const PortableContent alan = addCertificate(QStringLiteral("Alan Turing"));
    const PortableContent grace = addCertificate(QStringLiteral("Grace Hopper"));
    // Written before the first call of `printer()`. Letter in portrait is 8.5 by 11 inches, at 72
    // points an inch the 612 x 792 expected below.
    prefs.setValue(QStringLiteral("print_paper"), QStringLiteral("Letter"));
    prefs.setValue(QStringLiteral("print_orientation"), QStringLiteral("portrait"));

    EXPECT_EQ(printer().suggestedFileName({ ada.id() }), QStringLiteral("Ada_Lovelace_-_2024-06-15.pdf"));
    // One certificate gives the file its own name; for several there is a common one.
    EXPECT_EQ(printer().suggestedFileName({ ada.id(), alan.id() }), QStringLiteral("certificates.pdf"));

    // The design as it is when the run starts.
    design.setText(QStringLiteral("institution"), QStringLiteral("Example Institute of Physics"));
    const QString one = output.filePath(QStringLiteral("one.pdf"));
    // The target is given as a file URL here and as a plain path in the later runs; both are
    // accepted, and the signal reports a native path.
    const Finished single
        = run([&](CertificatePrinter &p) { p.saveAsPdf({ ada.id() }, QUrl::fromLocalFile(one).toString()); });
    EXPECT_TRUE(single.ok) << single.error.toStdString();
    EXPECT_EQ(single.filePath, QDir::toNativeSeparators(one));
    EXPECT_TRUE(pdfText(one).contains(QStringLiteral("Ada Lovelace")));
    EXPECT_TRUE(pdfText(one).contains(QStringLiteral("Example Institute of Physics")));
    EXPECT_EQ(pdfInfo(one).value(QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(pdfInfo(one).value(QStringLiteral("Page size")).startsWith(QStringLiteral("612 x 792")))
        << pdfInfo(one).value(QStringLiteral("Page size")).toStdString();

    const QString all = output.filePath(QStringLiteral("all.pdf"));
    // The order of the ids differs from the order in which the certificates were added, so the
    // text shows that pages follow the selection.
    const Finished selection = run([&](CertificatePrinter &p) {
        p.saveAsPdf({ grace.id(), ada.id(), alan.id() }, all);
    });
    EXPECT_TRUE(selection.ok) << selection.error.toStdString();
    EXPECT_EQ(printer().done(), 3);
    EXPECT_EQ(pdfInfo(all).value(QStringLiteral("Pages")), QStringLiteral("3"));
    const QString text = pdfText(all);
    for (const QString &recipient :
        { QStringLiteral("Grace Hopper"), QStringLiteral("Ada Lovelace"), QStringLiteral("Alan Turing") })
        EXPECT_TRUE(text.contains(recipient)) << recipient.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("Grace Hopper")), text.indexOf(QStringLiteral("Ada Lovelace")));
    // Each page carries the archive the store exports for its certificate.
    const QList<std::pair<QString, QByteArray>> carried = pdfAttachments(all);
    // The next line reads three elements, so a wrong count has to end the test here.
    ASSERT_EQ(carried.size(), 3);
    const QStringList names { carried[0].first, carried[1].first, carried[2].first };
    // The attachments are listed by name, Ada, Alan, Grace, and not by page, which would put Grace
    // first.
    EXPECT_EQ(names,
        (QStringList { QStringLiteral("Ada_Lovelace_-_2024-06-15.pcontent"),
            QStringLiteral("Alan_Turing_-_2024-06-15.pcontent"),
            QStringLiteral("Grace_Hopper_-_2024-06-15.pcontent") }));
    // These four bytes begin the first entry of a ZIP file, so real archives are attached and not
    // empty ones.
    for (const auto &[name, bytes] : carried)
        EXPECT_TRUE(bytes.startsWith("PK\x03\x04")) << name.toStdString();

    const PortableContent outside = makeContent({ .name = QStringLiteral("From an archive"),
        .standardData = { { "type", "degree" }, { "recipient", "Katherine Johnson" },
            { "issuer", "West Virginia State" }, { "date", "1937-06-01" } } });
    const QString received = output.filePath(QStringLiteral("received.pcontent"));
    {
        QFile file(received);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Deliberately no real archive: the bytes must reach the PDF exactly as received, so a
        // newly exported archive would show up as a difference.
        file.write("the archive as it was received");
    }
    const QString archived = output.filePath(QStringLiteral("archived.pdf"));
    const Finished record = run([&](CertificatePrinter &p) { p.savePdfFor(outside, received, archived); });
    EXPECT_TRUE(record.ok) << record.error.toStdString();
    EXPECT_TRUE(pdfText(archived).contains(QStringLiteral("Katherine Johnson")));
    // The attachment is named after the record, not after the file "received.pcontent" it was read
    // from.
    EXPECT_EQ(pdfAttachments(archived),
        (QList<std::pair<QString, QByteArray>> {
            { QStringLiteral("From_an_archive.pcontent"), QByteArray("the archive as it was received") } }));
}

TEST_F(CertificatePrinterTest, CancelStopsEarlyAndLeavesTheFileAsItWas)
{
    QStringList ids;
    // Enough certificates that the run still has work left when Cancel arrives.
    for (int i = 0; i < 20; ++i)
        ids.append(addCertificate(QStringLiteral("Recipient %1").arg(i)).id());
    const QString path = output.filePath(QStringLiteral("kept.pdf"));
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    // A file from before, to show that a cancelled run does not touch its target.
    earlier.write("an earlier document");
    earlier.close();

    const Finished cancelled = run([&](CertificatePrinter &p) {
        p.saveAsPdf(ids, path);
        // `saveAsPdf` returns while the run is still going, so `cancel` on the next line meets a
        // started run and not a finished one.
        EXPECT_TRUE(p.busy());
        p.cancel();
    });
    EXPECT_FALSE(cancelled.ok);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_LT(printer().done(), ids.size());
    // The total stays at the 20 asked for, while `done` stops below it.
    EXPECT_EQ(printer().total(), ids.size());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("an earlier document"));
    // The pattern has a star after ".pdf" too, so a half-written file such as "kept.pdf.part"
    // would be listed as well and fail the comparison.
    EXPECT_EQ(QDir(output.path()).entryList({ QStringLiteral("*.pdf*") }, QDir::Files),
        QStringList { QStringLiteral("kept.pdf") });
}

TEST_F(CertificatePrinterTest, RefusesWhatItCannotDoWithAClearErrorAndWritesNothing)
{
    const QString stored = addCertificate(QStringLiteral("Ada Lovelace")).id();
    // Well formed as an id but never added, so it is refused because the look-up fails and not
    // because of its form.
    const QString unknown = QStringLiteral("00000000-0000-4000-8000-000000000000");
    const QString path = output.filePath(QStringLiteral("never.pdf"));
    // `call` may capture the test's locals by reference, as it runs before they go out of scope.
    struct Case {
        const char *what;
        std::function<void(CertificatePrinter &)> call;
        QString error;
    };
    const QList<Case> cases {
        { "unknown id",
            [&](CertificatePrinter &p) {
                // One unknown id among known ones refuses the whole run: no PDF is written with
                // just the stored certificate.
                p.saveAsPdf({ stored, unknown }, path);
            },
            QStringLiteral("The certificate %1 is no longer in the store").arg(unknown) },
        { "nothing selected", [&](CertificatePrinter &p) { p.saveAsPdf({}, path); },
            QStringLiteral("No certificates selected") },
        { "no file", [&](CertificatePrinter &p) { p.saveAsPdf({ stored }, QString()); },
            QStringLiteral("No file selected") },
        // This test runs a QGuiApplication: the platform's dialogs need a QApplication.
        { "no dialogs", [&](CertificatePrinter &p) { p.print({ stored }); },
            QStringLiteral("The print dialogs cannot be shown here") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A refusal also arrives through `finished`, so the same helper serves here. It is neither
        // a success nor a cancellation, and its text is compared in full.
        const Finished refused = run(c.call);
        EXPECT_FALSE(refused.ok);
        EXPECT_FALSE(refused.cancelled);
        EXPECT_EQ(refused.error, c.error);
        EXPECT_FALSE(QFile::exists(path));
    }
}

} // namespace
