/*
 * Makes the application's state objects on first request and ties them to one QML engine. serve()
 * stores this object in a dynamic property of the engine and of() reads it back, so serve() has to
 * run before a singleton asks for it. The content provider, its list and the list's preferences
 * are created together in content(). The signing key and the language reach the objects that use
 * them whichever was made first, by a direct call at creation and by signals afterwards.
 */
#include "app_state.h"

#include "signing_provider.h"

#include "app_localizations.h"
#include "certificate_design_settings.h"
#include "certificate_printer.h"
#include "content_list.h"
#include "content_provider.h"
#include "electrum_provider.h"
#include "file_locations.h"
#include "list_preferences.h"
#include "settings_provider.h"

#include <QGuiApplication>
#include <QQmlEngine>

namespace vexo {

namespace {
// The engine's dynamic property holding its application object.
constexpr char servedBy[] = "vexoAppState";
} // namespace

AppState::AppState(PreferenceStore &preferences, SettingsProvider *settings, ThemeProvider *theme,
    ElectrumProvider *electrum, AppLocalizations *localizations, QString documentsDir, QString designFolder,
    QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_settings(settings)
    , m_theme(theme)
    , m_electrum(electrum)
    , m_localizations(localizations)
    , m_documentsDir(std::move(documentsDir))
    , m_designFolder(std::move(designFolder))
{
}

AppState::~AppState()
{
    // These objects are made without a parent, so they are deleted by hand, users before what they
    // use: the printer refers to the design and the content, the list preferences to the list's
    // filter, and the list to the content.
    delete m_fileLocations;
    delete m_printer;
    delete m_design;
    delete m_listPreferences;
    delete m_contentList;
    delete m_content;
}

AppState &AppState::of(QQmlEngine *engine)
{
    // A null engine, an unset property and an object of another type all end as null here.
    auto *state = engine ? qobject_cast<AppState *>(engine->property(servedBy).value<QObject *>()) : nullptr;
    // A singleton asked for before serve(): a start-up fault, not something to carry on from.
    if (!state)
        qFatal("No application object serves this QML engine");
    return *state;
}

SigningProvider *AppState::signing() const
{
    return m_signing.data();
}

void AppState::setSigning(SigningProvider *signing)
{
    m_signing = signing;
    // With no content provider yet there is nothing to connect; content() calls followSigningKey()
    // itself when it makes one.
    if (m_content)
        followSigningKey();
}

// The store signs with the key as it is now, and as it changes.
void AppState::followSigningKey()
{
    if (!m_signing)
        return;
    m_content->setSigningKey(m_signing->key());
    connect(m_signing, &SigningProvider::keyChanged, m_content,
        [this] { m_content->setSigningKey(m_signing->key()); });
}

ContentProvider *AppState::content()
{
    if (!m_content) {
        m_content = new ContentProvider(m_documentsDir);
        // A profile the node gives the list's lookup is written into the certificate at once.
        if (m_electrum)
            connect(m_electrum, &ElectrumProvider::profileFound, m_content, &ContentProvider::recordProfile);
        followSigningKey();
        m_contentList = new ContentList(*m_content);
        m_listPreferences = new ListPreferences(m_preferences, m_contentList->filter);
    }
    return m_content;
}

CertificatePrinter *AppState::printer()
{
    if (!m_printer) {
        m_printer = new CertificatePrinter(*content(), m_preferences, *design());
        // A language applied before the printer existed could not reach it; later changes come
        // through applyLanguage().
        m_printer->setLanguage(m_localizations->languageCode());
    }
    return m_printer;
}

CertificateDesignSettings *AppState::design()
{
    if (!m_design)
        m_design = new CertificateDesignSettings(m_preferences,
            m_designFolder.isEmpty() ? CertificateDesignSettings::defaultFolder() : m_designFolder);
    return m_design;
}

FileLocations *AppState::fileLocations()
{
    if (!m_fileLocations)
        m_fileLocations = new FileLocations(m_documentsDir, m_preferences);
    return m_fileLocations;
}

ContentList *AppState::contentList()
{
    // Called for its side effect: the list is null until the provider has been made.
    content();
    return m_contentList;
}

ListPreferences *AppState::listPreferences()
{
    content();
    return m_listPreferences;
}

void AppState::serve(QQmlEngine *engine)
{
    engine->setProperty(servedBy, QVariant::fromValue<QObject *>(this));
    // The engine has loaded nothing yet, so none is passed and nothing is retranslated.
    applyLanguage(nullptr);
    connect(m_settings, &SettingsProvider::changed, engine, [this, engine] { applyLanguage(engine); });
}

void AppState::applyLanguage(QQmlEngine *engine)
{
    const QString before = m_localizations->languageCode();
    m_localizations->setLanguage(m_settings->locale());
    if (m_printer)
        m_printer->setLanguage(m_localizations->languageCode());
    QGuiApplication::setLayoutDirection(m_localizations->rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // The signal need not mean a new language, so shown texts are rebuilt only when the code
    // differs, say "en" before and "ar" now.
    if (engine && m_localizations->languageCode() != before)
        engine->retranslate();
}

void AppState::keepCppOwnership(QObject *object)
{
    if (object)
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
}

} // namespace vexo
