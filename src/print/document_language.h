#pragma once

#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace vexo {

// The language a certificate document is written in, independent of the window's language:
// its texts, its long date form, its direction and its faces.
class DocumentLanguage {
public:
    // "en", "tr" or "ar"; throws VexoError for any other code.
    explicit DocumentLanguage(const QString &code);
    ~DocumentLanguage();
    DocumentLanguage(DocumentLanguage &&) noexcept;
    DocumentLanguage &operator=(DocumentLanguage &&) noexcept;

    static QStringList codes();

    QString code() const { return m_code; }
    Qt::LayoutDirection direction() const;

    // A fixed text of the document in this language (its English source when untranslated).
    QString text(const char *source) const;
    // The heading for a certificate type ("Certificate of Completion", ...).
    QString title(const QString &type) const;
    // A stored yyyy-MM-dd date in the language's long form; any other text is shown as stored.
    QString longDate(const QString &storedDate) const;

    // Faces that cover Latin, Turkish and Arabic letters; the fonts come from the system's
    // font packages and are embedded (as subsets) in every PDF.
    static QFont textFont(qreal pointSize, QFont::Weight weight = QFont::Normal);
    static QFont monospaceFont(qreal pointSize);

private:
    QString m_code;
    QLocale m_locale;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace vexo
