#include "signing_key_store.h"

namespace vexo {

QFuture<std::optional<SigningKey>> SigningKeyStore::load()
{
    return m_credentials.readPassword().then([](const QString &text) -> std::optional<SigningKey> {
        if (text.isEmpty())
            return std::nullopt;
        return SigningKey::fromRawPrivate(QByteArray::fromBase64(text.toLatin1()));
    });
}

QFuture<void> SigningKeyStore::save(const std::optional<SigningKey> &key)
{
    return m_credentials.writePassword(key ? QString::fromLatin1(key->rawPrivate().toBase64()) : QString());
}

} // namespace vexo
