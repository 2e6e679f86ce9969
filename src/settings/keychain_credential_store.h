#pragma once

#include "credential_store.h"

namespace vexo {

// The node password in the system's credential store (Secret Service or KWallet on Linux, the
// native keychain elsewhere), never in a file: where no store is available, a password cannot be saved.
class KeychainCredentialStore : public CredentialStore {
public:
    explicit KeychainCredentialStore(
        QString service = QStringLiteral("VexoCertifier"), QString key = QStringLiteral("node_password"));

    QFuture<QString> readPassword() override;
    QFuture<void> writePassword(const QString &password) override;

private:
    QString m_service;
    QString m_key;
};

} // namespace vexo
