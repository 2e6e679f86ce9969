/*
 * Fetches the signing key from the settings and credential store, and reads key files from disk.
 */
#include "signing_key_access.h"

#include "await_future.h"

#include "keychain_credential_store.h"
#include "preference_store.h"
#include "signing_key_store.h"
#include "utils/errors.h"

#include <QFile>

namespace vexo::cli {

std::optional<SigningKey> storedSigningKey()
{
    PreferenceStore prefs;
    KeychainCredentialStore credentials = KeychainCredentialStore::signingKeyEntry();
    SigningKeyStore keys(prefs, credentials);
    const QFuture<std::optional<SigningKey>> loaded = keys.load();
    // Waits here because the loading works with the local stores above, which end with this
    // function.
    awaitFuture(loaded);
    return loaded.result();
}

QByteArray readKeyFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VexoError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    // Reads at most 65536 bytes, however long the file is.
    return file.read(64 * 1024);
}

} // namespace vexo::cli
