#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <array>
#include <compare>
#include <variant>

namespace vexo {

// The value of a lower-case hexadecimal digit, -1 for any other character.
constexpr int lowerHexValue(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f')
        return static_cast<int>(c - U'a') + 10;
    return -1;
}

// Where a packed text's lower-case hexadecimal digits break with a hyphen: before the bytes
// whose positions are set in hyphens (bit i: before byte i).
template <std::size_t Bytes, unsigned Hyphens = 0> struct HexLayout {
    static constexpr std::size_t bytes = Bytes;
    static constexpr bool hyphenBefore(std::size_t byte) { return byte < 32 && (Hyphens >> byte & 1u) != 0; }
};
// 64 digits: a SHA-256 digest as the store writes it.
using DigestLayout = HexLayout<32>;
// 8-4-4-4-12 digits: a canonical UUID.
using UuidLayout = HexLayout<16, (1u << 4) | (1u << 6) | (1u << 8) | (1u << 10)>;

// A text that is nearly always the lower-case hexadecimal writing of some bytes, kept as those
// bytes: a store holds one of each per certificate, and its UTF-16 takes four times the room
// once the allocation is counted. Any other text (upper-case digits included) is kept as it is,
// so the text always comes back exactly as it was given.
template <typename Layout> class PackedText {
public:
    using Bytes = std::array<unsigned char, Layout::bytes>;

    PackedText() = default;
    PackedText(const QString &text); // NOLINT(google-explicit-constructor): the same text
    explicit PackedText(const Bytes &bytes)
        : m_value(bytes)
    {
    }

    // Made on every call from the bytes, unless kept as text.
    QString text() const;
    bool isPacked() const { return std::holds_alternative<Bytes>(m_value); }
    // Null when kept as text.
    const Bytes *bytes() const { return std::get_if<Bytes>(&m_value); }
    qsizetype size() const;

    // As the texts compare (by UTF-16 code units), without making them when both are packed.
    friend bool operator==(const PackedText &a, const PackedText &b) { return a.m_value == b.m_value; }
    friend std::strong_ordering operator<=>(const PackedText &a, const PackedText &b)
    {
        if (a.isPacked() && b.isPacked())
            return std::get<Bytes>(a.m_value) <=> std::get<Bytes>(b.m_value);
        return QString::compare(a.text(), b.text()) <=> 0;
    }
    friend size_t qHash(const PackedText &key, size_t seed = 0)
    {
        if (const Bytes *bytes = std::get_if<Bytes>(&key.m_value))
            return qHashBits(bytes->data(), bytes->size(), seed);
        return qHash(std::get<QString>(key.m_value), seed);
    }

private:
    std::variant<QString, Bytes> m_value;
};

extern template class PackedText<DigestLayout>;
extern template class PackedText<UuidLayout>;
using PackedDigest = PackedText<DigestLayout>;
using PackedUuid = PackedText<UuidLayout>;

} // namespace vexo
