#pragma once

// A credential store in memory that behaves like the system's: answers arrive later through the
// event loop, and it can play a system where no store is available.

#include "credential_store.h"
#include "utils/errors.h"

#include <QPromise>
#include <QTimer>

#include <memory>
#include <optional>

namespace vexo::testing {

class FakeCredentialStore : public CredentialStore {
public:
    std::optional<QString> entry; // the stored password
    bool available = true;
    int readDelayMs = 0;
    int writes = 0;

    QFuture<QString> readPassword() override
    {
        return later<QString>(readDelayMs, [this](QPromise<QString> &promise) {
            if (!available)
                throw VexoError(QStringLiteral("The node password cannot be read: no store"));
            promise.addResult(entry.value_or(QString()));
        });
    }

    QFuture<void> writePassword(const QString &password) override
    {
        ++writes;
        return later<void>(0, [this, password](QPromise<void> &) {
            if (password.isEmpty()) {
                entry.reset();
                return;
            }
            if (!available)
                throw VexoError(QStringLiteral("The node password cannot be saved: no store"));
            entry = password;
        });
    }

private:
    template <typename T, typename Work> static QFuture<T> later(int delayMs, Work work)
    {
        auto promise = std::make_shared<QPromise<T>>();
        promise->start();
        QTimer::singleShot(delayMs, [promise, work] {
            try {
                work(*promise);
            } catch (...) {
                promise->setException(std::current_exception());
            }
            promise->finish();
        });
        return promise->future();
    }
};

} // namespace vexo::testing
