#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace vexo {

class AppLocalizations;
class CertificateDesignSettings;
class CertificatePrinter;
class ContentProvider;
struct ContentList;
class ElectrumProvider;
class FileLocations;
class ListPreferences;
class PreferenceStore;
class SettingsProvider;
class SigningProvider;
class ThemeProvider;

// The state objects every screen reaches, made by the application's start-up in order and
// handed to the QML engine it serves as singletons: each singleton's create() asks the engine for
// its application object (of()). The content provider is made only when a screen first asks for it,
// so the store is not touched before the home screen is built.
class AppState : public QObject {
    Q_OBJECT

public:
    AppState(PreferenceStore &preferences, SettingsProvider *settings, ThemeProvider *theme,
        ElectrumProvider *electrum, AppLocalizations *localizations, QString documentsDir,
        QString designFolder = {}, QObject *parent = nullptr);
    ~AppState() override;

    // The application object serving that engine (see serve()).
    static AppState &of(QQmlEngine *engine);

    SettingsProvider *settings() const { return m_settings; }
    // The institution's signing key; the content provider signs exports with it once both exist.
    SigningProvider *signing() const;
    void setSigning(SigningProvider *signing);
    ThemeProvider *theme() const { return m_theme; }
    ElectrumProvider *electrum() const { return m_electrum; }
    AppLocalizations *localizations() const { return m_localizations; }
    ContentProvider *content();
    // The list's models and selection over content(); made with it.
    ContentList *contentList();
    // Keeps how the list is sorted and shown; made with it.
    ListPreferences *listPreferences();
    bool hasContentProvider() const { return m_content != nullptr; }
    // Prints and saves certificates as PDF in the window's language; made when first asked for.
    CertificatePrinter *printer();
    // The institution's certificate design; made when first asked for.
    CertificateDesignSettings *design();
    // Where the file dialogs start; made when first asked for.
    FileLocations *fileLocations();

    // Makes this the object `engine`'s singletons come from, and shows the language stored in
    // the settings now and whenever it changes: the catalogue, the text direction of the whole
    // application and every text `engine` has already shown. Before the engine loads anything.
    void serve(QQmlEngine *engine);

    // Hands `object` to QML without giving the engine ownership of it.
    template <typename T> static T *exposed(T *object);

private:
    void followSigningKey();
    void applyLanguage(QQmlEngine *engine);
    static void keepCppOwnership(QObject *object);

    PreferenceStore &m_preferences;
    SettingsProvider *m_settings;
    QPointer<SigningProvider> m_signing;
    ThemeProvider *m_theme;
    ElectrumProvider *m_electrum;
    AppLocalizations *m_localizations;
    QString m_documentsDir;
    QString m_designFolder; // empty for the application's own
    ContentProvider *m_content = nullptr;
    ContentList *m_contentList = nullptr;
    ListPreferences *m_listPreferences = nullptr;
    CertificateDesignSettings *m_design = nullptr;
    CertificatePrinter *m_printer = nullptr;
    FileLocations *m_fileLocations = nullptr;
};

template <typename T> T *AppState::exposed(T *object)
{
    keepCppOwnership(object);
    return object;
}

} // namespace vexo
