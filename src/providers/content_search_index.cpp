#include "content_search_index.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cstring>

namespace vexo {

namespace {

bool isLowerHex(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
    });
}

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

} // namespace

ContentSearchIndex::Entry ContentSearchIndex::makeEntry(const SearchableTexts &texts)
{
    Entry entry;
    for (const QString &word : texts.words)
        appendField(entry.text, word);
    const QString hash = texts.contentHash.toLower();
    if (isLowerHex(hash))
        entry.hexHash = hash.toStdString() + '\0';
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
    m_hashes.append(entry.hexHash);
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

bool ContentSearchIndex::couldBeHex(std::string_view needle)
{
    return std::all_of(needle.begin(), needle.end(),
        [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void ContentSearchIndex::markMatches(std::string_view lowerNeedle, std::vector<char> &matched) const
{
    const std::string needle = foldedNeedle(lowerNeedle);
    m_text.markMatches(needle, m_slots, matched);
    if (couldBeHex(needle))
        m_hashes.markMatches(needle, m_slots, matched);
}

bool ContentSearchIndex::matches(qsizetype slot, std::string_view lowerNeedle) const
{
    const std::string needle = foldedNeedle(lowerNeedle);
    const std::size_t segment = m_segmentOf[slot];
    if (segment >= m_slots.size() || m_slots[segment] != slot)
        return false; // a dead slot
    const auto holds = [&needle](std::string_view bytes) {
        return findBytes(bytes.data(), bytes.size(), needle) != nullptr;
    };
    return holds(m_text.segmentBytes(segment))
        || (couldBeHex(needle) && holds(m_hashes.segmentBytes(segment)));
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
    std::string_view needle, const Slots &slotOfSegment, std::vector<char> &matched) const
{
    // Below a few blocks, handing them to other threads costs more than it saves.
    constexpr std::size_t blocksWorthSharing = 8;
    if (blocks.size() < blocksWorthSharing) {
        for (const Block &block : blocks)
            markMatchesIn(block, needle, slotOfSegment, matched);
        return;
    }
    // Each block marks the slots of its own segments, so no two threads write the same byte; the
    // calling thread takes part.
    QtConcurrent::blockingMap(
        blocks, [&](const Block &block) { markMatchesIn(block, needle, slotOfSegment, matched); });
}

void ContentSearchIndex::Buffer::markMatchesIn(
    const Block &block, std::string_view needle, const Slots &slotOfSegment, std::vector<char> &matched) const
{
    std::size_t from = 0;
    std::size_t segment = block.firstSegment;
    while (from < block.bytes.size()) {
        const char *hit = findBytes(block.bytes.data() + from, block.bytes.size() - from, needle);
        if (!hit)
            break;
        const auto at = static_cast<std::size_t>(hit - block.bytes.data());
        while (ends[segment] <= at)
            ++segment;
        if (slotOfSegment[segment] >= 0)
            matched[static_cast<std::size_t>(slotOfSegment[segment])] = 1;
        // One hit is enough: go on with the next content.
        from = ends[segment];
        ++segment;
    }
}

} // namespace vexo
