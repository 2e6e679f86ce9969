#pragma once

#include "credential_store.h"
#include "signing/signing_key.h"

#include <QFuture>

#include <optional>

namespace vexo {

class PreferenceStore;

// The institution's signing key: the private seed (base64) in the system's credential store, its
// own entry beside the node password, never in a file; the public key in the preferences
// ("signing_public_key", PEM), which say whether a key is set up without asking the credential store.
class SigningKeyStore {
public:
    SigningKeyStore(PreferenceStore &prefs, CredentialStore &credentials)
        : m_prefs(prefs)
        , m_credentials(credentials)
    {
    }

    // The public half of the key set up, read from the preferences alone.
    std::optional<PublicKey> publicKey() const;
    // None when no key is set up; fails with VexoError when the credential store cannot give
    // the key the preferences name.
    QFuture<std::optional<SigningKey>> load();
    // The private key first, then the public one; none removes both.
    QFuture<void> save(const std::optional<SigningKey> &key);
    // Saves a new key and puts it on the trusted issuers' list under `label`: the institution
    // trusts its own signature.
    QFuture<void> setUp(const SigningKey &key, const QString &label);

private:
    PreferenceStore &m_prefs;
    CredentialStore &m_credentials;
};

} // namespace vexo
