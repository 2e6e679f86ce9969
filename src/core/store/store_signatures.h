#pragma once

#include "signing/issuer_signature.h"

#include <QString>

#include <optional>

// Where the store keeps what it knows of a certificate's issuer, beside its metadata and never in
// it: "signatures/{id}.json" holds the signature entry an imported archive carried (its exact
// bytes), "signatures/{id}.foreign" marks a certificate imported without a valid signature. A
// certificate with neither was created here, and only those are signed with the store's own key.
namespace vexo::storeSignatures {

enum class Origin { CreatedHere, SignedByIssuer, ImportedUnsigned };

struct Provenance {
    Origin origin = Origin::CreatedHere;
    std::optional<IssuerSignature> signature; // SignedByIssuer only
};

// Never throws: a kept signature that cannot be read counts as none, from elsewhere.
Provenance read(const QString &root, const QString &id);
// Records what an import brought, replacing what an earlier version of the certificate left.
void keepImported(const QString &root, const QString &id, const std::optional<IssuerSignature> &signature);

} // namespace vexo::storeSignatures
