#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace vexo {

// An Ed25519 public key: 32 raw bytes.
class PublicKey {
public:
    // Throws VexoError unless `raw` holds 32 bytes.
    explicit PublicKey(QByteArray raw);

    const QByteArray &raw() const { return m_raw; }
    // The first 80 bits of the SHA-256 of the raw key, as five groups of four upper-case hex
    // digits: short enough to read out over the phone, long enough that no one can forge one.
    QString fingerprint() const;
    // "-----BEGIN PUBLIC KEY-----" (SubjectPublicKeyInfo), as `openssl pkey -pubin` reads it.
    QByteArray toPem() const;
    // Throws VexoError when the text is not an Ed25519 public key.
    static PublicKey fromPem(const QByteArray &pem);

    bool verify(const QByteArray &message, const QByteArray &signature) const;

    friend bool operator==(const PublicKey &, const PublicKey &) = default;

private:
    QByteArray m_raw;
};

// The fingerprint typed or pasted by someone (any case, any blanks or dashes) in the form
// fingerprint() writes; empty when it does not hold 20 hex digits.
QString normalizedFingerprint(const QString &text);

// An institution's Ed25519 key pair. Held in memory only: the private half is stored in the
// system's credential store (rawPrivate() in base64) or written as an encrypted PKCS#8 file.
class SigningKey {
public:
    static SigningKey generate();
    // Throws VexoError unless `raw` holds the 32-byte private seed.
    static SigningKey fromRawPrivate(const QByteArray &raw);
    // Throws VexoError with a message for the user when the passphrase is wrong or the text is
    // not an encrypted Ed25519 key.
    static SigningKey fromEncryptedPem(const QByteArray &pem, const QString &passphrase);

    SigningKey(const SigningKey &other);
    SigningKey &operator=(const SigningKey &other);
    ~SigningKey();

    QByteArray rawPrivate() const;
    const PublicKey &publicKey() const { return m_public; }
    // "-----BEGIN ENCRYPTED PRIVATE KEY-----": PKCS#8 under AES-256-CBC with a key derived from
    // the passphrase by PBKDF2. Throws VexoError for an empty passphrase.
    QByteArray toEncryptedPem(const QString &passphrase) const;
    QByteArray sign(const QByteArray &message) const;

private:
    struct Key;
    SigningKey(std::shared_ptr<Key> key);

    std::shared_ptr<Key> m_key;
    PublicKey m_public;
};

} // namespace vexo
