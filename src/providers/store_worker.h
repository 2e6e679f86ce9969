#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QThread>

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace vexo {

class ContentService;

// The one thread on which the store runs. Jobs run one at a time, in the order they were
// handed in, so each store operation completes before the next starts; the window's thread
// only ever waits for a result through the returned future.
class StoreWorker {
public:
    explicit StoreWorker(ContentService &store);
    // Runs every job already handed in, then stops the thread: a change the user made just
    // before closing the window still reaches the disk.
    ~StoreWorker();
    StoreWorker(const StoreWorker &) = delete;
    StoreWorker &operator=(const StoreWorker &) = delete;

    // Runs job(store) on the store thread. The future holds its result, or the exception it threw;
    // it counts as started from the moment the job is queued, as QtConcurrent::run's does, so that
    // result() from another thread waits for a job still in the queue.
    template <typename Job> auto run(Job job) -> QFuture<std::invoke_result_t<Job &, ContentService &>>
    {
        using Result = std::invoke_result_t<Job &, ContentService &>;
        auto promise = std::make_shared<QPromise<Result>>();
        QFuture<Result> future = promise->future();
        promise->start();
        post(task(promise, std::move(job)));
        return future;
    }

    // Runs job(store) on the store thread, then then(future) on context's thread. The
    // continuation is attached before the job can start, so it is always queued: it never runs
    // inside the call, however fast the job is.
    template <typename Job, typename Then> auto run(QObject *context, Job job, Then then)
    {
        using Result = std::invoke_result_t<Job &, ContentService &>;
        auto promise = std::make_shared<QPromise<Result>>();
        auto continued = promise->future().then(context, std::move(then));
        promise->start();
        post(task(promise, std::move(job)));
        return continued;
    }

private:
    template <typename Result, typename Job>
    std::function<void()> task(std::shared_ptr<QPromise<Result>> promise, Job job)
    {
        return [promise, job = std::move(job), store = &m_store]() mutable {
            try {
                if constexpr (std::is_void_v<Result>)
                    job(*store);
                else
                    promise->addResult(job(*store));
            } catch (...) {
                promise->setException(std::current_exception());
            }
            promise->finish();
        };
    }
    void post(std::function<void()> task);

    ContentService &m_store;
    QThread m_thread;
    QObject m_queue; // lives on m_thread; its event queue keeps the jobs in order
};

} // namespace vexo
