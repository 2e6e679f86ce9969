/*
 * Exercises the classes that keep user settings. PreferenceStore writes an ini file;
 * SettingsProvider builds the node settings, language and further nodes on it and keeps the node
 * password in a separate credential store; ThemeProvider keeps the theme mode. The tests usually
 * prepare the file or the fake credential store, build the provider, and then check what is in
 * memory and in both stores. Stored settings are there as soon as the provider is constructed,
 * while the password is read asynchronously and whenLoaded() marks the end of that. Many tests
 * cover failures: unreadable entries, no credential store, or a folder that cannot be written.
 */
#include "preference_store.h"
#include "settings_provider.h"
#include "theme_provider.h"

#include "providers/fake_credential_store.h"
#include "qt_event_loop.h"
#include "utils/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vexo;
using namespace vexo::testing;

namespace {

// A preference file in a folder of its own, which a test can make unwritable even as root by
// putting a plain file where the folder was.
class PreferencesFile {
public:
    QString path() const { return m_dir.filePath(QStringLiteral("prefs/prefs.ini")); }

    // The local QSettings writes the value out when it is destroyed at the end of the call, so a
    // store opened afterwards finds it.
    void put(const QString &key, const QString &value) const
    {
        QSettings settings(path(), QSettings::IniFormat);
        settings.setValue(key, value);
    }
    // Tells a missing key, which gives nullopt, from one stored as an empty string, by whether the
    // QVariant is valid.
    std::optional<QString> get(const QString &key) const
    {
        const QVariant value = QSettings(path(), QSettings::IniFormat).value(key);
        return value.isValid() ? std::optional(value.toString()) : std::nullopt;
    }
    // The values saved so far are deleted along with the folder. ASSERT_TRUE returns only from
    // this helper: if it fails, the test is marked as failed but runs on.
    void breakWrites() const
    {
        QDir(m_dir.filePath(QStringLiteral("prefs"))).removeRecursively();
        QFile blocker(m_dir.filePath(QStringLiteral("prefs")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    // Leaves an empty folder; preferences saved before breakWrites() do not come back.
    void mendWrites() const
    {
        QFile::remove(m_dir.filePath(QStringLiteral("prefs")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("prefs")));
    }

private:
    QTemporaryDir m_dir;
};

class SettingsProviderTest : public ::testing::Test {
protected:
    // Replacing prefs destroys the store given to the previous provider, so a test that makes a
    // second provider lets the first go out of scope before calling this again.
    std::unique_ptr<SettingsProvider> makeProvider()
    {
        prefs = std::make_unique<PreferenceStore>(file.path());
        return std::make_unique<SettingsProvider>(*prefs, credentials);
    }
    // Gives the error text of an operation, or an empty string if it succeeded. waitForFinished()
    // rethrows the exception held by the future; it is not const, so it runs on a copy, which
    // shares the same state.
    static QString errorOf(const QFuture<void> &future)
    {
        EXPECT_TRUE(waitForFuture(future));
        try {
            QFuture<void>(future).waitForFinished();
            return {};
        } catch (const std::exception &error) {
            return errorText(error);
        }
    }

    LogCapture log;
    PreferencesFile file;
    FakeCredentialStore credentials;
    std::unique_ptr<PreferenceStore> prefs;
};

TEST_F(SettingsProviderTest, FirstStartHasTheDefaultsAtOnceAndStoresThem)
{
    const auto provider = makeProvider();
    // No events have been processed yet, so the defaults must already be set by the constructor.
    ASSERT_TRUE(provider->nodeSettings());
    EXPECT_EQ(*provider->nodeSettings(), NodeSettings::defaults());
    EXPECT_EQ(provider->nodeSettings()->port(), 50001);
    EXPECT_EQ(provider->nodeSettings()->username(), QString());
    EXPECT_EQ(provider->locale(), QStringLiteral("en"));

    ASSERT_TRUE(waitForFuture(provider->whenLoaded()));
    EXPECT_EQ(file.get(QStringLiteral("node_settings")),
        QStringLiteral(R"({"host":"%1","port":50001,"username":""})").arg(NodeSettings::defaults().host()));
    EXPECT_FALSE(credentials.entry);
}

TEST_F(SettingsProviderTest, StoredSettingsAreInPlaceAtOnceAndThePasswordFollows)
{
    file.put(QStringLiteral("node_settings"),
        QStringLiteral(R"({"host":"https://node.example/x","port":50002,"username":"ada"})"));
    file.put(QStringLiteral("app_language"), QStringLiteral("fr")); // kept as stored; the window resolves it
    credentials.entry = QStringLiteral("s3cret");

    const auto provider = makeProvider();
    // Attached after construction, so the one signal counted below is the arrival of the password.
    QSignalSpy changed(provider.get(), &SettingsProvider::changed);
    ASSERT_TRUE(provider->nodeSettings());
    EXPECT_EQ(*provider->nodeSettings(),
        NodeSettings(QStringLiteral("https://node.example/x"), 50002, QStringLiteral("ada"), QString()));
    EXPECT_EQ(provider->locale(), QStringLiteral("fr"));

    ASSERT_TRUE(waitForFuture(provider->whenLoaded()));
    EXPECT_EQ(provider->nodeSettings()->password(), QStringLiteral("s3cret"));
    EXPECT_EQ(changed.count(), 1);
    // Reading the password must not write it back.
    EXPECT_EQ(credentials.writes, 0);
    EXPECT_FALSE(log.lines().join('\n').contains(QStringLiteral("s3cret")));
}

TEST_F(SettingsProviderTest, UnreadableEntriesLeaveNoSettingsAndTheLanguageUnread)
{
    // Together these entries show the rules: the value is a JSON object, the host is a string, the
    // port is a whole number, the username is present, and a password, if there is one, is a
    // string.
    const char *entries[] = {
        R"({"host":"h","port":"50001","username":""})", // a port written as a string
        R"({"host":"h","port":50001.5,"username":""})",
        R"({"host":"h","port":50001})",
        R"({"host":7,"port":50001,"username":""})",
        R"({"host":"h","port":50001,"username":"","password":5})",
        R"(["h",50001])",
        "not json",
    };
    for (const char *entry : entries) {
        SCOPED_TRACE(entry);
        file.put(QStringLiteral("node_settings"), QString::fromUtf8(entry));
        // A valid language is stored beside each bad entry; the "en" below shows that a failure on
        // the node entry keeps it from being read.
        file.put(QStringLiteral("app_language"), QStringLiteral("ar"));
        // Made anew for each entry, so the count of 1 holds for this entry alone and not for the
        // whole loop.
        LogCapture capture;
        const auto provider = makeProvider();
        EXPECT_FALSE(provider->nodeSettings());
        EXPECT_EQ(provider->locale(), QStringLiteral("en"));
        EXPECT_EQ(capture.countStartingWith(QStringLiteral("Error loading settings: Exception: ")), 1);
        EXPECT_EQ(file.get(QStringLiteral("node_settings")), QString::fromUtf8(entry)); // nothing overwritten
    }
}

TEST_F(SettingsProviderTest, AStoredPasswordMovesIntoTheCredentialStore)
{
    file.put(QStringLiteral("node_settings"),
        QStringLiteral(R"({"host":"h","port":1,"username":"u","password":"old"})"));
    file.put(QStringLiteral("app_language"), QStringLiteral("tr"));

    const auto provider = makeProvider();
    ASSERT_TRUE(waitForFuture(provider->whenLoaded()));
    // The password ends up in the credential store and in the settings in memory, while the file
    // entry keeps its other keys.
    EXPECT_EQ(credentials.entry, QStringLiteral("old"));
    EXPECT_EQ(
        file.get(QStringLiteral("node_settings")), QStringLiteral(R"({"host":"h","port":1,"username":"u"})"));
    EXPECT_EQ(*provider->nodeSettings(),
        NodeSettings(QStringLiteral("h"), 1, QStringLiteral("u"), QStringLiteral("old")));
    EXPECT_EQ(provider->locale(), QStringLiteral("tr"));
}

TEST_F(SettingsProviderTest, AStoredPasswordStaysWhereItIsWhenNoStoreCanTakeIt)
{
    const QString entry = QStringLiteral(R"({"host":"h","port":1,"username":"u","password":"old"})");
    file.put(QStringLiteral("node_settings"), entry);
    // Set before the provider is made, because moving the password is attempted during loading.
    credentials.available = false;

    const auto provider = makeProvider();
    ASSERT_TRUE(waitForFuture(provider->whenLoaded()));
    // Loading fails as a whole: the host and port are not offered either, and the entry stays
    // unchanged, so the only copy of the password is not lost.
    EXPECT_FALSE(provider->nodeSettings());
    EXPECT_EQ(file.get(QStringLiteral("node_settings")), entry);
    EXPECT_EQ(log.countStartingWith(
                  QStringLiteral("Error loading settings: Exception: The node password cannot be saved")),
        1);

    // The window and the command line warn of it and can remove it; the rest of the entry stays.
    EXPECT_TRUE(provider->cleartextPasswordStored());
    QSignalSpy changes(provider.get(), &SettingsProvider::changed);
    EXPECT_TRUE(provider->removeCleartextPassword());
    EXPECT_FALSE(provider->cleartextPasswordStored());
    EXPECT_EQ(
        file.get(QStringLiteral("node_settings")), QStringLiteral(R"({"host":"h","port":1,"username":"u"})"));
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(SettingsProviderTest, SavingWritesBothStoresBeforeTakingTheSettings)
{
    file.put(QStringLiteral("node_settings"), QStringLiteral(R"({"host":"h","port":1,"username":""})"));
    const auto provider = makeProvider();
    ASSERT_TRUE(waitForFuture(provider->whenLoaded()));
    // Kept for the failing save at the end. It has no password, so the missing credential store
    // cannot be what makes that save fail.
    const NodeSettings before = *provider->nodeSettings();
    QSignalSpy changed(provider.get(), &SettingsProvider::changed);

    const NodeSettings next(
        QStringLiteral("node.example"), 50002, QStringLiteral("ada"), QStringLiteral("pass-word-1"));
    EXPECT_EQ(errorOf(provider->saveNodeSettings(next)), QString());
    EXPECT_EQ(*provider->nodeSettings(), next);
    EXPECT_EQ(credentials.entry, QStringLiteral("pass-word-1"));
    EXPECT_EQ(file.get(QStringLiteral("node_settings")),
        QStringLiteral(R"({"host":"node.example","port":50002,"username":"ada"})"));
    // One save announces twice. The refused save below does so too although the settings stay the
    // same, so the signal alone does not mean that new settings were taken.
    EXPECT_EQ(changed.count(), 2);

    // No credential store: the password cannot be kept, so nothing is saved ...
    credentials.available = false;
    changed.clear();
    const NodeSettings other(
        QStringLiteral("other.example"), 50003, QString(), QStringLiteral("pass-word-2"));
    EXPECT_EQ(errorOf(provider->saveNodeSettings(other)),
        QStringLiteral("Exception: The node password cannot be saved: no store"));
    EXPECT_EQ(*provider->nodeSettings(), next);
    EXPECT_EQ(file.get(QStringLiteral("node_settings")),
        QStringLiteral(R"({"host":"node.example","port":50002,"username":"ada"})"));
    EXPECT_EQ(log.countStartingWith(
                  QStringLiteral("Error saving settings: Exception: The node password cannot be saved")),
        1);
    EXPECT_EQ(changed.count(), 2);

    // ... while settings without a password still save.
    EXPECT_EQ(errorOf(provider->saveNodeSettings(other.withPassword(QString()))), QString());
    EXPECT_EQ(provider->nodeSettings()->host(), QStringLiteral("other.example"));
    EXPECT_FALSE(credentials.entry);

    // A failing preference write keeps the previous settings and reports the failure.
    file.breakWrites();
    EXPECT_TRUE(errorOf(provider->saveNodeSettings(before))
                    .startsWith(QStringLiteral("Exception: Could not write the preferences")));
    EXPECT_EQ(provider->nodeSettings()->host(), QStringLiteral("other.example"));
    // The common prefix covers both pass-word-1 and pass-word-2.
    EXPECT_FALSE(log.lines().join('\n').contains(QStringLiteral("pass-word")));
}

TEST_F(SettingsProviderTest, ALatePasswordReadDoesNotUndoASave)
{
    file.put(QStringLiteral("node_settings"), QStringLiteral(R"({"host":"h","port":1,"username":""})"));
    credentials.entry = QStringLiteral("stored");
    // Delays the read so that the save below starts while it is pending. When the read ends it
    // brings "stored", which must not replace "typed".
    credentials.readDelayMs = 200;
    const auto provider = makeProvider();

    const NodeSettings saved(QStringLiteral("h2"), 2, QString(), QStringLiteral("typed"));
    EXPECT_EQ(errorOf(provider->saveNodeSettings(saved)), QString());
    ASSERT_TRUE(waitForFuture(provider->whenLoaded()));
    EXPECT_EQ(*provider->nodeSettings(), saved);
}

TEST_F(SettingsProviderTest, LanguageFallsBackToEnglishAndSurvivesAFailingWrite)
{
    const auto provider = makeProvider();
    ASSERT_TRUE(waitForFuture(provider->whenLoaded()));
    QSignalSpy changed(provider.get(), &SettingsProvider::changed);

    provider->setLanguage(QStringLiteral("ar"));
    EXPECT_EQ(provider->locale(), QStringLiteral("ar"));
    EXPECT_EQ(file.get(QStringLiteral("app_language")), QStringLiteral("ar"));
    EXPECT_EQ(changed.count(), 1);

    // English is both used and stored in place of the unsupported language; it counts as a change
    // here because Arabic was set before.
    provider->setLanguage(QStringLiteral("de"));
    EXPECT_TRUE(log.contains(QStringLiteral("Warning: Language de not supported, using English")));
    EXPECT_EQ(provider->locale(), QStringLiteral("en"));
    EXPECT_EQ(file.get(QStringLiteral("app_language")), QStringLiteral("en"));
    EXPECT_EQ(changed.count(), 2);

    file.breakWrites();
    provider->setLanguage(QStringLiteral("tr"));
    // The language is taken only if the write succeeds, so after a failure the old one stays in
    // use and nothing is announced.
    EXPECT_EQ(provider->locale(), QStringLiteral("en"));
    EXPECT_EQ(log.countStartingWith(QStringLiteral(
                  "Error saving language setting: Exception: Could not write the preferences")),
        1);
    EXPECT_EQ(changed.count(), 2);
}

// Without a credential store: settings saved without a password read none back, so nothing
// warns; an entry of an earlier version, which may have one, is read and warns as before.
TEST_F(SettingsProviderTest, SettingsWithoutAPasswordDoNotWarnThatItCannotBeRead)
{
    credentials.available = false;
    file.put(QStringLiteral("node_settings"), QStringLiteral(R"({"host":"h","port":1,"username":""})"));
    {
        // Nothing in the file says yet whether this entry has a password, so the provider tries to
        // read one and warns.
        const std::unique_ptr<SettingsProvider> earlier = makeProvider();
        EXPECT_TRUE(waitForFuture(earlier->whenLoaded()));
        EXPECT_EQ(log.countStartingWith(QStringLiteral("Warning: Could not read the node password")), 1);
        EXPECT_EQ(
            errorOf(earlier->saveNodeSettings(NodeSettings(QStringLiteral("h"), 2, {}, {}))), QString());
    }
    // Saving without a password leaves this marker, which lets the next start do without the read.
    EXPECT_EQ(file.get(QStringLiteral("node_password_stored")), QStringLiteral("false"));
    const std::unique_ptr<SettingsProvider> later = makeProvider();
    EXPECT_TRUE(waitForFuture(later->whenLoaded()));
    EXPECT_EQ(later->nodeSettings()->port(), 2);
    // The log spans both providers, so a total that is still 1 means the later one added no
    // warning.
    EXPECT_EQ(log.countStartingWith(QStringLiteral("Warning: Could not read the node password")), 1);
}

TEST_F(SettingsProviderTest, FurtherNodesPinsAndTheSwitchAreKeptAndReadBack)
{
    file.put(QStringLiteral("node_settings"),
        QStringLiteral(R"({"host":"ssl://main.example","port":50002,"username":""})"));
    {
        const std::unique_ptr<SettingsProvider> provider = makeProvider();
        SettingsProvider &settings = *provider;
        // An empty result means that the node was accepted; a refusal returns a text.
        EXPECT_EQ(settings.addFurtherNode(QStringLiteral("ssl://b.example"), 50002), QString());
        EXPECT_EQ(settings.addFurtherNode(QStringLiteral("tcp://c.example/x"), 50001), QString());
        EXPECT_FALSE(settings.addFurtherNode(QStringLiteral("ssl://main.example"), 50002).isEmpty());
        EXPECT_FALSE(settings.addFurtherNode(QStringLiteral("ssl://b.example/path"), 50002).isEmpty());
        EXPECT_FALSE(settings.addFurtherNode(QStringLiteral("http://"), 50002).isEmpty());
        EXPECT_FALSE(settings.addFurtherNode(QStringLiteral("d.example"), 0).isEmpty());
        // A pin is 64 hex digits, that is 32 bytes, kept under host and port without the scheme.
        // AA:BB has only 2 bytes, so it is refused by an exception and the earlier pin stays.
        settings.pinCertificate(QStringLiteral("b.example:50002"), QString(64, QLatin1Char('a')));
        EXPECT_THROW(
            settings.pinCertificate(QStringLiteral("b.example:50002"), QStringLiteral("AA:BB")), VexoError);
        EXPECT_EQ(settings.requestAskEveryNode(true), QString());
    }
    EXPECT_EQ(file.get(QStringLiteral("further_nodes")),
        QStringLiteral(
            R"([{"host":"ssl://b.example","port":50002},{"host":"tcp://c.example/x","port":50001}])"));
    EXPECT_EQ(file.get(QStringLiteral("ask_every_node")), QStringLiteral("true"));

    // Pins read back in one form: the 64 lower-case digits become 32 upper-case pairs joined by
    // colons, 95 characters in all.
    const QString pin = QStringList(32, QStringLiteral("AA")).join(QLatin1Char(':'));
    {
        const std::unique_ptr<SettingsProvider> reread = makeProvider();
        const QList<NodeTarget> nodes = reread->chainNodes();
        // The main node comes first, then the further ones in the order they were added. nodes[1]
        // is b.example, which gets its pin through its host and port.
        ASSERT_EQ(nodes.size(), 3);
        EXPECT_EQ(nodes[0].host, QStringLiteral("ssl://main.example"));
        EXPECT_EQ(nodes[1].pinnedCertificate, pin);
        EXPECT_EQ(nodes[2].host, QStringLiteral("tcp://c.example/x"));
        EXPECT_TRUE(reread->askEveryNode());
        // This list leaves out the main node, so index 1 is c.example; its "node" text drops the
        // scheme and the path.
        EXPECT_EQ(
            reread->furtherNodesList()[1].toMap()[QStringLiteral("node")], QStringLiteral("c.example:50001"));
    }

    // A damaged list costs only itself.
    file.put(QStringLiteral("further_nodes"), QStringLiteral(R"([{"host":"b.example","port":"50002"}])"));
    const std::unique_ptr<SettingsProvider> damaged = makeProvider();
    EXPECT_TRUE(damaged->furtherNodes().isEmpty());
    EXPECT_EQ(damaged->pinnedCertificate(QStringLiteral("b.example:50002")), pin);
    EXPECT_TRUE(damaged->nodeSettings());
}

TEST(PreferenceStore, AWriteAfterAFailedOneIsJudgedOnItsOwn)
{
    PreferencesFile file;
    PreferenceStore store(file.path());
    // Done after the store is constructed, so that the failure comes from the write.
    file.breakWrites();
    EXPECT_THROW(store.setValue(QStringLiteral("theme_mode"), QStringLiteral("dark")), VexoError);
    file.mendWrites();
    // Uses the same store object, so an error remembered from the failed write would show up here.
    EXPECT_NO_THROW(store.setValue(QStringLiteral("app_language"), QStringLiteral("tr")));
    EXPECT_EQ(file.get(QStringLiteral("app_language")), QStringLiteral("tr"));
    EXPECT_EQ(
        file.get(QStringLiteral("theme_mode")), std::nullopt); // the failed write is not slipped in later
}

TEST(PreferenceStore, TheFileIsPrivateWhateverTheUmask)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings/prefs.ini"));
    // With a umask of 0 the system masks nothing off, so the narrow permissions must come from the
    // store. The umask belongs to the whole process and is therefore restored before the check.
    const mode_t previous = ::umask(0);
    PreferenceStore store(path);
    store.setValue(QStringLiteral("app_language"), QStringLiteral("tr"));
    ::umask(previous);
    // Only the owner may read and write. Qt reports the owner and the current user as separate
    // flags, and both are set because the test owns the file.
    EXPECT_EQ(QFileInfo(path).permissions(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

TEST(ThemeProvider, ReadsOnlyTheExactStoredNames)
{
    // "Dark" fails on its capital letter, "" is an empty entry and nullptr means no entry at all;
    // all three give System.
    const struct {
        const char *stored;
        ThemeMode mode;
    } cases[] = { { "light", ThemeMode::Light }, { "dark", ThemeMode::Dark }, { "system", ThemeMode::System },
        { "Dark", ThemeMode::System }, { "", ThemeMode::System }, { nullptr, ThemeMode::System } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // A new file for each case, so the one without an entry cannot see a value stored by the
        // case before.
        PreferencesFile file;
        if (c.stored)
            file.put(QStringLiteral("theme_mode"), QString::fromUtf8(c.stored));
        PreferenceStore prefs(file.path());
        EXPECT_EQ(ThemeProvider(prefs).themeMode(), c.mode);
    }
}

TEST(ThemeProvider, WritesAndAnnouncesOnlyAChange)
{
    PreferencesFile file;
    PreferenceStore prefs(file.path());
    ThemeProvider theme(prefs);
    QSignalSpy changed(&theme, &ThemeProvider::themeModeChanged);

    // System is already the mode when nothing is stored, so this is no change: there is no signal
    // and no key is written.
    theme.setThemeMode(ThemeMode::System);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(file.get(QStringLiteral("theme_mode")), std::nullopt);

    EXPECT_EQ(theme.chooseThemeMode(QStringLiteral("dark")), QString());
    EXPECT_EQ(theme.themeModeName(), QStringLiteral("dark"));
    EXPECT_EQ(file.get(QStringLiteral("theme_mode")), QStringLiteral("dark"));
    EXPECT_EQ(changed.count(), 1);

    // A failing write reaches the caller; the mode is taken but not announced.
    file.breakWrites();
    // Unlike setLanguage(), which keeps the old value and only logs the failure, this sets the
    // mode before writing, so Light stays in force in this object although it was not stored.
    EXPECT_THROW(theme.setThemeMode(ThemeMode::Light), VexoError);
    EXPECT_EQ(theme.themeMode(), ThemeMode::Light);
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
