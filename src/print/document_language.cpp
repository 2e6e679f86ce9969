#include "document_language.h"

#include "utils/errors.h"

#include <QDate>
#include <QTranslator>

namespace vexo {

namespace {

constexpr char context[] = "CertificateDocument";

// The translation sources of the document's texts, kept in one place for the catalogues.
const char *const titles[][2] = {
    { "degree", QT_TRANSLATE_NOOP("CertificateDocument", "Degree Certificate") },
    { "attendance", QT_TRANSLATE_NOOP("CertificateDocument", "Certificate of Attendance") },
    { "appreciation", QT_TRANSLATE_NOOP("CertificateDocument", "Certificate of Appreciation") },
    { "participation", QT_TRANSLATE_NOOP("CertificateDocument", "Certificate of Participation") },
    { "completion", QT_TRANSLATE_NOOP("CertificateDocument", "Certificate of Completion") },
    { "honor", QT_TRANSLATE_NOOP("CertificateDocument", "Certificate of Honor") },
};
// Latin ligatures ("fi", "fl") would turn into single characters for a reader's search and copy,
// so "Certificate" would not be found. Any letter spacing makes the shaper leave them out; a
// twentieth of a device unit (stored as 1/64) is invisible. Scripts that need their joining forms keep them.
void keepLettersApart(QFont &font)
{
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
}

const char *const anyTitle = QT_TRANSLATE_NOOP("CertificateDocument", "Certificate");

} // namespace

DocumentLanguage::DocumentLanguage(const QString &code)
    : m_code(code)
    , m_locale(code)
    , m_translator(std::make_unique<QTranslator>())
{
    if (!codes().contains(code))
        throw VexoError(QStringLiteral("Unknown document language %1 (en, tr or ar)").arg(code));
    if (code != QLatin1String("en")
        && !m_translator->load(QStringLiteral(":/document-i18n/vexo_%1.qm").arg(code)))
        throw VexoError(QStringLiteral("The %1 texts of the document are missing from this build").arg(code));
}

DocumentLanguage::~DocumentLanguage() = default;
DocumentLanguage::DocumentLanguage(DocumentLanguage &&) noexcept = default;
DocumentLanguage &DocumentLanguage::operator=(DocumentLanguage &&) noexcept = default;

QStringList DocumentLanguage::codes()
{
    return { QStringLiteral("en"), QStringLiteral("tr"), QStringLiteral("ar") };
}

Qt::LayoutDirection DocumentLanguage::direction() const
{
    return m_code == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
}

QString DocumentLanguage::text(const char *source) const
{
    const QString translated = m_translator->translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

QString DocumentLanguage::title(const QString &type) const
{
    for (const auto &entry : titles) {
        if (type == QLatin1String(entry[0]))
            return text(entry[1]);
    }
    return text(anyTitle);
}

QString DocumentLanguage::longDate(const QString &storedDate) const
{
    const QDate date = QDate::fromString(storedDate, Qt::ISODate);
    if (!date.isValid())
        return storedDate;
    // Without the weekday: a certificate names the day it was awarded, not what day it fell on.
    const QString pattern
        = m_code == QLatin1String("en") ? QStringLiteral("MMMM d, yyyy") : QStringLiteral("d MMMM yyyy");
    return m_locale.toString(date, pattern);
}

QFont DocumentLanguage::textFont(qreal pointSize, QFont::Weight weight)
{
    QFont font;
    // Noto Sans Arabic rather than Naskh: its lam-alef ligature is the glyph of the font's own
    // character map, so "لا" stays "لا" when the text is searched or copied.
    font.setFamilies(
        { QStringLiteral("Noto Serif"), QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Serif") });
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    keepLettersApart(font);
    return font;
}

QFont DocumentLanguage::monospaceFont(qreal pointSize)
{
    QFont font;
    font.setFamilies({ QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono") });
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(pointSize);
    keepLettersApart(font);
    return font;
}

} // namespace vexo
