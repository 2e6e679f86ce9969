#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

namespace vexo {

// SHA-256 through OpenSSL's EVP interface; the store hashes every stored file at start-up.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    void update(const void *data, std::size_t size);
    void update(QByteArrayView data) { update(data.data(), static_cast<std::size_t>(data.size())); }
    // 64 lowercase hexadecimal digits; the object cannot be updated afterwards.
    QString hexDigest();

    static QString hex(QByteArrayView data);
    // Streams the file in blocks; throws VexoError when it cannot be read.
    static QString hexOfFile(const QString &path);

private:
    struct Context;
    std::unique_ptr<Context> m_context;
};

} // namespace vexo
