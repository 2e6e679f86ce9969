// The institution's design on the page: without one the page is the one printed before designs
// existed; with one, its name, pictures and signatories are on every paper and orientation,
// inside the page, and on the other side for Arabic.

#include "gui_environment.h"
#include "pdf_tools.h"

#include "certificate_design.h"
#include "certificate_document.h"
#include "certificate_page.h"
#include "document_language.h"
#include "paper.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::testing;

namespace {

// Registered while the namespace's variables are initialised, before the tests run. Googletest
// owns the environment and deletes it, so nothing here may; the variable is there to make the call
// happen.
const auto *const guiEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// The paper test spells out this recipient and certificate id again, so a change here has to be
// made there too. The hash it takes from the record itself.
PortableContent certificate()
{
    PortableContent::Fields fields;
    fields.id = QStringLiteral("8f0c2f8e-5a44-4d1e-9a43-3f4f0f7d2b11");
    fields.name = QStringLiteral("A certificate");
    fields.standardName = QStringLiteral("Z5-CERT-HASH");
    fields.standardData = Json { { "type", "completion" }, { "recipient", "Jane Doe" },
        { "issuer", "Example University" }, { "description", "Advanced Physics" }, { "date", "2024-06-15" },
        { "certificate_id", "CERT-007" } };
    fields.contentHash = QStringLiteral("f59df016fb7a9b04aed6791d36c4915531941c807606f0bb5072826fabae45c3");
    return PortableContent(std::move(fields));
}

// The page drawn at dpi on A4 landscape, as the reference pictures were.
QImage drawnPage(const QString &language, const CertificateDesign &design, int dpi = 60)
{
    // A4 is 210 x 297 mm upright, and transposed makes it 297 x 210. At 60 dpi that is 701.6 x
    // 496.1, rounded to an image of 702 x 496 pixels.
    const QSizeF millimetres = QPageSize(QPageSize::A4).size(QPageSize::Millimeter).transposed();
    QImage image((millimetres / 25.4 * dpi).toSize(), QImage::Format_RGB32);
    // The resolution is set before the painter opens on the image, so that font sizes in points
    // scale with dpi. 60 dpi is 2362 dots per metre.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // QImage leaves its pixels uninitialised, so a repeatable picture depends on this call
    // covering the whole page.
    paintCertificatePage(
        painter, QRectF(QPointF(), image.size()), certificate(), DocumentLanguage(language), design);
    return image;
}

// A flat picture of one colour, so its place on a rendered page can be found.
QImage swatch(const QColor &color, QSize size = QSize(300, 150))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The centre of the pixels close to color, or none.
std::optional<QPointF> centreOf(const QImage &page, const QColor &color)
{
    qreal x = 0, y = 0;
    int count = 0;
    for (int row = 0; row < page.height(); ++row) {
        for (int column = 0; column < page.width(); ++column) {
            const QColor pixel = page.pixelColor(column, row);
            // The three channel differences are added up, which lets slightly blended pixels
            // count: (215, 8, 6) is 19 away from the logo's (220, 0, 0) and is taken, while white
            // is 545 away.
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green())
                    + std::abs(pixel.blue() - color.blue())
                < 30) {
                x += column;
                y += row;
                ++count;
            }
        }
    }
    // Without this exit the mean below would divide by zero.
    if (count == 0)
        return std::nullopt;
    return QPointF(x / count, y / count);
}

// The four pictures have flat colours much further apart than centreOf's limit of 30, so a search
// for one cannot pick up another. The accent keeps its distance too: it is 172 away from the
// logo's red.
CertificateDesign fullDesign()
{
    CertificateDesign design;
    design.institution = QStringLiteral("Northwind Institute of Technology");
    design.logo = swatch(QColor(220, 0, 0));
    design.seal = swatch(QColor(0, 0, 220), QSize(200, 200));
    design.signatories[0]
        = { swatch(QColor(0, 160, 0)), QStringLiteral("Ada Byron"), QStringLiteral("Rector") };
    design.signatories[1]
        = { swatch(QColor(200, 0, 200)), QStringLiteral("Carl Gauss"), QStringLiteral("Dean of Studies") };
    design.accent = QColor(0x7a, 0x1f, 0x2b);
    return design;
}

} // namespace

TEST(CertificateDesign, WithoutADesignThePageIsTheOneBeforeDesigns)
{
    for (const QString language : { QStringLiteral("en"), QStringLiteral("ar") }) {
        SCOPED_TRACE(language.toStdString());
        // The stored pictures fix the pixel size, so drawnPage's default dpi cannot change without
        // new ones.
        const QImage reference(
            QStringLiteral(VEXO_TEST_DATA_DIR "/data/page_without_design_%1.png").arg(language));
        ASSERT_FALSE(reference.isNull());
        // A PNG may load in another pixel format than the drawn page has; after the conversion
        // both hold their colours in the same way.
        const QImage page = drawnPage(language, {}).convertToFormat(reference.format());
        // Equal sizes keep the coordinates of the loops below valid in both images.
        ASSERT_EQ(page.size(), reference.size());
        int differing = 0;
        for (int row = 0; row < page.height(); ++row) {
            for (int column = 0; column < page.width(); ++column) {
                if (page.pixel(column, row) != reference.pixel(column, row))
                    ++differing;
            }
        }
        // Counting to the end instead of stopping at the first difference lets a failure tell how
        // much of the page changed.
        EXPECT_EQ(differing, 0);
    }
}

TEST(CertificateDesign, EveryPartIsOnEveryPaperAndOrientationInsideThePage)
{
    QTemporaryDir dir;
    const CertificateDesign design = fullDesign();
    for (const QPageSize::PageSizeId paper : { QPageSize::A4, QPageSize::Letter }) {
        for (const QPageLayout::Orientation orientation : { QPageLayout::Landscape, QPageLayout::Portrait }) {
            for (const QString language : { QStringLiteral("en"), QStringLiteral("ar") }) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                                 .arg(QPageSize::key(paper))
                                 .arg(orientation)
                                 .arg(language)
                                 .toStdString());
                QPageLayout layout = certificatePageLayout(paper);
                layout.setOrientation(orientation);
                // The eight combinations share this path; a PDF is read back before the next one
                // replaces it.
                const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
                // The archive's content does not matter to this test, so a fixed short one is
                // handed over.
                ASSERT_TRUE(writeCertificatePdf(pdf, { certificate() }, DocumentLanguage(language), design,
                    layout, [](const PortableContent &) {
                        return ExportedArchive { QStringLiteral("a.pcontent"), "archive" };
                    }));
                // pdfText joins lines with single spaces, so a name broken between two words over
                // two lines is still found.
                const QString text = pdfText(pdf);
                for (const QString &expected :
                    { design.institution, QStringLiteral("Ada Byron"), QStringLiteral("Rector"),
                        QStringLiteral("Carl Gauss"), QStringLiteral("Dean of Studies"),
                        QStringLiteral("Jane Doe"), QStringLiteral("CERT-007") })
                    EXPECT_TRUE(text.contains(expected))
                        << expected.toStdString() << " not in " << text.toStdString();

                // The logo, the seal and both signatures, as pictures of the page.
                const QStringList images
                    = runTool(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf })
                          .out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                          .mid(2);
                // The two heading lines of pdfimages are already cut off by mid(2). Four entries
                // also means that the QR codes add no picture of their own to the list.
                EXPECT_EQ(images.size(), 4) << images.join(u'\n').toStdString();

                // Every word inside the border, which is 7 mm from the edge.
                const PageWords words = pageWords(pdf);
                // pdftotext gives its boxes in points, 72 to the inch, so 7 mm becomes about 19.8
                // points.
                const qreal border = 7 / 25.4 * 72;
                const QRectF inside
                    = QRectF(QPointF(), words.size).adjusted(border, border, -border, -border);
                // With no words the loop below would pass without checking anything.
                ASSERT_FALSE(words.words.isEmpty());
                for (const WordBox &word : words.words)
                    EXPECT_TRUE(
                        inside.contains(word.box.topLeft()) && inside.contains(word.box.bottomRight()))
                        << word.word.toStdString() << " at " << word.box.x() << "," << word.box.y() << " "
                        << word.box.width() << "x" << word.box.height();

                // The codes still scan beside the design.
                const QStringList codes = scanPage(pdf);
                EXPECT_TRUE(
                    codes.contains(QStringLiteral("UR:VERIFY-PROFILE/") + certificate().contentHash()))
                    << codes.join(u' ').toStdString();
                // The second code is the one with the certificate data. A page without readable
                // codes would give a list of one empty string, as split does for empty text.
                EXPECT_EQ(codes.size(), 2);
            }
        }
    }
}

TEST(CertificateDesign, ArabicPagesPutTheLogoAndTheFirstSignatureOnTheRight)
{
    const CertificateDesign design = fullDesign();
    const QImage english = drawnPage(QStringLiteral("en"), design);
    const QImage arabic = drawnPage(QStringLiteral("ar"), design);
    const qreal middle = english.width() / 2.0;
    struct Part {
        const char *name;
        QColor color;
        bool atStart;
    };
    // atStart means the side where reading starts: left in English, right in Arabic. The second
    // signature is on the opposite side in both.
    for (const Part &part :
        { Part { "logo", QColor(220, 0, 0), true }, Part { "first signature", QColor(0, 160, 0), true },
            Part { "second signature", QColor(200, 0, 200), false } }) {
        SCOPED_TRACE(part.name);
        const std::optional<QPointF> left = centreOf(english, part.color);
        const std::optional<QPointF> right = centreOf(arabic, part.color);
        // Both centres must exist before they are dereferenced below.
        ASSERT_TRUE(left && right);
        // Comparing the two booleans covers both sides with one line: for the second signature,
        // part.atStart is false, so being left of the middle is the failure.
        EXPECT_EQ(left->x() < middle, part.atStart);
        EXPECT_EQ(right->x() > middle, part.atStart);
        // The same place, mirrored.
        EXPECT_NEAR(left->x(), english.width() - right->x(), 3);
        // The tolerance of 3 pixels absorbs rounding. Mirroring pixel indexes alone costs one: in
        // a width of 702, column 100 mirrors to 601, and 702 - 601 is 101.
        EXPECT_NEAR(left->y(), right->y(), 3);
    }
    // The seal stays in the middle.
    const std::optional<QPointF> seal = centreOf(arabic, QColor(0, 0, 220));
    // Its offset is measured on the Arabic page, but middle comes from the English one; both are
    // drawn at the same size.
    ASSERT_TRUE(seal);
    EXPECT_NEAR(seal->x(), middle, 3);
}
