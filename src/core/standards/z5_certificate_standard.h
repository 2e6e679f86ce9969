#pragma once

#include "standards/content_standard.h"
#include "utils/sha256.h"

#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// "Z5-CERT-HASH": SHA-256 of the canonical JSON of the nine hash fields.
class Z5CertificateStandard final : public ContentStandard {
public:
    static inline const QString standardName = QStringLiteral("Z5-CERT-HASH");

    QString name() const override { return standardName; }
    // The six certificate types the standard accepts, in the order its error message lists them.
    static QStringList certificateTypeNames();
    Json validateData(const Json &data) const override;
    // The required members of data that are null. validateData() accepts them (a stored or
    // imported certificate may hold one: the text form of null is "null"); a new one must not.
    static QStringList nullRequiredFields(const Json &data);
    QString computeHash(const Json &data) const override;

    // The exact bytes that computeHash hashes (UTF-8, compact, canonical field order).
    static std::string canonicalJson(const Json &validatedData);

    // computeHash together with the canonical JSON it hashed, for callers that show both.
    struct CanonicalHash {
        std::string canonical;
        QString hash;
    };
    CanonicalHash computeCanonicalHash(const Json &data) const;

    // validateData and computeCanonicalHash in one pass, for hashing many certificates: the
    // canonical JSON is written straight from data into canonical (its buffer reused from call
    // to call) and the hash comes back as plain digits. Throws as validateData does.
    Sha256::Hex hashData(const Json &data, std::string &canonical) const;
    // hashData read straight from the JSON text of the data, for many lines of input: no Json
    // value is built. nullopt where only parseJson can tell what the text holds, or while the
    // standard traces its steps: hashData(parseJson(json)) then gives the answer or the error.
    // Throws as hashData does for an object that breaks the rules.
    std::optional<Sha256::Hex> hashDataText(std::string_view json, std::string &canonical) const;
};

} // namespace vexo
