#pragma once

#include "standards/content_standard.h"
#include "utils/sha256.h"

#include <QStringList>

#include <string>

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

private:
    // The bytes of canonicalJson(validateData(data)), without building the validated object.
    static void writeCanonicalJsonOfData(const Json &data, std::string &json);
};

} // namespace vexo
