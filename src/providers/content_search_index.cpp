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
    text += field.toLower().toStdString();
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
    m_text.bytes += entry.text;
    m_text.starts.push_back(m_text.bytes.size());
    m_hashes.bytes += entry.hexHash;
    m_hashes.starts.push_back(m_hashes.bytes.size());
    m_positions.push_back(position);
}

void ContentSearchIndex::insert(qsizetype position, const Entry &entry)
{
    // An append, as a load makes for every content, moves nothing: no pass over the segments.
    if (position < static_cast<qsizetype>(m_segmentOf.size())) {
        for (qsizetype &p : m_positions) {
            if (p >= position)
                ++p;
        }
    }
    m_segmentOf.insert(m_segmentOf.begin() + position, m_positions.size());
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

void ContentSearchIndex::movePositions(const std::vector<qsizetype> &newPositionOf)
{
    for (std::size_t segment = 0; segment < m_positions.size(); ++segment) {
        qsizetype &position = m_positions[segment];
        if (position >= 0) {
            position = newPositionOf[position];
            m_segmentOf[position] = segment;
        }
    }
}

void ContentSearchIndex::compactIfMostlyDead()
{
    if (m_deadBytes <= m_text.bytes.size() + m_hashes.bytes.size() - m_deadBytes)
        return;
    ContentSearchIndex compact;
    compact.m_segmentOf.resize(m_segmentOf.size());
    for (std::size_t segment = 0; segment < m_positions.size(); ++segment) {
        const qsizetype position = m_positions[segment];
        if (position < 0)
            continue;
        compact.m_segmentOf[position] = compact.m_positions.size();
        for (auto [from, to] : { std::pair { &m_text, &compact.m_text }, std::pair { &m_hashes, &compact.m_hashes } }) {
            to->bytes.append(from->bytes, from->starts[segment], from->segmentSize(segment));
            to->starts.push_back(to->bytes.size());
        }
        compact.m_positions.push_back(position);
    }
    *this = std::move(compact);
}

void ContentSearchIndex::markMatches(std::string_view needle, std::vector<char> &matched) const
{
    m_text.markMatches(needle, m_positions, matched);
    const bool couldBeHex = std::all_of(needle.begin(), needle.end(),
        [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    if (couldBeHex)
        m_hashes.markMatches(needle, m_positions, matched);
}

void ContentSearchIndex::Buffer::markMatches(
    std::string_view needle, const std::vector<qsizetype> &positions, std::vector<char> &matched) const
{
    std::size_t from = 0;
    std::size_t segment = 0;
    while (from < bytes.size()) {
        const char *hit = findBytes(bytes.data() + from, bytes.size() - from, needle);
        if (!hit)
            return;
        const std::size_t at = hit - bytes.data();
        while (starts[segment + 1] <= at)
            ++segment;
        if (positions[segment] >= 0)
            matched[positions[segment]] = 1;
        // One hit is enough: go on with the next content.
        from = starts[segment + 1];
        ++segment;
    }
}

} // namespace vexo
