#include "store_worker.h"

namespace vexo {

StoreWorker::StoreWorker(ContentService &store) : m_store(store)
{
    m_thread.setObjectName(QStringLiteral("vexo-store"));
    m_queue.moveToThread(&m_thread);
    m_thread.start();
}

StoreWorker::~StoreWorker()
{
    // Queued behind the jobs already posted, so they all run before the thread ends.
    post([thread = &m_thread] { thread->quit(); });
    m_thread.wait();
}

void StoreWorker::post(std::function<void()> task)
{
    QMetaObject::invokeMethod(&m_queue, std::move(task), Qt::QueuedConnection);
}

} // namespace vexo
