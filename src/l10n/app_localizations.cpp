/*
 * Switches the application's language and builds the messages that carry a value or a count.
 * setLanguage reduces a code to a supported language, swaps the installed translators, changes the
 * default locale and then announces the change. The message methods look their text up at each
 * call, so they follow whichever translators are installed at that moment; a text already handed
 * out stays in its old language until it is asked for again.
 */
#include "app_localizations.h"

#include "utils/bidi_isolation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vexo {

namespace {
const QString kCatalogueDir = QStringLiteral(":/i18n");
} // namespace

AppLocalizations::AppLocalizations(QObject *parent)
    : QObject(parent)
{
}

AppLocalizations::~AppLocalizations()
{
    // Each translator leaves the application before m_translators frees it.
    for (const auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
}

QStringList AppLocalizations::supportedLanguages()
{
    return { QStringLiteral("en"), QStringLiteral("ar"), QStringLiteral("tr") };
}

QString AppLocalizations::resolveLanguage(const QString &code)
{
    // Only the language part counts: "tr_TR" and "ar-EG" resolve like "tr" and "ar".
    const QString language = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    // An empty or unsupported code falls back to English, so callers always get a code from the
    // list.
    return supportedLanguages().contains(language) ? language : QStringLiteral("en");
}

void AppLocalizations::setLanguage(const QString &code)
{
    const QString language = resolveLanguage(code);
    // m_language starts as "en" before anything is loaded. The test for translators lets a first
    // call with "en" through, so that its plural catalogue is installed.
    if (language == m_language && !m_translators.empty())
        return;

    for (const auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    // Freed only after the loop above has taken them out of the application.
    m_translators.clear();

    // English has a catalogue too, for the plural forms of texts with a count.
    const QStringList catalogues
        = QDir(kCatalogueDir).entryList({ QStringLiteral("*_%1.qm").arg(language) }, QDir::Files, QDir::Name);
    // Qt searches the translator installed last first, so for a text found in two catalogues the
    // later file name wins.
    for (const QString &file : catalogues)
        installTranslator(file, kCatalogueDir);
    // The toolkit's built-in texts are English already and need no catalogue for it.
    if (language != QLatin1String("en")) {
        const QString toolkitDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        for (const char *module : { "qtbase", "qtdeclarative" })
            installTranslator(QStringLiteral("%1_%2.qm").arg(QLatin1String(module), language), toolkitDir);
    }
    // Done before the signal, so a listener that formats numbers or dates with a default QLocale
    // already gets the new language.
    QLocale::setDefault(QLocale(language));

    // Loading the English catalogue at the start leaves the code at "en" and emits nothing.
    if (language != m_language) {
        m_language = language;
        emit languageChanged();
    }
}

void AppLocalizations::installTranslator(const QString &fileName, const QString &directory)
{
    // Held locally until the file has loaded; on failure it is freed on return and never reaches
    // the application.
    auto translator = std::make_unique<QTranslator>();
    // A missing toolkit catalogue only leaves the toolkit's own texts in English.
    if (!translator->load(fileName, directory))
        return;
    // The application keeps a bare pointer, so m_translators must own the object for as long as it
    // is installed.
    QCoreApplication::installTranslator(translator.get());
    m_translators.push_back(std::move(translator));
}

QString AppLocalizations::addressQRTitle(const QString &label) const
{
    return tr("Address: %1").arg(label);
}

QString AppLocalizations::certificatesCreatedSuccess(int count) const
{
    // The count fills %n and also picks the plural form, which is why it goes to tr and not to
    // arg.
    return tr("Successfully created %n certificate(s)", nullptr, count);
}

QString AppLocalizations::certificatesCreatedWithSkipped(int created, int skipped) const
{
    // One tr call takes a single count, so the duplicates are translated on their own and
    // inserted. With 3 created and 2 skipped, the outer text uses the plural form for 3 and the
    // inner one the form for 2.
    return tr("Successfully created %n certificate(s), skipped %1", nullptr, created)
        .arg(tr("%n duplicate(s)", nullptr, skipped));
}

QString AppLocalizations::errorSavingSettings(const QString &error) const
{
    return tr("Error saving settings: %1").arg(error);
}

QString AppLocalizations::failedToCreateCertificates(const QString &error) const
{
    return tr("Failed to create certificates: %1").arg(error);
}

QString AppLocalizations::failedToCreateTemplate(const QString &error) const
{
    return tr("Failed to create template: %1").arg(error);
}

QString AppLocalizations::failedToExportContent(const QString &error) const
{
    return tr("Failed to export content: %1").arg(error);
}

QString AppLocalizations::failedToProcessCSV(const QString &error) const
{
    return tr("Failed to process CSV file: %1").arg(error);
}

QString AppLocalizations::failedToUpdateTags(const QString &error) const
{
    return tr("Failed to update tags: %1").arg(error);
}

QString AppLocalizations::foundCertificates(int count) const
{
    return tr("Found %n certificate(s) to process.", nullptr, count);
}

QString AppLocalizations::selectedFile(const QString &fileName) const
{
    return tr("Selected file: %1").arg(fileName);
}

QString AppLocalizations::templateDownloaded(const QString &path) const
{
    // The path keeps its left-to-right order (and its leading "/") inside an Arabic sentence.
    return tr("Template downloaded to: %1\nYou can open it with any spreadsheet application.")
        .arg(leftToRight(path));
}

QString AppLocalizations::verificationError(const QString &error) const
{
    return tr("Verification error: %1").arg(error);
}

QString AppLocalizations::processingProgress(int current, int total) const
{
    // Each arg fills the lowest marker left, so current must come before total.
    return tr("Processing: %1 of %2").arg(current).arg(total);
}

} // namespace vexo
