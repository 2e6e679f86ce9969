#include "store_test_support.h"

#include "utils/uuid.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <chrono>

using namespace vexo;
using namespace vexo::test;

namespace {

// Writers that create (and rewrite) contents are killed with SIGKILL at random moments. The
// next start must find no damaged record, and every creation that returned must be there intact.
TEST(ContentStoreCrash, KilledWritersLeaveNoDamagedRecord)
{
    TempStore store;
    QByteArray scan(192 * 1024, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(scan.data()), scan.size() / 4);
    const QString source = store.source("scan.pdf", scan);

    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE("seed " + std::to_string(seed));
    QRandomGenerator random(seed);

    QStringList completed;
    int rounds = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (; rounds < 100 && std::chrono::steady_clock::now() < deadline; ++rounds) {
        QProcess writer;
        writer.start(QStringLiteral(STORE_CRASH_WRITER), {store.documents(), source});
        ASSERT_TRUE(writer.waitForStarted());
        // Once the writer is in its loop, any moment may be in the middle of a save.
        ASSERT_TRUE(writer.waitForReadyRead(30000));
        QThread::msleep(random.bounded(0, 300));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished());
        for (const QString &line : QString::fromLatin1(writer.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
            ASSERT_TRUE(isCanonicalUuid(line)) << line.toStdString();
            completed << line;
        }
    }

    StoreConsole console;
    ContentService service(store.documents());
    service.initialize();
    EXPECT_FALSE(console.hasStartingWith("Error loading content"));
    EXPECT_FALSE(console.hasStartingWith("Warning"));
    for (const QString &id : completed) {
        const std::optional<StoredContent> stored = service.getContent(id);
        ASSERT_TRUE(stored) << id.toStdString();
        EXPECT_TRUE(service.verifyContent(stored->content, stored->files)) << id.toStdString();
    }
    std::printf("%d writers killed, %lld creations completed, %lld contents loaded\n", rounds,
                static_cast<long long>(completed.size()), static_cast<long long>(service.getAllContents().size()));
}

} // namespace
