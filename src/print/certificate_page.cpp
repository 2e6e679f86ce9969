/*
 * Draws one certificate into a rectangle of the painter's device, with lengths given in
 * millimetres and converted by Sheet. The layout works from both ends: heading and recipient run
 * down from the top, while codes, signatures and details are stacked up from the bottom, and the
 * description gets the height left between them. Line heights are therefore settled before any
 * text is drawn. Boxes are laid out as for a left-to-right page and mirrored with fromStart where
 * the side matters.
 */
#include "certificate_page.h"

#include "certificate_design.h"
#include "document_language.h"
#include "fitted_text.h"
#include "models/portable_content.h"
#include "qr_payload.h"
#include "qr_symbol.h"
#include "standards/z5_certificate_standard.h"
#include "utils/bidi_isolation.h"
#include "utils/errors.h"
#include "utils/text.h"

#include <optional>

#include <QPainter>

namespace vexo {

namespace {

// Stands in when the design brings no valid colour of its own.
const QColor usualAccent(0x00, 0x61, 0xa4);
const QColor muted(0x51, 0x60, 0x6f);

// QT_TRANSLATE_NOOP only marks these texts for the translation files; they stay English here and
// go through DocumentLanguage::text when they are used.
const char *const presentedTo = QT_TRANSLATE_NOOP("CertificateDocument", "This certificate is presented to");
const char *const issuedBy = QT_TRANSLATE_NOOP("CertificateDocument", "Issued by");
const char *const dateLabel = QT_TRANSLATE_NOOP("CertificateDocument", "Date");
const char *const idLabel = QT_TRANSLATE_NOOP("CertificateDocument", "Certificate ID");
const char *const locationLabel = QT_TRANSLATE_NOOP("CertificateDocument", "Location");
const char *const durationLabel = QT_TRANSLATE_NOOP("CertificateDocument", "Duration");
const char *const eventLabel = QT_TRANSLATE_NOOP("CertificateDocument", "Event");
const char *const hashLabel = QT_TRANSLATE_NOOP("CertificateDocument", "Certificate Hash");
const char *const verifyCaption = QT_TRANSLATE_NOOP("CertificateDocument", "Scan to check the registration");
const char *const dataCaption
    = QT_TRANSLATE_NOOP("CertificateDocument", "Certificate data, for an offline check");
const char *const dataTooLong = QT_TRANSLATE_NOOP("CertificateDocument",
    "The certificate data is too long for a readable code on this page: check the certificate "
    "with its .pcontent archive or its hash.");
const char *const howToCheck = QT_TRANSLATE_NOOP("CertificateDocument",
    "To check this certificate, scan the code with a wallet or run “vexocert verify-archive” "
    "on its .pcontent archive: the hash it shows must match the one above.");

// A missing member and a JSON null both read as an empty string, so callers need no case of their
// own for either: detailsOf skips an empty optional value, and the page passes an empty text on.
QString field(const PortableContent &content, const char *key)
{
    const Json &data = content.standardData();
    const auto found = data.find(key);
    if (found == data.end() || found->is_null())
        return {};
    return QString::fromStdString(textForm(*found));
}

// Every text the certificate or the design brings is drawn isolated(): the direction controls it
// may hold (an override that turns "gnissim" into "missing") stay inside it, whatever is beside it.

struct Detail {
    QString label;
    QString value; // the certificate's
};

// Millimetres to device units, and the page's reading direction.
class Sheet {
public:
    // One factor, taken from the horizontal resolution, serves both axes: at 254 dpi a millimetre
    // is 10 units. The painter and the language are held by reference and must outlive the sheet.
    Sheet(QPainter &painter, const QRectF &page, const DocumentLanguage &language)
        : m_painter(painter)
        , m_page(page)
        , m_language(language)
        , m_unitsPerMm(painter.device()->logicalDpiX() / 25.4)
    {
    }

    qreal mm(qreal value) const { return value * m_unitsPerMm; }
    bool rightToLeft() const { return m_language.direction() == Qt::RightToLeft; }
    // The box mirrored to the other side of the page on a right-to-left sheet.
    QRectF fromStart(const QRectF &box) const
    {
        if (!rightToLeft())
            return box;
        // On a page from 0 to 210, a box from 20 to 64 moves to 146 to 190: the distance from the
        // edge changes sides, while size and vertical position stay.
        return QRectF(m_page.left() + m_page.right() - box.right(), box.top(), box.width(), box.height());
    }
    Qt::Alignment startAlignment() const
    {
        // The side is already chosen here for the reading direction. AlignAbsolute keeps Qt from
        // swapping left and right once more when the text itself is laid out right to left.
        return (rightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    }

    void text(const QRectF &box, const QString &text, const QFont &font, qreal minPointSize,
        Qt::Alignment alignment, const QColor &color, Qt::LayoutDirection direction) const
    {
        drawFittedText(m_painter, box, text, { font, minPointSize, alignment, direction, color });
    }
    void text(const QRectF &box, const QString &text, const QFont &font, qreal minPointSize,
        Qt::Alignment alignment, const QColor &color = Qt::black) const
    {
        // The parameter named text hides the method of the same name, hence the explicit this.
        this->text(box, text, font, minPointSize, alignment, color, m_language.direction());
    }

    QPainter &painter() const { return m_painter; }
    const QRectF &page() const { return m_page; }
    const DocumentLanguage &language() const { return m_language; }

private:
    QPainter &m_painter;
    QRectF m_page;
    const DocumentLanguage &m_language;
    qreal m_unitsPerMm;
};

// Both frames are measured from the page edge, not from the text area. A stroke lies half on each
// side of its line, so the 1 mm outer frame at 7 mm covers 6.5 to 7.5 mm and stays clear of the
// thin one at 9.5 mm.
void paintBorder(const Sheet &sheet, const QColor &accent)
{
    QPainter &painter = sheet.painter();
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(accent, sheet.mm(1.0)));
    const qreal outer = sheet.mm(7);
    painter.drawRect(sheet.page().adjusted(outer, outer, -outer, -outer));
    painter.setPen(QPen(accent, sheet.mm(0.25)));
    const qreal inner = sheet.mm(9.5);
    painter.drawRect(sheet.page().adjusted(inner, inner, -inner, -inner));
    painter.restore();
}

// Issuer and date are listed even when empty, the other four only when they have a value. The list
// thus holds two to six entries, and paintDetails relies on it not being empty when it divides by
// the number of columns.
QList<Detail> detailsOf(const PortableContent &content, const DocumentLanguage &language)
{
    QList<Detail> details { { language.text(issuedBy), field(content, "issuer") },
        { language.text(dateLabel), language.longDate(field(content, "date")) } };
    const std::pair<const char *, const char *> optional[] = { { idLabel, "certificate_id" },
        { locationLabel, "location" }, { durationLabel, "duration" }, { eventLabel, "event" } };
    for (const auto &[label, key] : optional) {
        if (const QString value = field(content, key); !value.isEmpty())
            details.append({ language.text(label), value });
    }
    return details;
}

constexpr int detailColumns = 3;

// The heights of the page's lines in millimetres: the usual ones, and tighter ones for a design
// whose name and signatures would otherwise leave the description no room.
struct Rhythm {
    // Title and recipient each have two heights: how far the next line moves down, and the
    // slightly smaller box the text is drawn in, which leaves a gap between lines.
    qreal title = 19;
    qreal titleBox = 16;
    qreal recipient = 26;
    qreal recipientBox = 24;
    qreal detailRow = 14;
};
constexpr Rhythm usualRhythm;
// Values follow the order of the fields above. Against the usual rhythm this saves 3 mm at the
// title, 5 mm at the recipient and 2 mm per row of details, so 12 mm with two rows.
constexpr Rhythm tightRhythm { 16, 14, 21, 19, 12 };
constexpr qreal presentedToMm = 9;
// The least height for the description below which a page with a design changes to the tight
// rhythm.
constexpr qreal descriptionRoomMm = 14;

// Label over value, in columns that follow the reading direction.
void paintDetails(const Sheet &sheet, const QRectF &area, const QList<Detail> &details, qreal detailRowMm)
{
    // Fewer than three details share the whole width, so two of them get half each. With five, the
    // one at index 4 falls in column 1 of row 1.
    const int columns = std::min<int>(detailColumns, details.size());
    const qreal width = area.width() / columns;
    for (int i = 0; i < details.size(); ++i) {
        const QRectF cell(area.left() + (i % columns) * width,
            area.top() + (i / columns) * sheet.mm(detailRowMm), width, sheet.mm(detailRowMm));
        // Mirrored as a whole cell first and inset afterwards; the inset is the same on both
        // sides, so it holds in either direction.
        const QRectF box = sheet.fromStart(cell).adjusted(sheet.mm(2), 0, -sheet.mm(2), 0);
        sheet.text(QRectF(box.left(), box.top(), box.width(), sheet.mm(5)), details[i].label,
            DocumentLanguage::textFont(8.5), 6, Qt::AlignHCenter | Qt::AlignTop, muted);
        sheet.text(QRectF(box.left(), box.top() + sheet.mm(5), box.width(), sheet.mm(8.5)),
            isolated(details[i].value), DocumentLanguage::textFont(11.5, QFont::DemiBold), 6,
            Qt::AlignHCenter | Qt::AlignTop);
    }
}

constexpr qreal captionMm = 5;
constexpr qreal verifyCodeMm = 36;
// The taller of the two codes, so it sets the height of the whole verification block: enlarging it
// takes room from the description.
constexpr qreal dataCodeMm = 46;
// The smallest module a phone or a scanner still reads reliably from paper.
constexpr qreal minimumModuleMm = 0.4;

// The certificate data code, or none when the data is not the standard's or too long for a
// code that prints readably in a box of sideMm with marginMm of white around it.
std::optional<QrSymbol> dataSymbol(const PortableContent &content, qreal sideMm, qreal marginMm)
{
    if (content.standardName() != Z5CertificateStandard::standardName)
        return std::nullopt;
    try {
        const std::string canonical
            = Z5CertificateStandard().computeCanonicalHash(content.standardData()).canonical;
        QrSymbol symbol = QrSymbol::encode(
            certificateDataPayload(QByteArray::fromStdString(canonical)), QrSymbol::ErrorCorrection::Medium);
        // With a side of 46 and margins of 2, 42 mm remain for the modules. A symbol of 105
        // modules comes to exactly 0.4 mm and is kept; one of 109 comes to about 0.385 mm and is
        // dropped.
        if ((sideMm - 2 * marginMm) / symbol.size() < minimumModuleMm)
            return std::nullopt;
        return symbol;
    } catch (const VexoError &) {
        // Data that cannot be put in canonical form or encoded costs the page only this code; the
        // rest is still printed.
        return std::nullopt;
    }
}

// A code with its caption beneath, so a reader knows which code is for what.
void paintCode(
    const Sheet &sheet, const QRectF &box, const QrSymbol &symbol, qreal marginMm, const char *caption)
{
    // The box height decides the size of the code: what remains above the caption is the side of
    // the square. The caption may use the full width of the box, which callers make wider than the
    // code for that reason.
    const qreal side = box.height() - sheet.mm(captionMm);
    const QRectF codeBox(box.center().x() - side / 2, box.top(), side, side);
    symbol.paint(sheet.painter(), codeBox, sheet.mm(marginMm));
    sheet.text(QRectF(box.left(), codeBox.bottom(), box.width(), sheet.mm(captionMm)),
        sheet.language().text(caption), DocumentLanguage::textFont(7.5), 5, Qt::AlignHCenter | Qt::AlignTop,
        muted);
}

void paintVerification(const Sheet &sheet, const QRectF &area, const PortableContent &content)
{
    QPainter &painter = sheet.painter();
    painter.save();
    painter.setPen(QPen(muted, sheet.mm(0.2)));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.restore();

    const QString hash = content.contentHash();
    const qreal top = area.top() + sheet.mm(2);
    // The 8 mm beyond the code leave 4 mm on either side for the caption.
    const qreal verifyWidth = sheet.mm(verifyCodeMm + 8);
    const QRectF verifyBox
        = sheet.fromStart(QRectF(area.left(), top, verifyWidth, sheet.mm(verifyCodeMm + captionMm)));
    // Not optional like the data code: an exception while making this one is not caught here and
    // reaches the caller.
    paintCode(sheet, verifyBox, QrSymbol::encode(qrPayload(QrPayloadMode::Verify, hash)), 1.5, verifyCaption);

    const qreal dataWidth = sheet.mm(dataCodeMm + 12);
    // Kept in left-to-right coordinates, because the edge of the text column is computed from it
    // below. It is mirrored only when painted; mirroring it here would put the column's end on the
    // wrong side.
    const QRectF dataCell(area.right() - dataWidth, top, dataWidth, sheet.mm(dataCodeMm + captionMm));
    constexpr qreal dataMarginMm = 2;
    const std::optional<QrSymbol> data = dataSymbol(content, dataCodeMm, dataMarginMm);

    const qreal textLeft = area.left() + verifyWidth + sheet.mm(4);
    // The text takes over the place of a data code that is not printed. In an area 257 mm wide the
    // column runs from 48 to 195 mm with the code and from 48 to 253 mm without it.
    const qreal textRight = (data ? dataCell.left() : area.right()) - sheet.mm(4);
    const QRectF column = sheet.fromStart(
        QRectF(textLeft, area.top() + sheet.mm(5), textRight - textLeft, area.height() - sheet.mm(5)));
    const Qt::Alignment start = sheet.startAlignment() | Qt::AlignTop;
    sheet.text(QRectF(column.left(), column.top(), column.width(), sheet.mm(6)),
        sheet.language().text(hashLabel), DocumentLanguage::textFont(9, QFont::Bold), 6, start, muted);
    // A hash reads left to right in every language.
    sheet.text(QRectF(column.left(), column.top() + sheet.mm(6), column.width(), sheet.mm(11)), hash,
        DocumentLanguage::monospaceFont(10.5), 6, start, Qt::black, Qt::LeftToRight);
    const QString help = data
        ? sheet.language().text(howToCheck)
        : sheet.language().text(howToCheck) + QLatin1Char('\n') + sheet.language().text(dataTooLong);
    sheet.text(
        QRectF(column.left(), column.top() + sheet.mm(18), column.width(), column.height() - sheet.mm(18)),
        help, DocumentLanguage::textFont(9), 6, start, muted);
    if (data)
        paintCode(sheet, sheet.fromStart(dataCell), *data, dataMarginMm, dataCaption);
}

// The picture as large as fits the box, its proportions kept, placed by alignment.
void paintPicture(QPainter &painter, const QRectF &box, const QImage &image, Qt::Alignment alignment)
{
    // A design without this picture hands in a null image, so callers need not test for it; an
    // empty box has no room to scale into.
    if (image.isNull() || box.isEmpty())
        return;
    // The tighter side decides, and small pictures are enlarged too: 400 by 100 pixels in a box of
    // 60 by 12 become 48 by 12.
    const QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    // Only the horizontal part of the alignment is looked at; vertically the picture is centred in
    // its box whatever is passed.
    const qreal x = alignment & Qt::AlignLeft ? box.left()
        : alignment & Qt::AlignRight          ? box.right() - size.width()
                                              : box.center().x() - size.width() / 2;
    painter.drawImage(QRectF(QPointF(x, box.center().y() - size.height() / 2), size), image);
}

constexpr qreal institutionMm = 9;
constexpr qreal logoWidthMm = 34;
// Must hold what paintSignatory stacks up: 12 mm of signature, the rule at 13 mm, the name from 14
// to 19.5 mm and the title down to 24 mm.
constexpr qreal signaturesMm = 25;
constexpr qreal sealMm = 24;
constexpr qreal signatoryWidthMm = 72;

// A signature over a rule, the signer's name and title beneath it.
void paintSignatory(const Sheet &sheet, const QRectF &box, const Signatory &signatory)
{
    QPainter &painter = sheet.painter();
    const QRectF picture(box.left(), box.top(), box.width(), sheet.mm(12));
    paintPicture(
        painter, picture.adjusted(sheet.mm(6), 0, -sheet.mm(6), 0), signatory.signature, Qt::AlignHCenter);
    // The rule and the texts keep their places when there is no signature picture, which leaves
    // room to sign by hand and keeps both signatories level.
    const qreal rule = picture.bottom() + sheet.mm(1);
    painter.save();
    painter.setPen(QPen(muted, sheet.mm(0.25)));
    painter.drawLine(QPointF(box.left() + sheet.mm(4), rule), QPointF(box.right() - sheet.mm(4), rule));
    painter.restore();
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    sheet.text(QRectF(box.left(), rule + sheet.mm(1), box.width(), sheet.mm(5.5)), isolated(signatory.name),
        DocumentLanguage::textFont(10.5, QFont::DemiBold), 6, centred);
    sheet.text(QRectF(box.left(), rule + sheet.mm(6.5), box.width(), sheet.mm(4.5)),
        isolated(signatory.title), DocumentLanguage::textFont(8.5), 5.5, centred, muted);
}

// The signatories from the start of the line, the seal between them.
void paintSignatures(const Sheet &sheet, const QRectF &row, const CertificateDesign &design)
{
    // Narrow rows shrink the signatories so that the seal's strip between them stays free: a row
    // of 150 mm gives 63 mm each, while one of 257 mm reaches the limit of 72 mm.
    const qreal width = std::min(sheet.mm(signatoryWidthMm), (row.width() - sheet.mm(sealMm)) / 2);
    const QRectF places[] = { QRectF(row.left(), row.top(), width, row.height()),
        QRectF(row.right() - width, row.top(), width, row.height()) };
    for (int i = 0; i < CertificateDesign::signatoryCount; ++i) {
        // An empty signatory leaves its place blank; the other one is not moved to fill it.
        if (!design.signatories[i].isEmpty())
            paintSignatory(sheet, sheet.fromStart(places[i]), design.signatories[i]);
    }
    const qreal seal = std::min(sheet.mm(sealMm), row.height());
    // Centred in the row, so it needs no mirroring.
    paintPicture(sheet.painter(),
        QRectF(row.center().x() - seal / 2, row.center().y() - seal / 2, seal, seal), design.seal,
        Qt::AlignHCenter);
}

} // namespace

void paintCertificatePage(QPainter &painter, const QRectF &page, const PortableContent &content,
    const DocumentLanguage &language, const CertificateDesign &design)
{
    const Sheet sheet(painter, page, language);
    const QColor accent = design.accent.isValid() ? design.accent : usualAccent;
    // Pairs with the restore at the end, so that the layout direction set here does not outlast
    // the page when the same painter goes on to the next.
    painter.save();
    painter.setLayoutDirection(language.direction());
    painter.fillRect(page, Qt::white);
    paintBorder(sheet, accent);

    // The bottom margin of 14 mm leaves 4.5 mm above the inner frame, where the small record line
    // is drawn last.
    const QRectF area = page.adjusted(sheet.mm(20), sheet.mm(17), -sheet.mm(20), -sheet.mm(14));
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    // The codes begin 2 mm below the block's top line, so code and caption end at 53 of these 54
    // mm.
    const qreal verificationHeight = sheet.mm(dataCodeMm + captionMm + 3);
    const QList<Detail> details = detailsOf(content, language);
    // Rounds up: three details need one row, four need two.
    const int rows = (details.size() + detailColumns - 1) / detailColumns;
    // A seal alone also claims the signature row, as it is drawn in the middle of it.
    const bool signatures = design.hasSignatories() || !design.seal.isNull();
    const qreal headerMm = design.institution.isEmpty() ? 0 : institutionMm + 1;
    // Adds up the same steps that y and the tops of the lower blocks take further down; a distance
    // changed there has to be changed here too, or the rhythm is chosen from a wrong height.
    const auto descriptionRoom = [&](const Rhythm &rhythm) {
        const qreal above = headerMm + rhythm.title + presentedToMm + rhythm.recipient + 4;
        const qreal below = (signatures ? signaturesMm + 2 : 0) + 4 + rows * rhythm.detailRow + 3;
        return area.height() - verificationHeight - sheet.mm(above + below);
    };
    // On a page 210 mm high the area has 179 mm. With signatures, two rows of details and no
    // institution, the usual rhythm leaves 179 - 54 - 120 = 5 mm, under the 14 wanted, so the
    // tight one is used and leaves 17. A page without a design keeps the usual rhythm however
    // little room remains.
    const Rhythm &rhythm = !design.isEmpty() && descriptionRoom(usualRhythm) < sheet.mm(descriptionRoomMm)
        ? tightRhythm
        : usualRhythm;

    qreal y = area.top();
    // The logo stands at the start of the heading's lines, which keep clear of it on both sides
    // so that they stay centred on the page.
    const qreal logoWidth = design.logo.isNull() ? 0 : sheet.mm(logoWidthMm + 2);
    if (!design.institution.isEmpty()) {
        sheet.text(QRectF(area.left() + logoWidth, y, area.width() - 2 * logoWidth, sheet.mm(institutionMm)),
            isolated(design.institution), DocumentLanguage::textFont(15, QFont::DemiBold), 8, centred,
            accent);
        y += sheet.mm(institutionMm + 1);
    }
    // Ends 2 mm above the recipient's line, with or without an institution. This is why the
    // recipient below can use the full width again.
    const qreal logoHeight = y - area.top() + sheet.mm(rhythm.title + presentedToMm - 2);
    paintPicture(painter, sheet.fromStart(QRectF(area.left(), area.top(), sheet.mm(logoWidthMm), logoHeight)),
        design.logo, sheet.startAlignment());
    sheet.text(QRectF(area.left() + logoWidth, y, area.width() - 2 * logoWidth, sheet.mm(rhythm.titleBox)),
        language.title(field(content, "type")), DocumentLanguage::textFont(30, QFont::Bold), 14, centred,
        accent);
    y += sheet.mm(rhythm.title);
    sheet.text(QRectF(area.left() + logoWidth, y, area.width() - 2 * logoWidth, sheet.mm(8)),
        language.text(presentedTo), DocumentLanguage::textFont(12), 7, centred, muted);
    y += sheet.mm(presentedToMm);
    sheet.text(QRectF(area.left(), y, area.width(), sheet.mm(rhythm.recipientBox)),
        isolated(field(content, "recipient")), DocumentLanguage::textFont(34, QFont::Bold), 12, centred);
    y += sheet.mm(rhythm.recipient);
    painter.save();
    painter.setPen(QPen(muted, sheet.mm(0.3)));
    painter.drawLine(QPointF(area.center().x() - area.width() * 0.25, y),
        QPointF(area.center().x() + area.width() * 0.25, y));
    painter.restore();
    y += sheet.mm(4);

    const QRectF verification(
        area.left(), area.bottom() - verificationHeight, area.width(), verificationHeight);
    // From here positions are counted upwards from the verification block, and without signatures
    // the details move down into their place.
    const qreal signaturesTop = verification.top() - (signatures ? sheet.mm(signaturesMm + 2) : 0);
    const qreal detailsTop = signaturesTop - sheet.mm(4) - rows * sheet.mm(rhythm.detailRow);

    // The description takes what is left between the recipient's rule and the details. When
    // nothing is left the height is held at 0, since a negative one would turn the box upside
    // down.
    sheet.text(QRectF(area.left(), y, area.width(), std::max<qreal>(0, detailsTop - sheet.mm(3) - y)),
        isolated(field(content, "description")), DocumentLanguage::textFont(13), 7, centred);
    paintDetails(sheet, QRectF(area.left(), detailsTop, area.width(), rows * sheet.mm(rhythm.detailRow)),
        details, rhythm.detailRow);
    if (signatures)
        paintSignatures(
            sheet, QRectF(area.left(), signaturesTop, area.width(), sheet.mm(signaturesMm)), design);
    paintVerification(sheet, verification, content);
    // The record the page was printed from, by its name and id, in the margin above the border:
    // what the archive's file name and the store show.
    const QString record = content.name().trimmed().isEmpty()
        ? isolated(content.id())
        : isolated(content.name().trimmed()) + QStringLiteral("  ·  ") + isolated(content.id());
    sheet.text(QRectF(area.left(), area.bottom() + sheet.mm(0.5), area.width(), sheet.mm(3)), record,
        DocumentLanguage::textFont(6.5), 5, centred, muted);
    painter.restore();
}

} // namespace vexo
