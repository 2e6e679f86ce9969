// The node password through the system's credential store, for real. run_with_keyring.sh runs
// the WithKeyring cases in a private D-Bus session with a freshly unlocked gnome-keyring, and the
// WithoutKeyring cases where no session bus can be reached.

#include "keychain_credential_store.h"
#include "preference_store.h"
#include "settings_provider.h"

#include "qt_event_loop.h"
#include "utils/errors.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::testing;

namespace {

// Turns the outcome of a future into text: empty for success, otherwise errorText of the
// exception. waitForFinished rethrows what the future holds and is not const, hence the copy. A
// wait that passes 30000 is recorded as a failure, but the call still goes on to waitForFinished,
// which blocks until the future ends.
template <typename T> QString failureOf(const QFuture<T> &future)
{
    EXPECT_TRUE(waitForFuture(future, 30000));
    try {
        QFuture<T>(future).waitForFinished();
        return {};
    } catch (const std::exception &error) {
        return errorText(error);
    }
}

// The isCanceled check comes first because result() would rethrow for a failed read. The marker
// differs from an empty string, which is what a store without a password gives.
QString readBack(CredentialStore &store)
{
    const QFuture<QString> read = store.readPassword();
    EXPECT_EQ(failureOf(read), QString());
    return read.isFinished() && !read.isCanceled() ? read.result() : QStringLiteral("<failed>");
}

// A preference file in a temporary folder that goes with the object. text() returns the whole raw
// file, so a search for a secret covers every key; a file that cannot be opened reads as empty.
class Preferences {
public:
    QString path() const { return m_dir.filePath(QStringLiteral("prefs.ini")); }
    QString text() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
};

TEST(WithKeyring, SavesReloadsChangesAndRemovesThePassword)
{
    {
        KeychainCredentialStore store;
        // The ü shows that text outside ASCII survives the way into the keyring and back.
        ASSERT_EQ(failureOf(store.writePassword(QStringLiteral("first secret ü"))), QString());
        EXPECT_EQ(readBack(store), QStringLiteral("first secret ü"));
    }
    KeychainCredentialStore reopened; // as after a restart
    EXPECT_EQ(readBack(reopened), QStringLiteral("first secret ü"));
    ASSERT_EQ(failureOf(reopened.writePassword(QStringLiteral("second"))), QString());
    EXPECT_EQ(readBack(reopened), QStringLiteral("second"));
    // Writing an empty password removes the entry, after which a read succeeds with an empty
    // string instead of failing.
    ASSERT_EQ(failureOf(reopened.writePassword(QString())), QString());
    EXPECT_EQ(readBack(reopened), QString());
    EXPECT_EQ(failureOf(reopened.writePassword(QString())), QString()); // nothing left to remove
}

TEST(WithKeyring, SettingsKeepThePasswordInTheStoreOnly)
{
    KeychainCredentialStore store;
    Preferences file;
    {
        // The temporary QSettings writes the file out when it is destroyed at the end of this
        // statement, so the PreferenceStore built next finds the entry.
        QSettings(file.path(), QSettings::IniFormat)
            .setValue(QStringLiteral("node_settings"),
                QStringLiteral(R"({"host":"h","port":1,"username":"u","password":"from-old-entry"})"));
        PreferenceStore prefs(file.path());
        SettingsProvider settings(prefs, store);
        ASSERT_TRUE(waitForFuture(settings.whenLoaded(), 30000));
        EXPECT_EQ(settings.nodeSettings()->password(), QStringLiteral("from-old-entry"));
        EXPECT_FALSE(file.text().contains(QStringLiteral("from-old-entry")));
        EXPECT_EQ(readBack(store), QStringLiteral("from-old-entry"));

        const NodeSettings changed(
            QStringLiteral("node.example"), 50002, QStringLiteral("ada"), QStringLiteral("changed-secret"));
        ASSERT_EQ(failureOf(settings.saveNodeSettings(changed)), QString());
        EXPECT_FALSE(file.text().contains(QStringLiteral("changed-secret")));
    }
    // A second provider over the same file and store: the file was just shown to lack the
    // password, so it can come from the credential store only.
    PreferenceStore prefs(file.path());
    SettingsProvider reloaded(prefs, store);
    ASSERT_TRUE(waitForFuture(reloaded.whenLoaded(), 30000));
    EXPECT_EQ(*reloaded.nodeSettings(),
        NodeSettings(
            QStringLiteral("node.example"), 50002, QStringLiteral("ada"), QStringLiteral("changed-secret")));
}

TEST(WithoutKeyring, OnlySettingsWithoutAPasswordSave)
{
    KeychainCredentialStore store;
    // With no password to keep, the unreachable store is no reason to fail.
    EXPECT_EQ(failureOf(store.writePassword(QString())), QString());
    EXPECT_TRUE(failureOf(store.writePassword(QStringLiteral("secret")))
                    .startsWith(QStringLiteral(
                        "Exception: The node password cannot be saved: the system's credential "
                        "store is not available or refused it (")));
    EXPECT_FALSE(failureOf(store.readPassword()).isEmpty());

    LogCapture log;
    Preferences file;
    PreferenceStore prefs(file.path());
    SettingsProvider settings(prefs, store);
    ASSERT_TRUE(waitForFuture(settings.whenLoaded(), 30000));
    EXPECT_EQ(
        failureOf(settings.saveNodeSettings(NodeSettings(QStringLiteral("h"), 1, QString(), QString()))),
        QString());
    EXPECT_EQ(settings.nodeSettings()->host(), QStringLiteral("h"));
    // h2 differs from the saved h, so the host tells below whether the refused save was taken.
    EXPECT_FALSE(failureOf(
        settings.saveNodeSettings(NodeSettings(QStringLiteral("h2"), 1, QString(), QStringLiteral("secret"))))
                     .isEmpty());
    EXPECT_EQ(settings.nodeSettings()->host(), QStringLiteral("h"));
    EXPECT_FALSE(file.text().contains(QStringLiteral("secret")));
    EXPECT_FALSE(log.lines().join('\n').contains(QStringLiteral("secret")));
}

} // namespace
