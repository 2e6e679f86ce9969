// Qt Quick Test harness: every tst_*.qml file of this folder runs against the real QML module,
// with fresh state objects over a temporary documents folder for each test file.

#include "app_localizations.h"
#include "app_state.h"
#include "credential_store.h"
#include "electrum_provider.h"
#include "preference_store.h"
#include "screen_test_tools.h"
#include "settings_provider.h"
#include "signing_provider.h"
#include "theme_provider.h"
#include "utils/errors.h"

#include <QByteArray>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPromise>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

// Gives the QML test files real providers and state, with credentials kept in memory and a small
// profile server on the local machine. For each new engine, Setup discards the previous objects,
// builds new ones in order of dependency and publishes them to QML. Test files reach the server as
// "profileServer" and the test tools as "screenTools". A profile request goes from the socket
// through accept() to answer(), which records it and replies with what the test configured.
Q_IMPORT_QML_PLUGIN(VexoCertifierPlugin)
Q_IMPORT_QML_PLUGIN(VexoCertifierProvidersPlugin)

namespace {

// Both calls return futures that are already finished, so a result or an error is there without
// waiting.
class MemoryCredentialStore : public vexo::CredentialStore {
public:
    QFuture<QString> readPassword() override { return QtFuture::makeReadyFuture(m_password); }
    QFuture<void> writePassword(const QString &password) override
    {
        // A refused write reports its error through the future rather than by throwing, and leaves
        // the stored password as it was.
        if (failWrites) {
            QPromise<void> failed;
            failed.start();
            failed.setException(
                std::make_exception_ptr(vexo::VexoError(QStringLiteral("Credential store locked"))));
            failed.finish();
            return failed.future();
        }
        m_password = password;
        return QtFuture::makeReadyFuture();
    }

    // Public so that Setup can clear it for each test file and pass it to the test tools.
    bool failWrites = false;

private:
    QString m_password;
};

// A one-method ElectrumX server on the loopback interface: answers "server.version" and gives
// the configured profile for "blockchain.scripthash.get_profile"; remembers the hashes asked for.
class ProfileServer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int port READ port CONSTANT)
    Q_PROPERTY(QStringList requestedHashes READ requestedHashes NOTIFY requested)

public:
    explicit ProfileServer(QObject *parent = nullptr)
        : QObject(parent)
    {
        connect(&m_server, &QTcpServer::newConnection, this, &ProfileServer::accept);
        // Port 0 lets the system pick a free port, so parallel runs do not collide; port() reports
        // the one chosen.
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    int port() const { return m_server.serverPort(); }
    QStringList requestedHashes() const { return m_requested; }
    Q_INVOKABLE void setProfile(const QJSValue &profile)
    {
        // The value is later sent as it stands. Until a test sets one, the result in the reply is
        // a JSON null.
        m_profile = QJsonValue::fromVariant(profile.toVariant());
    }
    // A silent node hears the profile request and never answers it.
    Q_INVOKABLE void setSilent(bool silent) { m_silent = silent; }

signals:
    void requested();

private:
    void accept()
    {
        // Takes every waiting connection, until nextPendingConnection() returns null.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // Deletion is deferred because the signal comes from the socket itself, which must
            // survive its own handler.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                // Requests are separated by newlines. Half a line stays buffered until the rest
                // arrives, and two lines arriving together are both answered.
                while (socket->canReadLine())
                    answer(socket, socket->readLine());
            });
        }
    }

    void answer(QTcpSocket *socket, const QByteArray &line)
    {
        const QJsonObject request = QJsonDocument::fromJson(line).object();
        // The id is copied from the request so that the client can match the reply to it.
        QJsonObject reply { { QStringLiteral("id"), request.value(QStringLiteral("id")) } };
        if (request.value(QStringLiteral("method")).toString() == QLatin1String("server.version")) {
            reply.insert(
                QStringLiteral("result"), QJsonArray { QStringLiteral("TestServer"), QStringLiteral("1.4") });
        } else {
            // Every method other than "server.version" ends up here. The hash is recorded and
            // announced before the silent check, so a test can see that a request was heard even
            // when no reply follows.
            m_requested << request.value(QStringLiteral("params")).toArray().first().toString();
            emit requested();
            if (m_silent)
                return;
            reply.insert(QStringLiteral("result"), m_profile);
        }
        // Compact output contains no line breaks, so the added newline marks the end of exactly
        // one reply.
        socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
    }

    QTcpServer m_server;
    QJsonValue m_profile;
    QStringList m_requested;
    bool m_silent = false;
};

class Setup : public QObject {
    Q_OBJECT

public slots:
    // Qt Quick Test finds this slot by its name and calls it for each new engine, before that
    // engine loads its test file; renaming it would silently drop the setup.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral(":/"));
        // The previous test file's engine is gone by now: its state objects may go too.
        m_state.reset();
        m_signing.reset();
        m_localizations.reset();
        m_electrum.reset();
        m_theme.reset();
        m_settings.reset();
        // The preferences go last, because the settings, theme, signing and state objects were all
        // built on a reference to them.
        m_preferences.reset();
        // Replacing the pointer deletes the previous folder with its contents, which is why the
        // objects working in it are released first.
        m_dir = std::make_unique<QTemporaryDir>();
        m_preferences
            = std::make_unique<vexo::PreferenceStore>(m_dir->filePath(QStringLiteral("preferences.ini")));
        m_settings = std::make_unique<vexo::SettingsProvider>(*m_preferences, m_credentials);
        m_theme = std::make_unique<vexo::ThemeProvider>(*m_preferences);
        m_electrum = std::make_unique<vexo::ElectrumProvider>(nullptr);
        m_electrum->setSettingsProvider(m_settings.get());
        m_localizations = std::make_unique<vexo::AppLocalizations>(nullptr);
        m_state = std::make_unique<vexo::AppState>(*m_preferences, m_settings.get(), m_theme.get(),
            m_electrum.get(), m_localizations.get(), m_dir->path(),
            m_dir->filePath(QStringLiteral("design")));
        // Signing has a credential store of its own, so its entries never mix with those of the
        // settings, and failWrites on the other store does not affect it.
        m_signing = std::make_unique<vexo::SigningProvider>(*m_preferences, m_keyEntry);
        m_state->setSigning(m_signing.get());
        // A new server starts with no recorded hashes, no profile and silent mode off.
        m_server = std::make_unique<ProfileServer>();
        engine->rootContext()->setContextProperty(QStringLiteral("profileServer"), m_server.get());
        m_state->serve(engine);
        // A test file that ended with failing writes switched on must not pass that on to the next
        // one.
        m_credentials.failWrites = false;
        m_tools = std::make_unique<ScreenTestTools>(m_credentials.failWrites, m_dir->path());
        engine->rootContext()->setContextProperty(QStringLiteral("screenTools"), m_tools.get());
    }

private:
    // Declared ahead of the providers, so it is destroyed after the settings object that refers to
    // it.
    MemoryCredentialStore m_credentials;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<vexo::PreferenceStore> m_preferences;
    std::unique_ptr<vexo::SettingsProvider> m_settings;
    std::unique_ptr<vexo::ThemeProvider> m_theme;
    std::unique_ptr<vexo::ElectrumProvider> m_electrum;
    std::unique_ptr<vexo::AppLocalizations> m_localizations;
    std::unique_ptr<vexo::AppState> m_state;
    MemoryCredentialStore m_keyEntry;
    std::unique_ptr<vexo::SigningProvider> m_signing;
    std::unique_ptr<ProfileServer> m_server;
    std::unique_ptr<ScreenTestTools> m_tools;
};

} // namespace

// Generates main() and hands a Setup object to the test runner. The moc include below is needed
// because classes with Q_OBJECT are defined in this source file.
QUICK_TEST_MAIN_WITH_SETUP(tst_ui, Setup)

#include "tst_ui.moc"
