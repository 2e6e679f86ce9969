/*
 * Keeps one secret in the system's credential store through QtKeychain jobs, each of which reports
 * its end by a signal that is turned into a QFuture. A call creates a promise, starts a job and
 * returns the future at once; the job's handler later fills the promise with a result or a
 * VexoError. The handlers hold the promise and the subject themselves and nothing of the store
 * object, so the object may be gone before its job ends.
 */
#include "keychain_credential_store.h"

#include "settings_logging.h"
#include "utils/errors.h"

#include <QPromise>

#include <qt6keychain/keychain.h>

#include <memory>

namespace vexo {

namespace {

// Runs a keychain job and hands its outcome to finish() on this thread. The job deletes itself.
template <typename Job, typename Finish> void runJob(Job *job, const QString &key, Finish finish)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false); // a password never lands in a plain file
    job->setKey(key);
    // Connected before start(), so the end of the job cannot be missed. The job is still alive
    // while finish() reads its error and data.
    QObject::connect(job, &QKeychain::Job::finished, job, [job, finish] { finish(*job); });
    job->start();
}

// Wrapped as an exception_ptr because the failure happens in a handler: the promise carries it to
// whoever asks the future for its result.
std::exception_ptr storeError(const QString &what, const QKeychain::Job &job)
{
    return std::make_exception_ptr(
        VexoError(QStringLiteral("%1: the system's credential store is not available or refused it (%2)")
                      .arg(what, job.errorString())));
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service, QString key, QString subject)
    : m_service(std::move(service))
    , m_key(std::move(key))
    , m_subject(std::move(subject))
{
}

QFuture<QString> KeychainCredentialStore::readPassword()
{
    // Shared because QPromise can only be moved, while the handler has to be copyable; the
    // handler's copy keeps the promise alive until the job ends.
    auto promise = std::make_shared<QPromise<QString>>();
    promise->start();
    runJob(new QKeychain::ReadPasswordJob(m_service), m_key,
        [promise, subject = m_subject](const QKeychain::ReadPasswordJob &job) {
            // A missing entry is a normal answer, the empty password; other errors fail the
            // future.
            if (job.error() == QKeychain::NoError)
                promise->addResult(job.textData());
            else if (job.error() == QKeychain::EntryNotFound)
                promise->addResult(QString());
            else
                promise->setException(storeError(QStringLiteral("%1 cannot be read").arg(subject), job));
            // Needed after an exception too, since setting one does not end the future.
            promise->finish();
        });
    return promise->future();
}

QFuture<void> KeychainCredentialStore::writePassword(const QString &password)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    if (password.isEmpty()) {
        // Settings without a password must save on a system without a credential store too.
        runJob(new QKeychain::DeletePasswordJob(m_service), m_key,
            [promise, subject = m_subject](const QKeychain::Job &job) {
                // A failed removal is only logged, so the future succeeds in this branch whatever
                // the job says.
                if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
                    qCWarning(lcSettings).noquote()
                        << QStringLiteral("Warning: Could not remove %1 from the credential store: %2")
                               .arg(subject.toLower(), job.errorString());
                promise->finish();
            });
    } else {
        auto *job = new QKeychain::WritePasswordJob(m_service);
        job->setTextData(password);
        runJob(job, m_key, [promise, subject = m_subject](const QKeychain::Job &job) {
            if (job.error() != QKeychain::NoError)
                promise->setException(storeError(QStringLiteral("%1 cannot be saved").arg(subject), job));
            promise->finish();
        });
    }
    return promise->future();
}

} // namespace vexo
