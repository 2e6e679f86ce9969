#include "signing_key_access.h"

#include "await_future.h"

#include "keychain_credential_store.h"
#include "preference_store.h"
#include "signing_key_store.h"

namespace vexo::cli {

std::optional<SigningKey> storedSigningKey()
{
    PreferenceStore prefs;
    KeychainCredentialStore credentials = KeychainCredentialStore::signingKeyEntry();
    SigningKeyStore keys(prefs, credentials);
    const QFuture<std::optional<SigningKey>> loaded = keys.load();
    awaitFuture(loaded);
    return loaded.result();
}

} // namespace vexo::cli
