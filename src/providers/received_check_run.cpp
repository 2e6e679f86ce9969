#include "received_check_run.h"

#include "received_file.h"
#include "store/content_service.h"
#include "utils/errors.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QTimer>

namespace vexo {

namespace {

// How soon a lookup in progress notices a Cancel.
constexpr std::chrono::milliseconds cancelPoll { 50 };

ReceivedCertificate problemRow(const QString &path, const QString &problem)
{
    ReceivedCertificate row;
    row.file = path;
    row.problem = problem;
    return row;
}

// The files to check, each path on its own so that one missing path spoils none of the others.
struct Listed {
    QString path;
    QString problem; // the path gives no file to check
};

QList<Listed> listFiles(const QStringList &paths)
{
    QList<Listed> listed;
    for (const QString &path : paths) {
        try {
            const QStringList files = receivedFiles({ path });
            if (files.isEmpty())
                listed.append({ path,
                    QCoreApplication::translate("ArchiveCheckProvider",
                        "No certificate archives, PDFs or images were found in this folder") });
            for (const QString &file : files)
                listed.append({ file, {} });
        } catch (const std::exception &error) {
            listed.append({ path, errorMessage(error) });
        }
    }
    return listed;
}

// Turns this thread's event loop, where the lookup's connections live, until the nodes have
// answered or the check is cancelled.
ChainQuorum awaitAnswers(
    ChainLookup &lookup, const QFuture<ChainQuorum> &answers, const std::atomic_bool &cancelled)
{
    if (!answers.isFinished()) {
        QEventLoop loop;
        QFutureWatcher<ChainQuorum> watcher;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (cancelled)
                lookup.cancel();
        });
        watcher.setFuture(answers);
        poll.start(cancelPoll);
        loop.exec();
    }
    QFuture<ChainQuorum>(answers).waitForFinished();
    return answers.isCanceled() || answers.resultCount() == 0 ? ChainQuorum {} : answers.result();
}

} // namespace

void checkReceivedFiles(QPromise<QList<ReceivedCertificate>> &promise, const ReceivedCheckInputs &inputs,
    const std::atomic_bool &cancelled)
{
    const QList<Listed> files = listFiles(inputs.paths);
    promise.setProgressRange(0, static_cast<int>(files.size()));

    // Only the standards registry of a store is used; no store folder is opened.
    const ContentService standards { QString() };
    ChainLookup lookup;
    lookup.setConnectTimeout(inputs.connectTimeout);
    lookup.setReplyTimeout(inputs.replyTimeout);
    if (inputs.followCertificates)
        inputs.followCertificates(lookup);
    // A node's certificate taken on first use holds for the rest of the run, as it does for the
    // checks after it once the settings keep it.
    QList<NodeTarget> nodes = inputs.nodes;
    QObject::connect(
        &lookup, &ChainLookup::certificatePinned, &lookup, [&nodes](const QString &node, const QString &pin) {
            for (NodeTarget &target : nodes) {
                if (ElectrumService::nodeAddress(target.host, target.port) == node)
                    target.pinnedCertificate = pin;
            }
        });
    ChainQuestion chain;
    if (!nodes.isEmpty())
        chain = [&](const QString &contentHash) {
            return awaitAnswers(lookup, lookup.lookUp(nodes, contentHash), cancelled);
        };

    for (qsizetype done = 0; done < files.size() && !cancelled; ++done) {
        const Listed &file = files.at(done);
        QList<ReceivedCertificate> rows;
        if (file.problem.isEmpty())
            rows = checkReceivedFile(
                standards, readReceivedFile(file.path), chain, inputs.inStore, inputs.trusted);
        else
            rows = { problemRow(file.path, file.problem) };
        if (cancelled)
            break;
        promise.addResult(rows);
        promise.setProgressValue(static_cast<int>(done + 1));
    }
}

} // namespace vexo
