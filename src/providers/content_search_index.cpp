#include "content_search_index.h"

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

void ContentSearchIndex::appendSegment(const Entry &entry, qsizetype position)
{
    m_text.append(entry.text);
    m_hashes.append(entry.hexHash);
    m_positions.push_back(position);
}

void ContentSearchIndex::append(const Entry &entry)
{
    const auto position = static_cast<qsizetype>(m_segmentOf.size());
    m_segmentOf.push_back(m_positions.size());
    appendSegment(entry, position);
}

void ContentSearchIndex::kill(qsizetype position)
{
    const std::size_t segment = m_segmentOf[position];
    m_positions[segment] = -1;
    m_deadBytes += m_text.segmentSize(segment) + m_hashes.segmentSize(segment);
}

void ContentSearchIndex::replace(qsizetype position, const Entry &entry)
{
    kill(position);
    m_segmentOf[position] = m_positions.size();
    appendSegment(entry, position);
    compactIfMostlyDead();
}

void ContentSearchIndex::remove(qsizetype position)
{
    kill(position);
    m_segmentOf.erase(m_segmentOf.begin() + position);
    for (qsizetype &p : m_positions) {
        if (p > position)
            --p;
    }
    compactIfMostlyDead();
}

void ContentSearchIndex::compactIfMostlyDead()
{
    if (m_deadBytes <= m_text.size() + m_hashes.size() - m_deadBytes)
        return;
    ContentSearchIndex compact;
    compact.m_segmentOf.resize(m_segmentOf.size());
    for (std::size_t segment = 0; segment < m_positions.size(); ++segment) {
        const qsizetype position = m_positions[segment];
        if (position < 0)
            continue;
        compact.m_segmentOf[position] = compact.m_positions.size();
        compact.m_text.append(m_text.segmentBytes(segment));
        compact.m_hashes.append(m_hashes.segmentBytes(segment));
        compact.m_positions.push_back(position);
    }
    *this = std::move(compact);
}

void ContentSearchIndex::markMatches(std::string_view lowerNeedle, std::vector<char> &matched) const
{
    // Callers hand the query lower-cased; folding it too makes it compare as the texts do.
    const std::string folded
        = searchFold(QString::fromUtf8(lowerNeedle.data(), qsizetype(lowerNeedle.size()))).toStdString();
    const std::string_view needle = folded;
    m_text.markMatches(needle, m_positions, matched);
    const bool couldBeHex = std::all_of(needle.begin(), needle.end(),
        [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    if (couldBeHex)
        m_hashes.markMatches(needle, m_positions, matched);
}

std::string_view ContentSearchIndex::Buffer::segmentBytes(std::size_t segment) const
{
    const auto block = std::prev(std::upper_bound(blocks.begin(), blocks.end(), segment,
        [](std::size_t wanted, const Block &b) { return wanted < b.firstSegment; }));
    return std::string_view(block->bytes).substr(starts[segment] - block->start, segmentSize(segment));
}

void ContentSearchIndex::Buffer::append(std::string_view segment)
{
    // Large enough that a search costs one call per block in all, small enough that a store of a
    // few certificates does not keep much room it never fills.
    constexpr std::size_t blockBytes = 256 * 1024;
    if (blocks.empty() || blocks.back().bytes.capacity() - blocks.back().bytes.size() < segment.size()) {
        Block &block = blocks.emplace_back(Block { starts.size() - 1, size(), {} });
        block.bytes.reserve(std::max(blockBytes, segment.size()));
    }
    blocks.back().bytes += segment;
    starts.push_back(size() + segment.size());
}

void ContentSearchIndex::Buffer::markMatches(
    std::string_view needle, const std::vector<qsizetype> &positions, std::vector<char> &matched) const
{
    for (const Block &block : blocks) {
        std::size_t from = 0;
        std::size_t segment = block.firstSegment;
        while (from < block.bytes.size()) {
            const char *hit = findBytes(block.bytes.data() + from, block.bytes.size() - from, needle);
            if (!hit)
                break;
            const std::size_t at = block.start + (hit - block.bytes.data());
            while (starts[segment + 1] <= at)
                ++segment;
            if (positions[segment] >= 0)
                matched[positions[segment]] = 1;
            // One hit is enough: go on with the next content.
            from = starts[segment + 1] - block.start;
            ++segment;
        }
    }
}

} // namespace vexo
