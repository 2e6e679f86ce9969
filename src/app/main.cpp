#include "app_localizations.h"
#include "app_state.h"
#include "electrum_provider.h"
#include "instance_channel.h"
#include "keychain_credential_store.h"
#include "opened_files.h"
#include "preference_store.h"
#include "screenshot.h"
#include "settings_provider.h"
#include "signing_provider.h"
#include "startup_trace.h"
#include "theme_provider.h"
#include "window_geometry.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VexoCertifierPlugin)
Q_IMPORT_QML_PLUGIN(VexoCertifierProvidersPlugin)

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    // A QApplication rather than a plain GUI one: the print and page layout dialogs are the
    // platform's own (widget-based where it has none), and only a QApplication can show them.
    QApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("VexoCertifier"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("VexoCertifier"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VEXO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VEXO_APP_ID));
    qSetMessagePattern(QStringLiteral("%{message}"));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption documentsOption(
        QStringLiteral("documents"), QStringLiteral("Keep the store in DIR/pcontent instead of the documents directory."),
        QStringLiteral("DIR"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"),
        QStringLiteral("Save a picture of the window to FILE once the certificates have loaded, then quit."),
        QStringLiteral("FILE"));
    const QCommandLineOption showOption(
        QStringLiteral("show"), QStringLiteral("With --screenshot: open the dialog or page NAME first (create, filter, help, settings, batch, check, details, qr)."),
        QStringLiteral("NAME"));
    parser.addOptions({documentsOption, screenshotOption, showOption});
    parser.addPositionalArgument(QStringLiteral("files"),
        QStringLiteral("Certificate archives (.pcontent) to check, or a CSV file for the batch screen."),
        QStringLiteral("[FILE...]"));
    parser.process(app);

    // A window already open on this store takes the files and comes to the front instead.
    QStringList files;
    for (const QString &file : parser.positionalArguments())
        files.append(QUrl(file).isLocalFile() ? QUrl(file).toLocalFile() : QFileInfo(file).absoluteFilePath());
    const bool screenshot = parser.isSet(screenshotOption);
    const QString channelName = vexo::InstanceChannel::nameFor(parser.value(documentsOption));
    if (!screenshot && vexo::InstanceChannel::handToRunning(channelName, files))
        return 0;
    vexo::InstanceChannel channel;
    if (!screenshot)
        channel.listen(channelName);
    vexo::OpenedFiles::instance()->open(files);

    // The state objects, in the order the screens depend on them.
    vexo::PreferenceStore preferences;
    vexo::KeychainCredentialStore credentials;
    vexo::SettingsProvider settings(preferences, credentials);
    vexo::ThemeProvider theme(preferences);
    vexo::ElectrumProvider electrum(nullptr);
    electrum.setSettingsProvider(&settings);

    vexo::AppLocalizations localizations(nullptr);
    vexo::AppState state(preferences, &settings, &theme, &electrum, &localizations, parser.value(documentsOption));
    vexo::KeychainCredentialStore signingKeyEntry = vexo::KeychainCredentialStore::signingKeyEntry();
    vexo::SigningProvider signing(preferences, signingKeyEntry);
    state.setSigning(&signing);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(":/"));
    state.followLanguage(&engine);
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/VexoCertifier/qml/Main.qml")));
    traceStartup(engine, state, sinceStart);
    QObject::connect(&channel, &vexo::InstanceChannel::filesReceived, &app, [&engine](const QStringList &received) {
        vexo::OpenedFiles::instance()->open(received);
        if (auto *window = engine.rootObjects().isEmpty() ? nullptr
                                                         : qobject_cast<QQuickWindow *>(engine.rootObjects().first())) {
            window->show();
            window->raise();
            window->requestActivate();
        }
    });

    if (parser.isSet(screenshotOption)) {
        vexo::takeScreenshotWhenLoaded(engine, state, parser.value(screenshotOption), parser.value(showOption));
    } else if (auto *window = engine.rootObjects().isEmpty() ? nullptr
                                                              : qobject_cast<QQuickWindow *>(engine.rootObjects().first())) {
        // Pictures keep the default size; a user's window comes back as it was left.
        auto *geometry = new vexo::WindowGeometry(preferences, window);
        geometry->restore();
    }
    return app.exec();
}
