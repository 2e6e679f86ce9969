// The certificate document read back as its readers meet it: searchable text, a QR code that
// scans to the verify payload, embedded fonts, document information, and pages that hold
// whatever the certificate says.

#include "gui_environment.h"
#include "pdf_tools.h"

#include "certificate_design.h"
#include "certificate_document.h"
#include "document_language.h"
#include "paper.h"

#include "standards/z5_certificate_standard.h"
#include "utils/errors.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::testing;

namespace {

// The initialiser runs before main, so the application object is set up by googletest before the
// first test draws text. Googletest takes ownership of the environment.
const auto *const guiEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// The hash is stored as the caller gives it and is not computed from data, so a test can pair one
// hash with whatever fields it needs.
PortableContent certificate(
    const Json &data, const QString &hash, const QString &name = QStringLiteral("A certificate"))
{
    PortableContent::Fields fields;
    fields.id = QStringLiteral("8f0c2f8e-5a44-4d1e-9a43-3f4f0f7d2b11");
    fields.name = name;
    fields.standardName = QStringLiteral("Z5-CERT-HASH");
    fields.standardData = data;
    fields.contentHash = hash;
    return PortableContent(std::move(fields));
}

// hashA serves records with quite different data, as the tests only look for it in the text, the
// codes and the document information. hashB just has to differ, to tell a second page from the
// first.
const QString hashA = QStringLiteral("f59df016fb7a9b04aed6791d36c4915531941c807606f0bb5072826fabae45c3");
const QString hashB = QStringLiteral("0b8d1e3c6a7f2e9d4c5b6a7f8e9d0c1b2a3f4e5d6c7b8a9f0e1d2c3b4a5f6e7d");

// Stands in for the store's export: the document only carries the bytes it is given.
ExportedArchive stubArchive(const PortableContent &content)
{
    // Both parts come from the record: the name "A certificate" gives the file "A
    // certificate.pcontent", and the hash in the bytes keeps the archives of different records
    // apart.
    return { content.name() + QStringLiteral(".pcontent"), "archive of " + content.contentHash().toLatin1() };
}

// Builds the expected text of the data code from the canonical form that the standard itself
// produces, so the comparison covers member order and spacing as well as the values.
QString dataPayload(const Json &data)
{
    const std::string canonical = Z5CertificateStandard().computeCanonicalHash(data).canonical;
    // The URL alphabet has no "+" or "/", and the padding is dropped: 4 bytes give 6 characters
    // instead of 8. The result is plain ASCII, so fromLatin1 loses nothing.
    return QStringLiteral("UR:CERT-DATA/")
        + QString::fromLatin1(QByteArray::fromStdString(canonical).toBase64(
            QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The file is named after the language, so a second call with the same directory and language
// replaces the first PDF. Read the one before writing the next.
QString write(const QTemporaryDir &dir, const QList<PortableContent> &contents, const QString &language,
    QPageSize::PageSizeId paper = QPageSize::A4)
{
    const QString path = dir.filePath(language + QStringLiteral(".pdf"));
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(writeCertificatePdf(
        path, contents, DocumentLanguage(language), {}, certificatePageLayout(paper), stubArchive));
    return path;
}

} // namespace

TEST(CertificatePdf, EachLanguageIsSearchableScannableEmbeddedAndDescribed)
{
    // The first two fields go into the certificate; title and date are what the page must print in
    // that language for type "completion" and the stored date 2024-06-15.
    struct Case {
        QString language;
        QString recipient;
        QString issuer;
        QString title;
        QString date;
    };
    const QList<Case> cases {
        { QStringLiteral("en"), QStringLiteral("Jane Doe"), QStringLiteral("Example University"),
            QStringLiteral("Certificate of Completion"), QStringLiteral("June 15, 2024") },
        { QStringLiteral("tr"), QStringLiteral("Çağrı Öztürk"), QStringLiteral("İstanbul Üniversitesi"),
            QStringLiteral("Tamamlama Belgesi"), QStringLiteral("15 Haziran 2024") },
        { QStringLiteral("ar"), QStringLiteral("ليلى حسن"), QStringLiteral("جامعة القاهرة"),
            QStringLiteral("شهادة إتمام"), QStringLiteral("١٥ يونيو ٢٠٢٤") },
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        const Json data { { "type", "completion" }, { "recipient", c.recipient.toStdString() },
            { "issuer", c.issuer.toStdString() }, { "description", "Advanced Physics" },
            { "date", "2024-06-15" }, { "certificate_id", "CERT-007" } };
        // The record's name is built from the recipient and the date so that the check of the
        // PDF's Title below can tell it from the printed heading.
        const QString pdf = write(
            dir, { certificate(data, hashA, c.recipient + QStringLiteral(" - 2024-06-15")) }, c.language);

        const QString text = pdfText(pdf);
        // The record printed from: its id in the margin (beside its name, which the title holds).
        for (const QString &expected : { c.recipient, c.issuer, c.title, hashA, QStringLiteral("CERT-007"),
                 QStringLiteral("8f0c2f8e-5a44-4d1e-9a43-3f4f0f7d2b11") })
            EXPECT_TRUE(text.contains(expected))
                << expected.toStdString() << " not in: " << text.toStdString();
        // Extraction may drop the space between a right-to-left word and the digits beside it.
        EXPECT_TRUE(QString(text).remove(QLatin1Char(' ')).contains(QString(c.date).remove(QLatin1Char(' '))))
            << text.toStdString();

        // The data code holds the exact bytes the hash is taken of; its caption says what it is for.
        const QStringList codes = scanPage(pdf);
        EXPECT_TRUE(codes.contains(QStringLiteral("UR:VERIFY-PROFILE/") + hashA))
            << codes.join(u' ').toStdString();
        // The payload is compared in full, so letters such as "Ç" or Arabic ones must survive the
        // canonical form, the encoding and the scan unchanged.
        EXPECT_TRUE(codes.contains(dataPayload(data))) << codes.join(u' ').toStdString();
        if (c.language == QStringLiteral("en")) {
            EXPECT_TRUE(text.contains(QStringLiteral("Scan to check the registration")));
            EXPECT_TRUE(text.contains(QStringLiteral("Certificate data, for an offline check")));
        }

        const QList<PdfFont> fonts = pdfFonts(pdf);
        // An empty list would make the loop over the fonts pass without a check, for example when
        // no line of pdffonts matched.
        ASSERT_FALSE(fonts.isEmpty());
        for (const PdfFont &font : fonts)
            EXPECT_TRUE(font.embedded) << font.name.toStdString();

        const QMap<QString, QString> info = pdfInfo(pdf);
        EXPECT_EQ(info.value(QStringLiteral("Title")), c.recipient + QStringLiteral(" - 2024-06-15"));
        EXPECT_EQ(info.value(QStringLiteral("Author")), c.issuer);
        EXPECT_EQ(info.value(QStringLiteral("Subject")), hashA);
        EXPECT_EQ(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
        // A4 landscape is 297 x 210 mm, which is 841.9 x 595.3 points. Comparing the start leaves
        // out the unit and whatever else pdfinfo puts after the numbers.
        EXPECT_TRUE(info.value(QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")))
            << info.value(QStringLiteral("Page size")).toStdString();
    }
}

TEST(CertificatePdf, TextAtTheLimitsStaysInsideTheBorderAndTheHashStaysWhole)
{
    const std::string longWord(180, 'W'); // no place to break
    std::string description;
    // The 400 sentences add up to 22,290 characters. Base64 makes nearly 30,000 of them, while the
    // largest QR code holds 2,953 bytes, so the data code cannot fit.
    for (int i = 0; i < 400; ++i)
        description += "Completed module " + std::to_string(i) + " of the programme with distinction. ";
    // The remaining texts are single runs of 250 or 300 letters without a break, next to line
    // breaks in the description, so the layout has to cope with both.
    const Json data { { "type", "participation" },
        { "recipient",
            "Maximiliana Alexandrina Konstantinopolous-Wolfeschlegelsteinhausenbergerdorff " + longWord
                + " the Third of Her Name" },
        { "issuer", std::string(300, 'I') + " Institute of Very Long Names" },
        { "description", description + "\nSecond paragraph\nThird paragraph" }, { "date", "2024-06-15" },
        { "duration", std::string(250, 'D') }, { "event", std::string(250, 'E') },
        { "location", std::string(250, 'L') }, { "certificate_id", std::string(250, 'C') } };
    QTemporaryDir dir;
    for (const QPageSize::PageSizeId paper : { QPageSize::A4, QPageSize::Letter }) {
        const QString pdf = write(dir, { certificate(data, hashA) }, QStringLiteral("en"), paper);
        // Overlong text must not flow onto a second page.
        EXPECT_EQ(pdfInfo(pdf).value(QStringLiteral("Pages")), QStringLiteral("1"));

        const PageWords page = pageWords(pdf);
        ASSERT_FALSE(page.words.isEmpty());
        // The inner border is 9.5 mm from the edge; text keeps inside it.
        const qreal border = 9.5 / 25.4 * 72;
        // 9.5 mm is 26.9 points. The page size comes from the PDF itself, so the same lines serve
        // A4 and Letter.
        const QRectF inside = QRectF(QPointF(0, 0), page.size).adjusted(border, border, -border, -border);
        for (const WordBox &word : page.words)
            EXPECT_TRUE(inside.contains(word.box))
                << word.word.toStdString() << " at " << word.box.x() << "," << word.box.y() << " "
                << word.box.width() << "x" << word.box.height();
        // pdfText turns a line break into a space, so a hash wrapped over two lines would not be
        // found here. That is how this line checks that it stays whole.
        EXPECT_TRUE(pdfText(pdf).contains(hashA));
        // Data this long would need modules too small to print: a note instead of the code.
        EXPECT_EQ(scanPage(pdf), QStringList { QStringLiteral("UR:VERIFY-PROFILE/") + hashA });
        // The note may wrap between words, since the joined lines still contain it.
        EXPECT_TRUE(
            pdfText(pdf).contains(QStringLiteral("The certificate data is too long for a readable code")));
    }
}

// A search for an Arabic word finds it: the text layer holds the letters typed, not the joined
// shapes drawn, and a ligature's letters in their order (lam-alef, lam-alef maksura).
TEST(CertificatePdf, ArabicTextExtractsAsTheTypedLetters)
{
    const Json data { { "type", "completion" }, { "recipient", "فاطمة ليلى" }, { "issuer", "جامعة القاهرة" },
        { "description", "لا إله" }, { "date", "2024-06-15" } };
    QTemporaryDir dir;
    const QString pdf = write(dir, { certificate(data, hashA) }, QStringLiteral("ar"));
    // Read without pdfText on purpose: its NFKC normalisation turns presentation forms back into
    // letters and would hide the very fault this test looks for.
    const QString raw = runTool(QStringLiteral("pdftotext"),
        { QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-") })
                            .out;
    // The last word is in none of the fields above, so it has to come from the page's own Arabic
    // wording. It ends in lam-alef maksura, as the recipient does, while the description starts
    // with lam-alef.
    for (const QString &typed : { QStringLiteral("فاطمة ليلى"), QStringLiteral("جامعة القاهرة"),
             QStringLiteral("لا إله"), QStringLiteral("إلى") })
        EXPECT_TRUE(raw.contains(typed)) << typed.toStdString() << " not in: " << raw.toStdString();
}

TEST(CertificatePdf, SeveralCertificatesMakeOnePagePerCertificate)
{
    const Json a { { "type", "degree" }, { "recipient", "Ada Lovelace" }, { "issuer", "Example University" },
        { "description", "Mathematics" }, { "date", "2024-06-15" } };
    // Just the recipient differs, so both records share one issuer and the Author entry below is a
    // single name.
    Json b = a;
    b["recipient"] = "Alan Turing";
    QTemporaryDir dir;
    const QString pdf = write(
        dir, { certificate(a, hashA), certificate(b, hashB) }, QStringLiteral("en"), QPageSize::Letter);

    const QMap<QString, QString> info = pdfInfo(pdf);
    EXPECT_EQ(info.value(QStringLiteral("Pages")), QStringLiteral("2"));
    // Letter is 11 x 8.5 inches on its side, which is 792 x 612 points.
    EXPECT_TRUE(info.value(QStringLiteral("Page size")).startsWith(QStringLiteral("792 x 612")));
    EXPECT_EQ(info.value(QStringLiteral("Title")), QStringLiteral("Certificates"));
    EXPECT_EQ(info.value(QStringLiteral("Author")), QStringLiteral("Example University"));
    // The hashes follow the order of the list, separated by a space; a reader can match them to
    // the pages. The scan of page 2 below confirms that order.
    EXPECT_EQ(info.value(QStringLiteral("Subject")), hashA + QLatin1Char(' ') + hashB);
    EXPECT_TRUE(scanPage(pdf, 2).contains(QStringLiteral("UR:VERIFY-PROFILE/") + hashB));
}

TEST(CertificatePdf, StoppingHalfWayLeavesTheFileAsItWas)
{
    const Json data { { "type", "honor" }, { "recipient", "Jane Doe" }, { "issuer", "Example University" },
        { "description", "Physics" }, { "date", "2024-06-15" } };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    {
        // The inner block closes the file, so its bytes are on disk before the PDF writer gets the
        // same path.
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier document");
    }
    qsizetype pagesSeen = 0;
    // Five copies of one record leave pages to go when the callback stops the work.
    const bool written = writeCertificatePdf(path, QList<PortableContent>(5, certificate(data, hashA)),
        DocumentLanguage(QStringLiteral("en")), {}, certificatePageLayout(QPageSize::A4), stubArchive,
        [&](qsizetype done, qsizetype) {
            // Stored before the answer is given: at 2 the test 2 < 2 is false and asks to stop.
            // pagesSeen staying at 2 shows that no later page was reported.
            pagesSeen = done;
            return done < 2;
        });
    EXPECT_FALSE(written);
    EXPECT_EQ(pagesSeen, 2);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("earlier document"));
    // The listing must hold the earlier file alone, so a stopped run may leave no partial or
    // temporary file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("out.pdf") });
}

TEST(CertificatePdf, LongDatesAndPaperFollowTheLanguageAndTheLocale)
{
    // The day 05 must come out as 5, in the order of the language.
    EXPECT_EQ(DocumentLanguage(QStringLiteral("en")).longDate(QStringLiteral("2024-06-05")),
        QStringLiteral("June 5, 2024"));
    EXPECT_EQ(DocumentLanguage(QStringLiteral("tr")).longDate(QStringLiteral("2024-06-05")),
        QStringLiteral("5 Haziran 2024"));
    // Text that is not a date is returned unchanged instead of being dropped or refused.
    EXPECT_EQ(DocumentLanguage(QStringLiteral("en")).longDate(QStringLiteral("not a date")),
        QStringLiteral("not a date"));
    // A language without document texts is refused with an exception, not replaced by another.
    EXPECT_THROW(DocumentLanguage(QStringLiteral("de")), VexoError);

    // The territory decides, not the language: en_US gives Letter and en_GB gives A4.
    EXPECT_EQ(paperForLocale(QLocale(QStringLiteral("en_US"))), QPageSize::Letter);
    EXPECT_EQ(paperForLocale(QLocale(QStringLiteral("es_MX"))), QPageSize::Letter);
    EXPECT_EQ(paperForLocale(QLocale(QStringLiteral("en_GB"))), QPageSize::A4);
    EXPECT_EQ(paperForLocale(QLocale(QStringLiteral("tr_TR"))), QPageSize::A4);
    EXPECT_EQ(paperFromName(QStringLiteral("Letter")), QPageSize::Letter);
    EXPECT_THROW(paperFromName(QStringLiteral("a3")), VexoError);
}

// A field holding direction controls (an override left open, an isolate closed early or left
// open) reorders nothing outside itself: every other word on the page keeps its place and its
// letters, and the other fields still come out as typed.
TEST(CertificatePdf, DirectionControlsInAFieldReorderNothingAroundIt)
{
    const Json data { { "type", "completion" }, { "recipient", "Alice gnissim Smith" },
        { "issuer", "Example University" }, { "description", "Advanced Physics" }, { "date", "2024-06-15" },
        { "certificate_id", "CERT-007" }, { "location", "Ankara" } };
    const QString name = QStringLiteral("Registrar copy");
    struct Case {
        const char *field; // "name" for the record's own name
        QString value;
    };
    const QList<Case> cases {
        { "recipient", QStringLiteral("Alice gnissim\u202E Smith") },
        { "issuer", QStringLiteral("Example\u2069\u202E University") },
        { "location", QStringLiteral("Ank\u2067ara") },
        { "name", QStringLiteral("Registrar\u202E copy") },
    };
    QTemporaryDir dir;
    for (const QString language : { QStringLiteral("en"), QStringLiteral("ar") }) {
        // The caller picks the file name, as in "en-plain" or "enrecipient", so the plain page and
        // the changed ones do not replace each other.
        const auto page = [&](const Json &fields, const QString &named, const QString &file) {
            const QString path = dir.filePath(file + QStringLiteral(".pdf"));
            EXPECT_TRUE(writeCertificatePdf(path, { certificate(fields, hashA, named) },
                DocumentLanguage(language), {}, certificatePageLayout(QPageSize::A4), stubArchive));
            return path;
        };
        // The page without controls is the baseline; the changed pages are compared with it word
        // by word.
        const PageWords plain = pageWords(page(data, name, language + QStringLiteral("-plain")));
        ASSERT_FALSE(plain.words.isEmpty());
        for (const Case &c : cases) {
            SCOPED_TRACE((language + QLatin1Char(' ') + QLatin1String(c.field)).toStdString());
            Json changed = data;
            // The record's name is not a member of the JSON data, so it takes its own way into the
            // page and the data stays as it was.
            const bool isName = QLatin1String(c.field) == QLatin1String("name");
            if (!isName)
                changed[c.field] = c.value.toStdString();
            const QString pdf = page(changed, isName ? c.value : name, language + QLatin1String(c.field));
            const QString typed = isName ? name : QString::fromStdString(data[c.field].get<std::string>());
            // The words of the changed field may move, since a control acts inside its own field.
            // For the recipient these are "Alice", "gnissim" and "Smith", and they are skipped
            // wherever they stand on the page.
            const QStringList own = typed.split(QLatin1Char(' '));

            const PageWords shown = pageWords(pdf);
            for (const WordBox &word : plain.words) {
                if (own.contains(word.word))
                    continue;
                // A word may occur several times, so text and place must match in the same box.
                // Half a point, about 0.18 mm, allows for rounding.
                const bool kept
                    = std::any_of(shown.words.cbegin(), shown.words.cend(), [&](const WordBox &other) {
                          return other.word == word.word && std::abs(other.box.left() - word.box.left()) < 0.5
                              && std::abs(other.box.top() - word.box.top()) < 0.5;
                      });
                EXPECT_TRUE(kept) << word.word.toStdString() << " moved or changed, at " << word.box.left()
                                  << "," << word.box.top();
            }
            // These texts belong to fields that no case changes, so they must be readable in
            // order, beyond their words keeping their places.
            const QString text = pdfText(pdf);
            for (const QString &other : { QStringLiteral("Advanced Physics"), QStringLiteral("CERT-007"),
                     QStringLiteral("8f0c2f8e-5a44-4d1e-9a43-3f4f0f7d2b11"), hashA })
                EXPECT_TRUE(text.contains(other)) << other.toStdString() << " not in: " << text.toStdString();
        }
    }
}
