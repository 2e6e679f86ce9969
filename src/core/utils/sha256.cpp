#include "utils/sha256.h"

#include "utils/errors.h"

#include <QFile>

#include <openssl/evp.h>

#include <array>

namespace vexo {

struct Sha256::Context {
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(ctx); }
};

namespace {

// Fetched once: EVP_sha256() makes OpenSSL 3 look the implementation up again at every
// initialisation, which cost more than hashing a certificate's canonical JSON.
const EVP_MD *sha256Digest()
{
    static EVP_MD *const digest = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return digest;
}

} // namespace

Sha256::Sha256() : m_context(std::make_unique<Context>())
{
    if (!m_context->ctx || !sha256Digest() || EVP_DigestInit_ex(m_context->ctx, sha256Digest(), nullptr) != 1)
        throw VexoError(QStringLiteral("SHA-256 is not available"));
}

Sha256::~Sha256() = default;

void Sha256::update(const void *data, std::size_t size)
{
    EVP_DigestUpdate(m_context->ctx, data, size);
}

QString Sha256::hexDigest()
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(m_context->ctx, digest.data(), &length);
    static constexpr char digits[] = "0123456789abcdef";
    QString text(static_cast<qsizetype>(length) * 2, Qt::Uninitialized);
    QChar *out = text.data();
    for (unsigned int i = 0; i < length; ++i) {
        *out++ = QLatin1Char(digits[digest[i] >> 4]);
        *out++ = QLatin1Char(digits[digest[i] & 0x0f]);
    }
    return text;
}

QString Sha256::hex(QByteArrayView data)
{
    Sha256 sha;
    sha.update(data);
    return sha.hexDigest();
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
        sha.update(block.constData(), static_cast<std::size_t>(n));
    }
    return sha.hexDigest();
}

} // namespace vexo
