#pragma once

#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>

namespace vexo::cli {

// Turns the event loop (sockets, credential store) until the future has finished, then rethrows
// its failure if it has one.
template <typename T> void awaitFuture(const QFuture<T> &future)
{
    if (!future.isFinished()) {
        QEventLoop loop;
        QFutureWatcher<T> watcher;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        loop.exec();
    }
    QFuture<T>(future).waitForFinished();
}

} // namespace vexo::cli
