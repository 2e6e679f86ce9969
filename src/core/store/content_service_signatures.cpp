/*
 * Decides which issuer signature goes out with an exported content: the kept one while it still
 * matches, none for an import that came unsigned, and a fresh one for a content created here if a
 * key is set. The key is shared state behind its own mutex; it is handed out as a copy, so signing
 * runs after the mutex is released.
 */
#include "store/content_service.h"

#include "store/store_log.h"

namespace vexo {

void ContentService::setSigningKey(std::optional<SigningKey> key)
{
    const std::lock_guard lock(m_keyMutex);
    m_signingKey = std::move(key);
}

std::optional<SigningKey> ContentService::signingKey() const
{
    const std::lock_guard lock(m_keyMutex);
    return m_signingKey;
}

storeSignatures::Provenance ContentService::provenance(const QString &id) const
{
    return storeSignatures::read(storageDir(), id);
}

std::optional<IssuerSignature> ContentService::exportSignature(const PortableContent &content) const
{
    const storeSignatures::Provenance kept = provenance(content.id());
    switch (kept.origin) {
    case storeSignatures::Origin::SignedByIssuer:
        if (kept.signature->matches(content))
            return kept.signature;
        storeLog(
            QStringLiteral("Warning: the issuer's signature of %1 no longer matches it; exported without it")
                .arg(content.id()));
        return std::nullopt;
    case storeSignatures::Origin::ImportedUnsigned:
        return std::nullopt;
    case storeSignatures::Origin::CreatedHere:
        break;
    }
    if (const std::optional<SigningKey> key = signingKey())
        return IssuerSignature::sign(*key, content);
    return std::nullopt;
}

} // namespace vexo
