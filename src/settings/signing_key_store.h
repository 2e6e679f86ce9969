#pragma once

#include "credential_store.h"
#include "signing/signing_key.h"

#include <QFuture>

#include <optional>

namespace vexo {

// The institution's signing key in the system's credential store (its own entry, beside the
// node password), never in a file: the private seed in base64.
class SigningKeyStore {
public:
    explicit SigningKeyStore(CredentialStore &credentials) : m_credentials(credentials) {}

    // None when no key is set up; fails with VexoError when the store cannot be read.
    QFuture<std::optional<SigningKey>> load();
    // None removes the key.
    QFuture<void> save(const std::optional<SigningKey> &key);

private:
    CredentialStore &m_credentials;
};

} // namespace vexo
