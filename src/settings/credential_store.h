#pragma once

#include <QFuture>
#include <QString>

namespace vexo {

// The platform's store of secrets, holding the one entry of the node password. Both operations
// finish later, on the caller's thread, and fail with VexoError.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // The stored password, or "" when there is none.
    virtual QFuture<QString> readPassword() = 0;
    // Stores the password; "" removes the entry, and succeeds where there is no store at all.
    virtual QFuture<void> writePassword(const QString &password) = 0;
};

} // namespace vexo
