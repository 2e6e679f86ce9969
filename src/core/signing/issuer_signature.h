#pragma once

#include "signing/signing_key.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace vexo {

class PortableContent;

// An issuer's signature over a certificate's signed form, as the "signature.json" entry of an
// archive carries it and the store keeps it ("signatures/{id}.json"):
//   {"format":"vexo-issuer-signature/1","algorithm":"Ed25519","fingerprint":"…",
//    "publicKey":"-----BEGIN PUBLIC KEY-----…","signature":"<base64 of 64 bytes>"}
// Immutable; its text is kept exactly as read, so a certificate travels with the issuer's bytes.
class IssuerSignature {
public:
    static IssuerSignature sign(const SigningKey &key, const PortableContent &content);
    // Throws VexoError naming what is wrong with the entry.
    static IssuerSignature fromText(const QByteArray &text);

    const QByteArray &text() const { return m_text; }
    const PublicKey &publicKey() const { return m_publicKey; }
    QString fingerprint() const { return m_publicKey.fingerprint(); }
    // The signature is the issuer's over exactly this certificate and these files.
    bool matches(const PortableContent &content) const;

private:
    IssuerSignature(QByteArray text, PublicKey publicKey, QByteArray signature);

    QByteArray m_text;
    PublicKey m_publicKey;
    QByteArray m_signature;
};

// The name of the entry in an archive.
inline QString signatureEntryName()
{
    return QStringLiteral("signature.json");
}

} // namespace vexo
