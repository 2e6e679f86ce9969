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
#include "utils/logging.h"
#include "window_geometry.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>

Q_IMPORT_QML_PLUGIN(VexoCertifierPlugin)
Q_IMPORT_QML_PLUGIN(VexoCertifierProvidersPlugin)

namespace {

// The window's command line. It is read before the application object exists, which needs a
// display, and read again once Qt has taken its own options (-platform, -style...) out of it.
struct WindowOptions {
    QCommandLineParser parser;
    const QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("Show this help.") };
    const QCommandLineOption version { QStringLiteral("version"), QStringLiteral("Show the version.") };
    const QCommandLineOption verbose { { QStringLiteral("v"), QStringLiteral("verbose") },
        QStringLiteral("Print the trace lines on stderr.") };
    const QCommandLineOption documents { QStringLiteral("documents"),
        QStringLiteral("Keep the store in DIR/pcontent instead of the documents directory."),
        QStringLiteral("DIR"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) };
    const QCommandLineOption screenshot { QStringLiteral("screenshot"),
        QStringLiteral("Save a picture of the window to FILE once the certificates have loaded, then quit."),
        QStringLiteral("FILE") };
    const QCommandLineOption show { QStringLiteral("show"),
        QStringLiteral(
            "With --screenshot: open the dialog or page NAME first (create, filter, help, settings, "
            "batch, check, details, qr)."),
        QStringLiteral("NAME") };

    WindowOptions()
    {
        parser.setApplicationDescription(QStringLiteral(
            "The Z5 Certificate Manager: creates, keeps, verifies and exchanges certificates."));
        parser.addOptions({ help, version, verbose, documents, screenshot, show });
        parser.addPositionalArgument(QStringLiteral("files"),
            QStringLiteral("Certificate archives (.pcontent) to check, or a CSV file for the batch screen."),
            QStringLiteral("[FILE...]"));
    }

    // Prints the help or the version when asked for and gives the exit code; none when the
    // window is to start.
    std::optional<int> answer() const
    {
        if (parser.isSet(help)) {
            // Qt's usage line names the path the program was started from.
            QString text = parser.helpText();
            text.replace(
                0, text.indexOf(QStringLiteral(" [options]")), QStringLiteral("Usage: vexo-certifier"));
            std::cout << text.toStdString();
            return 0;
        }
        if (parser.isSet(version)) {
            std::cout << "vexo-certifier " VEXO_VERSION "\n";
            return 0;
        }
        return std::nullopt;
    }

    int refuse() const
    {
        std::cerr << "vexo-certifier: " << parser.errorText().toStdString()
                  << "\nRun 'vexo-certifier --help' for the options.\n";
        return 2;
    }

    // Qt's own options (-platform, -style...) leave the arguments only once the application
    // object exists. Read with compacted short options, each of them comes out as unknown
    // single letters: an unknown name longer than that was given with two dashes.
    bool unknownLongOption() const
    {
        const QStringList unknown = parser.unknownOptionNames();
        return std::any_of(
            unknown.cbegin(), unknown.cend(), [](const QString &name) { return name.size() > 1; });
    }
};

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QGuiApplication::setApplicationName(QStringLiteral("VexoCertifier"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VEXO_VERSION));
    WindowOptions options;
    QCommandLineParser &parser = options.parser;
    if (parser.parse(argumentList(argc, argv))) {
        if (const std::optional<int> code = options.answer())
            return *code;
    } else if (options.unknownLongOption()) {
        return options.refuse();
    }

    // A QApplication rather than a plain GUI one: the print and page layout dialogs are the
    // platform's own (widget-based where it has none), and only a QApplication can show them.
    QApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("VexoCertifier"));
    QGuiApplication::setDesktopFileName(QStringLiteral(VEXO_APP_ID));
    qSetMessagePattern(QStringLiteral("%{message}"));
    if (!parser.parse(QCoreApplication::arguments()))
        return options.refuse();
    if (const std::optional<int> code = options.answer())
        return *code;
    vexo::setLoggingVerbose(parser.isSet(options.verbose));

    // A window already open on this store takes the files and comes to the front instead.
    QStringList files;
    for (const QString &file : parser.positionalArguments())
        files.append(
            QUrl(file).isLocalFile() ? QUrl(file).toLocalFile() : QFileInfo(file).absoluteFilePath());
    const bool screenshot = parser.isSet(options.screenshot);
    const QString channelName = vexo::InstanceChannel::nameFor(parser.value(options.documents));
    if (!screenshot && vexo::InstanceChannel::handToRunning(channelName, files))
        return 0;
    vexo::InstanceChannel channel;
    if (!screenshot && channel.listen(channelName) == vexo::InstanceChannel::Listening::HeldByAnother) {
        // A window holds the store but did not answer in time (busy, or it started a moment ago):
        // it gets longer, and a second window on the same store is never opened.
        if (vexo::InstanceChannel::handToRunning(channelName, files, 15000))
            return 0;
        std::fprintf(stderr, "A VexoCertifier window is already open on this store but does not answer.\n");
        return 1;
    }
    vexo::OpenedFiles::instance()->open(files);

    // The state objects, in the order the screens depend on them.
    vexo::PreferenceStore preferences;
    vexo::KeychainCredentialStore credentials;
    vexo::SettingsProvider settings(preferences, credentials);
    vexo::ThemeProvider theme(preferences);
    vexo::ElectrumProvider electrum(nullptr);
    electrum.setSettingsProvider(&settings);

    vexo::AppLocalizations localizations(nullptr);
    vexo::AppState state(
        preferences, &settings, &theme, &electrum, &localizations, parser.value(options.documents));
    vexo::KeychainCredentialStore signingKeyEntry = vexo::KeychainCredentialStore::signingKeyEntry();
    vexo::SigningProvider signing(preferences, signingKeyEntry);
    state.setSigning(&signing);
    // The store starts loading on its own threads now rather than when the screens first ask
    // for the list, once they are compiled.
    state.content();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(":/"));
    state.serve(&engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/VexoCertifier/qml/Main.qml")));
    traceStartup(engine, state, sinceStart);
    QObject::connect(
        &channel, &vexo::InstanceChannel::filesReceived, &app, [&engine](const QStringList &received) {
            vexo::OpenedFiles::instance()->open(received);
            if (auto *window = engine.rootObjects().isEmpty()
                    ? nullptr
                    : qobject_cast<QQuickWindow *>(engine.rootObjects().first())) {
                window->show();
                window->raise();
                window->requestActivate();
            }
        });

    if (parser.isSet(options.screenshot)) {
        vexo::takeScreenshotWhenLoaded(
            engine, state, parser.value(options.screenshot), parser.value(options.show));
    } else if (auto *window = engine.rootObjects().isEmpty()
            ? nullptr
            : qobject_cast<QQuickWindow *>(engine.rootObjects().first())) {
        // Pictures keep the default size; a user's window comes back as it was left.
        auto *geometry = new vexo::WindowGeometry(preferences, window);
        geometry->restore();
    }
    return app.exec();
}
