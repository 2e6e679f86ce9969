#include "content_search_index.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cstring>

namespace vexo {

namespace {

void appendField(std::string &text, const QString &field)
{
    text += searchFold(field).toStdString();
    text += '\0';
}

// glibc's memmem is several times faster here than a portable Boyer-Moore-Horspool.
const char *findBytes(const char *haystack, std::size_t size, std::string_view needle)
{
    return static_cast<const char *>(memmem(haystack, size, needle.data(), needle.size()));
}

// The bytes of digests are evenly spread, so that the first byte of a needle is as rare as any: a
// memchr for it, then a comparison, outruns memmem, which can barely skip with a needle of a few
// bytes.
const char *findDigestBytes(const char *haystack, std::size_t size, std::string_view needle)
{
    const char *const end = haystack + size;
    for (const char *at = haystack; static_cast<std::size_t>(end - at) >= needle.size(); ++at) {
        at = static_cast<const char *>(
            memchr(at, needle.front(), static_cast<std::size_t>(end - at) - needle.size() + 1));
        if (!at)
            return nullptr;
        if (std::memcmp(at + 1, needle.data() + 1, needle.size() - 1) == 0)
            return at;
    }
    return nullptr;
}

constexpr auto none = std::pair<std::size_t, std::size_t>(std::string_view::npos, 0);

bool isHexDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return lowerHexValue(c) >= 0; });
}

// Hexadecimal digits as they lie in bytes of two digits each, when the first digit is the high
// half of a byte or the low one: whole bytes, and a half byte at either end.
struct DigitsInBytes {
    int lead = -1; // the low half of the first byte, when the digits start there
    std::string whole;
    int trail = -1; // the high half of the last byte, when a digit is left over

    DigitsInBytes(std::string_view digits, bool fromLowHalf)
    {
        if (fromLowHalf) {
            lead = lowerHexValue(digits.front());
            digits.remove_prefix(1);
        }
        for (; digits.size() >= 2; digits.remove_prefix(2))
            whole += static_cast<char>(lowerHexValue(digits[0]) << 4 | lowerHexValue(digits[1]));
        if (!digits.empty())
            trail = lowerHexValue(digits.front());
    }

    std::size_t span() const { return (lead >= 0 ? 1 : 0) + whole.size() + (trail >= 0 ? 1 : 0); }

    bool halvesFit(const unsigned char *at) const
    {
        return (lead < 0 || (at[0] & 0xf) == lead) && (trail < 0 || at[span() - 1] >> 4 == trail);
    }

    std::pair<std::size_t, std::size_t> find(std::string_view bytes, std::size_t from) const
    {
        const std::size_t length = span();
        const std::size_t before = lead >= 0 ? 1 : 0;
        while (from + length <= bytes.size()) {
            // With one or two digits there is no whole byte to look for: every byte is a place to try.
            std::size_t at = from;
            if (!whole.empty()) {
                const char *hit
                    = findDigestBytes(bytes.data() + from + before, bytes.size() - from - before, whole);
                if (!hit)
                    break;
                at = static_cast<std::size_t>(hit - bytes.data()) - before;
                if (at + length > bytes.size())
                    break;
            }
            if (halvesFit(reinterpret_cast<const unsigned char *>(bytes.data()) + at))
                return { at, length };
            from = at + 1;
        }
        return none;
    }
};

} // namespace

ContentSearchIndex::Entry ContentSearchIndex::makeEntry(const SearchableTexts &texts)
{
    Entry entry;
    for (const QString &word : texts.words)
        appendField(entry.text, word);
    const QString hash = texts.contentHash.toLower();
    const PackedDigest digest(hash);
    if (digest.bytes())
        entry.hash = *digest.bytes();
    else
        appendField(entry.text, hash);
    return entry;
}

void ContentSearchIndex::reserve(std::size_t contents)
{
    m_slots.reserve(contents);
    m_segmentOf.reserve(contents);
    m_text.ends.reserve(contents);
    m_hashes.ends.reserve(contents);
}

void ContentSearchIndex::appendSegment(const Entry &entry, qsizetype slot)
{
    m_text.append(entry.text);
    m_hashes.append(entry.hash
            ? std::string_view(reinterpret_cast<const char *>(entry.hash->data()), entry.hash->size())
            : std::string_view());
    m_slots.push_back(static_cast<std::int32_t>(slot));
}

void ContentSearchIndex::append(const Entry &entry)
{
    const auto slot = static_cast<qsizetype>(m_segmentOf.size());
    m_segmentOf.push_back(static_cast<std::uint32_t>(m_slots.size()));
    appendSegment(entry, slot);
}

void ContentSearchIndex::kill(qsizetype slot)
{
    const std::size_t segment = m_segmentOf[slot];
    m_slots[segment] = -1;
    m_deadBytes += m_text.segmentSize(segment) + m_hashes.segmentSize(segment);
}

void ContentSearchIndex::replace(qsizetype slot, const Entry &entry)
{
    kill(slot);
    m_segmentOf[slot] = static_cast<std::uint32_t>(m_slots.size());
    appendSegment(entry, slot);
    compactIfMostlyDead();
}

void ContentSearchIndex::remove(qsizetype slot)
{
    kill(slot);
    compactIfMostlyDead();
}

void ContentSearchIndex::compactIfMostlyDead()
{
    if (m_deadBytes <= m_text.size() + m_hashes.size() - m_deadBytes)
        return;
    ContentSearchIndex compact;
    // A dead slot keeps a segment number that no longer names its own segment.
    compact.m_segmentOf = m_segmentOf;
    compact.reserve(m_segmentOf.size());
    for (std::size_t segment = 0; segment < m_slots.size(); ++segment) {
        const std::int32_t slot = m_slots[segment];
        if (slot < 0)
            continue;
        compact.m_segmentOf[slot] = static_cast<std::uint32_t>(compact.m_slots.size());
        compact.m_text.append(m_text.segmentBytes(segment));
        compact.m_hashes.append(m_hashes.segmentBytes(segment));
        compact.m_slots.push_back(slot);
    }
    *this = std::move(compact);
}

std::string ContentSearchIndex::foldedNeedle(std::string_view lowerNeedle)
{
    // Callers hand the query lower-cased; folding it too makes it compare as the texts do.
    return searchFold(QString::fromUtf8(lowerNeedle.data(), qsizetype(lowerNeedle.size()))).toStdString();
}

ContentSearchIndex::Find ContentSearchIndex::textFind(std::string_view needle)
{
    return [needle](std::string_view bytes, std::size_t from) {
        const char *hit = findBytes(bytes.data() + from, bytes.size() - from, needle);
        return hit ? std::pair(static_cast<std::size_t>(hit - bytes.data()), needle.size()) : none;
    };
}

std::vector<ContentSearchIndex::Find> ContentSearchIndex::hashFinds(std::string_view needle)
{
    std::vector<Find> finds;
    if (needle.empty() || !isHexDigits(needle))
        return finds;
    for (const bool fromLowHalf : { false, true }) {
        DigitsInBytes digits(needle, fromLowHalf);
        if (digits.span() <= std::tuple_size_v<PackedDigest::Bytes>)
            finds.push_back([digits = std::move(digits)](std::string_view bytes, std::size_t from) {
                return digits.find(bytes, from);
            });
    }
    return finds;
}

void ContentSearchIndex::markMatches(std::string_view lowerNeedle, std::vector<char> &matched) const
{
    const std::string needle = foldedNeedle(lowerNeedle);
    m_text.markMatches({ textFind(needle) }, m_slots, matched);
    m_hashes.markMatches(hashFinds(needle), m_slots, matched);
}

bool ContentSearchIndex::matches(qsizetype slot, std::string_view lowerNeedle) const
{
    const std::string needle = foldedNeedle(lowerNeedle);
    const std::size_t segment = m_segmentOf[slot];
    if (segment >= m_slots.size() || m_slots[segment] != slot)
        return false; // a dead slot
    const auto holds = [](std::string_view bytes, const Find &find) {
        return find(bytes, 0).first != std::string_view::npos;
    };
    const std::string_view hash = m_hashes.segmentBytes(segment);
    const std::vector<Find> hashFound = hashFinds(needle);
    return holds(m_text.segmentBytes(segment), textFind(needle))
        || std::any_of(
            hashFound.begin(), hashFound.end(), [&](const Find &find) { return holds(hash, find); });
}

std::string_view ContentSearchIndex::Buffer::segmentBytes(std::size_t segment) const
{
    const auto block = std::prev(std::upper_bound(blocks.begin(), blocks.end(), segment,
        [](std::size_t wanted, const Block &b) { return wanted < b.firstSegment; }));
    const std::size_t begin = segment == block->firstSegment ? 0 : ends[segment - 1];
    return std::string_view(block->bytes).substr(begin, ends[segment] - begin);
}

void ContentSearchIndex::Buffer::append(std::string_view segment)
{
    // Large enough that a search costs one call per block in all, small enough that a store of a
    // few certificates does not keep much room it never fills.
    constexpr std::size_t blockBytes = 256 * 1024;
    if (blocks.empty() || blocks.back().bytes.capacity() - blocks.back().bytes.size() < segment.size()) {
        Block &block = blocks.emplace_back(Block { ends.size(), {} });
        block.bytes.reserve(std::max(blockBytes, segment.size()));
    }
    std::string &bytes = blocks.back().bytes;
    bytes += segment;
    ends.push_back(static_cast<std::uint32_t>(bytes.size()));
    totalBytes += segment.size();
}

void ContentSearchIndex::Buffer::markMatches(
    const std::vector<Find> &finds, const Slots &slotOfSegment, std::vector<char> &matched) const
{
    if (finds.empty())
        return;
    const auto markIn = [&](const Block &block) {
        for (const Find &find : finds)
            markMatchesIn(block, find, slotOfSegment, matched);
    };
    // Below a few blocks, handing them to other threads costs more than it saves.
    constexpr std::size_t blocksWorthSharing = 8;
    if (blocks.size() < blocksWorthSharing) {
        std::for_each(blocks.begin(), blocks.end(), markIn);
        return;
    }
    // Each block marks the slots of its own segments, so no two threads write the same byte; the
    // calling thread takes part.
    QtConcurrent::blockingMap(blocks, markIn);
}

void ContentSearchIndex::Buffer::markMatchesIn(
    const Block &block, const Find &find, const Slots &slotOfSegment, std::vector<char> &matched) const
{
    std::size_t from = 0;
    std::size_t segment = block.firstSegment;
    while (from < block.bytes.size()) {
        const auto [at, length] = find(block.bytes, from);
        if (at == std::string_view::npos)
            break;
        while (ends[segment] <= at)
            ++segment;
        if (at + length > ends[segment]) {
            from = at + 1; // across two hashes
            continue;
        }
        if (slotOfSegment[segment] >= 0)
            matched[static_cast<std::size_t>(slotOfSegment[segment])] = 1;
        // One hit is enough: go on with the next content.
        from = ends[segment];
        ++segment;
    }
}

} // namespace vexo
