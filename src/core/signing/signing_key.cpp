#include "signing/signing_key.h"

#include "utils/errors.h"
#include "utils/sha256.h"

#include <QRegularExpression>

#include <openssl/evp.h>
#include <openssl/pem.h>

namespace vexo {

namespace {

constexpr qsizetype kKeyBytes = 32;
constexpr qsizetype kSignatureBytes = 64;

using PkeyPointer = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using BioPointer = std::unique_ptr<BIO, decltype(&BIO_free)>;
using DigestPointer = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

PkeyPointer wrap(EVP_PKEY *key)
{
    return { key, &EVP_PKEY_free };
}

BioPointer readBio(const QByteArray &bytes)
{
    return { BIO_new_mem_buf(bytes.constData(), static_cast<int>(bytes.size())), &BIO_free };
}

BioPointer writeBio()
{
    return { BIO_new(BIO_s_mem()), &BIO_free };
}

QByteArray bioBytes(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, static_cast<qsizetype>(size));
}

QByteArray rawPublicOf(EVP_PKEY *key)
{
    QByteArray raw(kKeyBytes, Qt::Uninitialized);
    std::size_t size = static_cast<std::size_t>(raw.size());
    if (EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char *>(raw.data()), &size) != 1
        || size != kKeyBytes)
        throw VexoError(QStringLiteral("The signing key cannot be read"));
    return raw;
}

PkeyPointer publicPkey(const QByteArray &raw)
{
    PkeyPointer key = wrap(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(raw.constData()), kKeyBytes));
    if (!key)
        throw VexoError(QStringLiteral("Not an Ed25519 public key"));
    return key;
}

} // namespace

struct SigningKey::Key {
    PkeyPointer pkey { nullptr, &EVP_PKEY_free };
};

PublicKey::PublicKey(QByteArray raw)
    : m_raw(std::move(raw))
{
    if (m_raw.size() != kKeyBytes)
        throw VexoError(
            QStringLiteral("Not an Ed25519 public key: it must hold 32 bytes, not %1").arg(m_raw.size()));
}

QString PublicKey::fingerprint() const
{
    const QString digits = Sha256::hex(m_raw).left(20).toUpper();
    QStringList groups;
    for (qsizetype at = 0; at < digits.size(); at += 4)
        groups << digits.mid(at, 4);
    return groups.join(QLatin1Char(' '));
}

QByteArray PublicKey::toPem() const
{
    const PkeyPointer key = publicPkey(m_raw);
    const BioPointer out = writeBio();
    if (PEM_write_bio_PUBKEY(out.get(), key.get()) != 1)
        throw VexoError(QStringLiteral("The public key cannot be written"));
    return bioBytes(out.get());
}

PublicKey PublicKey::fromPem(const QByteArray &pem)
{
    const BioPointer in = readBio(pem);
    const PkeyPointer key = wrap(PEM_read_bio_PUBKEY(in.get(), nullptr, nullptr, nullptr));
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
        throw VexoError(QStringLiteral("The file does not hold an Ed25519 public key in PEM form"));
    return PublicKey(rawPublicOf(key.get()));
}

bool PublicKey::verify(const QByteArray &message, const QByteArray &signature) const
{
    if (signature.size() != kSignatureBytes)
        return false;
    const PkeyPointer key = publicPkey(m_raw);
    const DigestPointer context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    return context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1
        && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
               static_cast<std::size_t>(signature.size()),
               reinterpret_cast<const unsigned char *>(message.constData()),
               static_cast<std::size_t>(message.size()))
        == 1;
}

QString normalizedFingerprint(const QString &text)
{
    QString digits = text.toUpper();
    digits.remove(QRegularExpression(QStringLiteral("[\\s:-]")));
    static const QRegularExpression hex(QStringLiteral("^[0-9A-F]{20}$"));
    if (!hex.match(digits).hasMatch())
        return {};
    QStringList groups;
    for (qsizetype at = 0; at < digits.size(); at += 4)
        groups << digits.mid(at, 4);
    return groups.join(QLatin1Char(' '));
}

SigningKey::SigningKey(std::shared_ptr<Key> key)
    : m_key(std::move(key))
    , m_public(rawPublicOf(m_key->pkey.get()))
{
}
SigningKey::SigningKey(const SigningKey &other) = default;
SigningKey &SigningKey::operator=(const SigningKey &other) = default;
SigningKey::~SigningKey() = default;

SigningKey SigningKey::generate()
{
    EVP_PKEY *pkey = nullptr;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
    if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &pkey) != 1)
        throw VexoError(QStringLiteral("A signing key cannot be created"));
    auto key = std::make_shared<Key>();
    key->pkey = wrap(pkey);
    return SigningKey(std::move(key));
}

SigningKey SigningKey::fromRawPrivate(const QByteArray &raw)
{
    if (raw.size() != kKeyBytes)
        throw VexoError(QStringLiteral("The stored signing key is damaged"));
    auto key = std::make_shared<Key>();
    key->pkey = wrap(EVP_PKEY_new_raw_private_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(raw.constData()), kKeyBytes));
    if (!key->pkey)
        throw VexoError(QStringLiteral("The stored signing key is damaged"));
    return SigningKey(std::move(key));
}

SigningKey SigningKey::fromEncryptedPem(const QByteArray &pem, const QString &passphrase)
{
    if (!pem.contains("-----BEGIN ENCRYPTED PRIVATE KEY-----"))
        throw VexoError(QStringLiteral("The file is not a passphrase-protected key file"));
    QByteArray secret = passphrase.toUtf8();
    const BioPointer in = readBio(pem);
    auto key = std::make_shared<Key>();
    key->pkey = wrap(PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, secret.data()));
    secret.fill('\0');
    if (!key->pkey)
        throw VexoError(QStringLiteral("The passphrase is wrong, or the key file is damaged"));
    if (EVP_PKEY_get_id(key->pkey.get()) != EVP_PKEY_ED25519)
        throw VexoError(QStringLiteral("The key file does not hold an Ed25519 signing key"));
    return SigningKey(std::move(key));
}

QByteArray SigningKey::rawPrivate() const
{
    QByteArray raw(kKeyBytes, Qt::Uninitialized);
    std::size_t size = static_cast<std::size_t>(raw.size());
    if (EVP_PKEY_get_raw_private_key(m_key->pkey.get(), reinterpret_cast<unsigned char *>(raw.data()), &size)
        != 1)
        throw VexoError(QStringLiteral("The signing key cannot be read"));
    return raw;
}

QByteArray SigningKey::toEncryptedPem(const QString &passphrase) const
{
    if (passphrase.isEmpty())
        throw VexoError(QStringLiteral("A key file needs a passphrase"));
    QByteArray secret = passphrase.toUtf8();
    const BioPointer out = writeBio();
    const int written = PEM_write_bio_PKCS8PrivateKey(out.get(), m_key->pkey.get(), EVP_aes_256_cbc(),
        secret.data(), static_cast<int>(secret.size()), nullptr, nullptr);
    secret.fill('\0');
    if (written != 1)
        throw VexoError(QStringLiteral("The key file cannot be written"));
    return bioBytes(out.get());
}

QByteArray SigningKey::sign(const QByteArray &message) const
{
    const DigestPointer context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    QByteArray signature(kSignatureBytes, Qt::Uninitialized);
    std::size_t size = static_cast<std::size_t>(signature.size());
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, m_key->pkey.get()) != 1
        || EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &size,
               reinterpret_cast<const unsigned char *>(message.constData()),
               static_cast<std::size_t>(message.size()))
            != 1)
        throw VexoError(QStringLiteral("The certificate cannot be signed"));
    return signature;
}

} // namespace vexo
