#include "signing_key_store.h"

#include "preference_store.h"
#include "trusted_issuer_list.h"
#include "utils/errors.h"

namespace vexo {

namespace {
const QString kPublicKey = QStringLiteral("signing_public_key");
}

std::optional<PublicKey> SigningKeyStore::publicKey() const
{
    const QString pem = m_prefs.value(kPublicKey).value_or(QString());
    if (pem.isEmpty())
        return std::nullopt;
    try {
        return PublicKey::fromPem(pem.toLatin1());
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QFuture<std::optional<SigningKey>> SigningKeyStore::load()
{
    const std::optional<PublicKey> expected = publicKey();
    if (!expected)
        return QtFuture::makeReadyFuture(std::optional<SigningKey>());
    return m_credentials.readPassword().then([expected](const QString &text) -> std::optional<SigningKey> {
        if (text.isEmpty())
            throw VexoError(QStringLiteral("The signing key %1 is not in the system's credential store")
                                .arg(expected->fingerprint()));
        SigningKey key = SigningKey::fromRawPrivate(QByteArray::fromBase64(text.toLatin1()));
        if (!(key.publicKey() == *expected))
            throw VexoError(QStringLiteral("The credential store holds another signing key than %1")
                                .arg(expected->fingerprint()));
        return key;
    });
}

QFuture<void> SigningKeyStore::save(const std::optional<SigningKey> &key)
{
    const QString pem = key ? QString::fromLatin1(key->publicKey().toPem()) : QString();
    return m_credentials.writePassword(key ? QString::fromLatin1(key->rawPrivate().toBase64()) : QString())
        .then([this, pem] { m_prefs.setValue(kPublicKey, pem); });
}

QFuture<void> SigningKeyStore::setUp(const SigningKey &key, const QString &label)
{
    return save(key).then([this, fingerprint = key.publicKey().fingerprint(), label] {
        TrustedIssuerList::save(
            m_prefs, TrustedIssuerList(m_prefs).load().with({ fingerprint, label.trimmed() }));
    });
}

} // namespace vexo
