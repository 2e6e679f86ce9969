/*
 * Computes SHA-256 digests with OpenSSL and writes them as hexadecimal digits. An object is
 * initialised by its constructor, fed by update and finished by hexDigest, and hexOfFile follows
 * that same path block by block. Data already in memory goes through hexDigits, which starts a
 * kept context afresh on each call.
 */
#include "utils/sha256.h"

#include "utils/errors.h"

#include <QFile>

#include <openssl/evp.h>

#include <array>

namespace vexo {

// Allocation may fail and leave ctx null, so users test it before initialising; freeing null does
// nothing.
struct Sha256::Context {
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(ctx); }
};

namespace {

// Fetched once: EVP_sha256() makes OpenSSL 3 look the implementation up again at every
// initialisation, which cost more than hashing a certificate's canonical JSON.
const EVP_MD *sha256Digest()
{
    // Kept for the life of the process. A failed fetch stays null and is not tried again, so
    // callers test for it.
    static EVP_MD *const digest = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return digest;
}

// Finishes the digest, so ctx must be initialised again before it takes more data.
Sha256::Hex finalHex(EVP_MD_CTX *ctx)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest {};
    unsigned int length = 0;
    EVP_DigestFinal_ex(ctx, digest.data(), &length);
    static constexpr char digits[] = "0123456789abcdef";
    Sha256::Hex hex {};
    // Only the first 32 bytes of the larger buffer are the digest. The high half of a byte comes
    // first: 0xaf gives a, then f.
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        hex[2 * i] = digits[digest[i] >> 4];
        hex[2 * i + 1] = digits[digest[i] & 0x0f];
    }
    return hex;
}

QString toQString(const Sha256::Hex &hex)
{
    return QString::fromLatin1(hex.data(), hex.size());
}

} // namespace

Sha256::Sha256()
    : m_context(std::make_unique<Context>())
{
    if (!m_context->ctx || !sha256Digest() || EVP_DigestInit_ex(m_context->ctx, sha256Digest(), nullptr) != 1)
        throw VexoError(QStringLiteral("SHA-256 is not available"));
}

// Defined here because unique_ptr needs the complete Context to delete it.
Sha256::~Sha256() = default;

void Sha256::update(const void *data, std::size_t size)
{
    EVP_DigestUpdate(m_context->ctx, data, size);
}

QString Sha256::hexDigest()
{
    return toQString(finalHex(m_context->ctx));
}

QString Sha256::hex(QByteArrayView data)
{
    return toQString(hexDigits(std::string_view(data.data(), data.size())));
}

Sha256::Hex Sha256::hexDigits(std::string_view data)
{
    // Making and freeing a context costs about as much as hashing a certificate.
    thread_local const Context reusable;
    // Initialising again discards the previous digest's state, which is what lets one context
    // serve call after call.
    if (!reusable.ctx || !sha256Digest() || EVP_DigestInit_ex(reusable.ctx, sha256Digest(), nullptr) != 1)
        throw VexoError(QStringLiteral("SHA-256 is not available"));
    EVP_DigestUpdate(reusable.ctx, data.data(), data.size());
    return finalHex(reusable.ctx);
}

QString Sha256::hexOfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VexoError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    Sha256 sha;
    // 1 MiB blocks keep memory flat whatever the file size.
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(block.data(), block.size());
        if (n < 0)
            throw VexoError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        if (n == 0)
            break;
        // A read may return less than a block, so only the n bytes read are hashed.
        sha.update(block.constData(), static_cast<std::size_t>(n));
    }
    return sha.hexDigest();
}

} // namespace vexo
