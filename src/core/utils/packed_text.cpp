/*
 * Packs lower-case hexadecimal text into bytes and writes it out again, with hyphens where the
 * layout has them. The constructor packs only a text that text() would reproduce exactly and keeps
 * any other as a QString in the same variant, which size() and text() then consult.
 */
#include "utils/packed_text.h"

namespace vexo {

namespace {

template <typename Layout> constexpr qsizetype textLength()
{
    // Two digits a byte plus the hyphens: 64 for a digest, 32 + 4 = 36 for a UUID.
    qsizetype length = 2 * static_cast<qsizetype>(Layout::bytes);
    for (std::size_t byte = 0; byte < Layout::bytes; ++byte)
        length += Layout::hyphenBefore(byte) ? 1 : 0;
    return length;
}

} // namespace

template <typename Layout> PackedText<Layout>::PackedText(const QString &text)
{
    if (text.size() == textLength<Layout>()) {
        Bytes bytes;
        const char16_t *c = reinterpret_cast<const char16_t *>(text.constData());
        bool packs = false;
        for (std::size_t byte = 0; byte < Layout::bytes; ++byte) {
            // The length test above guarantees that c stays inside the text.
            if (Layout::hyphenBefore(byte) && *c++ != u'-')
                break;
            const int high = lowerHexValue(*c++);
            const int low = lowerHexValue(*c++);
            if (high < 0 || low < 0)
                break;
            bytes[byte] = static_cast<unsigned char>(high << 4 | low);
            // Becomes true only at the last byte, so any earlier break leaves it false and the
            // text is kept as given.
            packs = byte + 1 == Layout::bytes;
        }
        if (packs) {
            m_value = bytes;
            return;
        }
    }
    m_value = text;
}

template <typename Layout> qsizetype PackedText<Layout>::size() const
{
    return isPacked() ? textLength<Layout>() : std::get<QString>(m_value).size();
}

template <typename Layout> QString PackedText<Layout>::text() const
{
    const Bytes *bytes = std::get_if<Bytes>(&m_value);
    if (!bytes)
        return std::get<QString>(m_value);
    static constexpr char16_t digits[] = u"0123456789abcdef";
    QString text(textLength<Layout>(), Qt::Uninitialized);
    char16_t *c = reinterpret_cast<char16_t *>(text.data());
    for (std::size_t byte = 0; byte < Layout::bytes; ++byte) {
        if (Layout::hyphenBefore(byte))
            *c++ = u'-';
        *c++ = digits[(*bytes)[byte] >> 4];
        *c++ = digits[(*bytes)[byte] & 0xf];
    }
    return text;
}

// The header declares these two extern, so their member definitions are generated here.
template class PackedText<DigestLayout>;
template class PackedText<UuidLayout>;

} // namespace vexo
