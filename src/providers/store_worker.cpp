#include "store_worker.h"

#include <QCoreApplication>

namespace vexo {

StoreWorker::StoreWorker(ContentService &store)
    : m_store(store)
{
    m_thread.setObjectName(QStringLiteral("vexo-store"));
    m_queue.moveToThread(&m_thread);
    m_thread.start();
}

StoreWorker::~StoreWorker()
{
    if (QCoreApplication::instance()) {
        // Queued behind the jobs already posted, so they all run before the thread ends.
        post([thread = &m_thread] { thread->quit(); });
    } else {
        // Once the application is gone nothing queued is delivered any more: stop at once.
        m_thread.quit();
    }
    m_thread.wait();
}

void StoreWorker::post(std::function<void()> task)
{
    QMetaObject::invokeMethod(&m_queue, std::move(task), Qt::QueuedConnection);
}

} // namespace vexo
