// Opening files with the program: a second start hands its files to the window already open on
// the same store and quits once the window has them.
#include "instance_channel.h"
#include "qt_event_loop.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace vexo;
using vexo::testing::processEventsUntil;

namespace {

QStringList storedMetadata(const QString &documents)
{
    return QDir(documents + QStringLiteral("/pcontent/contents"))
        .entryList({ QStringLiteral("*.json") }, QDir::Files);
}

} // namespace

TEST(OpenWith, ChannelCarriesTheListAndOnlyOneListenerPerName)
{
    QTemporaryDir documents;
    const QString name = InstanceChannel::nameFor(documents.path());
    EXPECT_EQ(name, InstanceChannel::nameFor(documents.path() + QStringLiteral("/.")));
    EXPECT_NE(name, InstanceChannel::nameFor(documents.path() + QStringLiteral("/other")));
    EXPECT_FALSE(InstanceChannel::handToRunning(name, { QStringLiteral("/tmp/a.pcontent") }))
        << "nobody listens yet";

    InstanceChannel channel;
    ASSERT_EQ(channel.listen(name), InstanceChannel::Listening::Started);
    InstanceChannel another;
    EXPECT_EQ(another.listen(name), InstanceChannel::Listening::HeldByAnother);
    QStringList received;
    QObject::connect(
        &channel, &InstanceChannel::filesReceived, [&](const QStringList &files) { received = files; });
    const QStringList files { QStringLiteral("/home/ayşe/Belgeler/diploma 1.pcontent"),
        QStringLiteral("/tmp/line\nbreak.csv") };
    // The sender waits for the answer, as a second process would, while this loop turns.
    std::atomic<bool> handed = false;
    std::thread sender([&] { handed = InstanceChannel::handToRunning(name, files); });
    const bool arrived = processEventsUntil([&] { return !received.isEmpty(); });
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
    ASSERT_TRUE(processEventsUntil([&] { return InstanceChannel::handToRunning(name, {}); }));

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(
        QStringLiteral(VEXO_CERTIFIER_BINARY), { QStringLiteral("--documents"), documents.path(), archive });
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(window.state(), QProcess::Running);

    EXPECT_TRUE(storedMetadata(documents.path()).isEmpty()) << "an archive opened is checked, not imported";
    window.terminate();
    window.waitForFinished(10000);
}

// Hundreds of peers that connect and say nothing neither use up the window's descriptors nor
// keep a real second start from handing its file over; each is closed soon after.
TEST(OpenWith, IdleConnectionsDoNotKeepASecondStartOut)
{
    QTemporaryDir documents;
    const QString name = InstanceChannel::nameFor(documents.path());
    InstanceChannel channel;
    ASSERT_EQ(channel.listen(name), InstanceChannel::Listening::Started);
    QStringList received;
    QObject::connect(
        &channel, &InstanceChannel::filesReceived, [&](const QStringList &files) { received = files; });

    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 300; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(name);
    }
    const auto connectedCount = [&] {
        return std::count_if(idle.begin(), idle.end(),
            [](const auto &socket) { return socket->state() == QLocalSocket::ConnectedState; });
    };
    ASSERT_TRUE(processEventsUntil([&] { return connectedCount() <= 16; })) << "at most a few are kept open";

    const QString archive = QStringLiteral(VEXO_TEST_DATA_DIR "/fixtures/certificate_with_files.pcontent");
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), documents.filePath(QStringLiteral("config")));
    second.setProcessEnvironment(environment);
    second.start(
        QStringLiteral(VEXO_CERTIFIER_BINARY), { QStringLiteral("--documents"), documents.path(), archive });
    const bool handedOver = processEventsUntil([&] { return second.state() == QProcess::NotRunning; });
    if (!handedOver)
        second.kill(); // it opened a window of its own
    ASSERT_TRUE(handedOver);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(received, QStringList { archive });

    EXPECT_TRUE(processEventsUntil([&] { return connectedCount() == 0; }, 10000)) << "idle peers are closed";
}

// A socket left by a window that is gone is taken over; one a live server holds never is, even
// when that server does not answer.
TEST(OpenWith, OnlyASocketNobodyListensOnIsTakenOver)
{
    QTemporaryDir documents;
    const QString stale = InstanceChannel::nameFor(documents.filePath(QStringLiteral("stale")));
    const QByteArray stalePath = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + stale);
    {
        // What a killed window leaves: the socket file, bound once, with nobody listening on it.
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        ASSERT_LT(std::size_t(stalePath.size()), sizeof(address.sun_path));
        std::memcpy(address.sun_path, stalePath.constData(), std::size_t(stalePath.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
        ::close(fd);
    }
    ASSERT_TRUE(QFileInfo::exists(QFile::decodeName(stalePath)));
    EXPECT_FALSE(InstanceChannel::isTaken(stale));
    InstanceChannel takesOver;
    EXPECT_EQ(takesOver.listen(stale), InstanceChannel::Listening::Started);
    EXPECT_TRUE(InstanceChannel::isTaken(stale));

    const QString live = InstanceChannel::nameFor(documents.filePath(QStringLiteral("live")));
    QLocalServer silent; // accepts connections and never reads them, like a window that hangs
    ASSERT_TRUE(silent.listen(live));
    InstanceChannel second;
    EXPECT_EQ(second.listen(live), InstanceChannel::Listening::HeldByAnother);
    EXPECT_TRUE(InstanceChannel::isTaken(live));
    QLocalSocket probe;
    probe.connectToServer(live);
    EXPECT_TRUE(processEventsUntil([&] { return silent.hasPendingConnections(); }, 5000))
        << "the live server still has its socket";
}
