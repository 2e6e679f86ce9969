// Opening files with the program: a second start hands its files to the window already open on
// the same store and quits once the window has them.
#include "instance_channel.h"
#include "qt_event_loop.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace vexo;
using vexo::testing::processEventsUntil;

namespace {

// Two tests cover the hand-over at two levels. The first keeps listener and sender in one process,
// with a thread playing the second start; the second runs the real binary twice over one temporary
// documents folder. Both take the channel name from that folder through InstanceChannel::nameFor,
// which is what ties a sender to its listener. storedMetadata lists the .json files in the store's
// contents folder, so the second test can show that opening an archive stored nothing.
QStringList storedMetadata(const QString &documents)
{
    return QDir(documents + QStringLiteral("/pcontent/contents")).entryList({ QStringLiteral("*.json") }, QDir::Files);
}

} // namespace

TEST(OpenWith, ChannelCarriesTheListAndOnlyOneListenerPerName)
{
    QTemporaryDir documents;
    const QString name = InstanceChannel::nameFor(documents.path());
    EXPECT_EQ(name, InstanceChannel::nameFor(documents.path() + QStringLiteral("/.")));
    EXPECT_NE(name, InstanceChannel::nameFor(documents.path() + QStringLiteral("/other")));
    EXPECT_FALSE(InstanceChannel::handToRunning(name, { QStringLiteral("/tmp/a.pcontent") })) << "nobody listens yet";

    InstanceChannel channel;
    ASSERT_TRUE(channel.listen(name));
    QStringList received;
    QObject::connect(&channel, &InstanceChannel::filesReceived, [&](const QStringList &files) { received = files; });
    // A non-ASCII letter, a space and a line break must all survive the trip; a list split at line
    // breaks would arrive as three entries instead of two.
    const QStringList files { QStringLiteral("/home/ayşe/Belgeler/diploma 1.pcontent"),
        QStringLiteral("/tmp/line\nbreak.csv") };
    // The sender waits for the answer, as a second process would, while this loop turns.
    std::atomic<bool> handed = false;
    std::thread sender([&] { handed = InstanceChannel::handToRunning(name, files); });
    const bool arrived = processEventsUntil([&] { return !received.isEmpty(); });
    // The join comes before the assertion: a failed ASSERT returns from the test, and destroying a
    // thread that was not joined ends the whole program.
    sender.join();
    ASSERT_TRUE(arrived);
    EXPECT_EQ(received, files);
    EXPECT_TRUE(handed);
}

TEST(OpenWith, SecondStartHandsTheArchiveToTheOpenWindow)
{
    QTemporaryDir documents;
    const QString archive = QStringLiteral(VEXO_TEST_DATA_DIR "/fixtures/certificate_with_files.pcontent");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), documents.filePath(QStringLiteral("config")));

    QProcess window;
    window.setProcessEnvironment(environment);
    window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    window.start(QStringLiteral(VEXO_CERTIFIER_BINARY), { QStringLiteral("--documents"), documents.path() });
    ASSERT_TRUE(window.waitForStarted());
    const QString name = InstanceChannel::nameFor(documents.path());
    // The empty list is a probe, repeated until the window listens. Without it the second start
    // could come too early and find nobody to take its file.
    ASSERT_TRUE(processEventsUntil([&] { return InstanceChannel::handToRunning(name, {}); }));

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(VEXO_CERTIFIER_BINARY), { QStringLiteral("--documents"), documents.path(), archive });
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(window.state(), QProcess::Running);

    EXPECT_TRUE(storedMetadata(documents.path()).isEmpty()) << "an archive opened is checked, not imported";
    window.terminate();
    window.waitForFinished(10000);
}
