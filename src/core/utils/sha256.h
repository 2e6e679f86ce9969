#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <memory>
#include <string_view>

namespace vexo {

// SHA-256 through OpenSSL's EVP interface; the store hashes every stored file at start-up.
class Sha256 {
public:
    // 64 lowercase hexadecimal digits.
    using Hex = std::array<char, 64>;

    Sha256();
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    void update(const void *data, std::size_t size);
    void update(QByteArrayView data) { update(data.data(), static_cast<std::size_t>(data.size())); }
    // 64 lowercase hexadecimal digits; the object cannot be updated afterwards.
    QString hexDigest();

    static QString hex(QByteArrayView data);
    // The same digits without a QString, through one digest context kept per thread: for
    // the many short texts of certificate hashing.
    static Hex hexDigits(std::string_view data);
    // Streams the file in blocks; throws VexoError when it cannot be read.
    static QString hexOfFile(const QString &path);

private:
    struct Context;
    std::unique_ptr<Context> m_context;
};

} // namespace vexo
