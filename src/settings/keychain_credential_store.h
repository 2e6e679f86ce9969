#pragma once

#include "credential_store.h"

namespace vexo {

// The node password in the system's credential store (Secret Service or KWallet on Linux, the
// native keychain elsewhere), never in a file: where no store is available, a password cannot be saved.
class KeychainCredentialStore : public CredentialStore {
public:
    // The entry of the institution's signing key.
    static KeychainCredentialStore signingKeyEntry()
    {
        return KeychainCredentialStore(QStringLiteral("VexoCertifier"), QStringLiteral("signing_key"),
            QStringLiteral("The signing key"));
    }

    explicit KeychainCredentialStore(QString service = QStringLiteral("VexoCertifier"),
        QString key = QStringLiteral("node_password"), QString subject = QStringLiteral("The node password"));

    QFuture<QString> readPassword() override;
    QFuture<void> writePassword(const QString &password) override;

private:
    QString m_service;
    QString m_key;
    QString m_subject; // what the entry holds, for its error messages
};

} // namespace vexo
