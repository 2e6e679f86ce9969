#pragma once

#include "models/content_search.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// The lower-cased search text of every content, laid out in two flat UTF-8 buffers so that a
// keystroke costs one pass of a fast substring search over memory read in order, instead of
// one search per content. Every content's fields end in '\0', so a query without '\0' never
// matches across two fields or two contents. Certificate hashes that are plain hexadecimal sit
// in a buffer of their own, which a query holding any other character cannot match.
class ContentSearchIndex {
public:
    struct Entry {
        std::string text; // the words of a content (and a hash that is not plain hex)
        std::string hexHash; // the certificate hash when it is plain lower-case hexadecimal
    };
    // Lower-cases each field as the search compares them.
    static Entry makeEntry(const SearchableTexts &texts);

    void clear();
    void append(const Entry &entry, qsizetype position);
    // The contents moved: the content at position p is now at newPositionOf[p].
    void movePositions(const std::vector<qsizetype> &newPositionOf);

    // Sets matched[position] for every content whose fields hold needle, a lower-cased UTF-8
    // text without '\0'.
    void markMatches(std::string_view needle, std::vector<char> &matched) const;

private:
    struct Buffer {
        std::string bytes;
        std::vector<std::size_t> starts { 0 }; // segment k is bytes[starts[k], starts[k + 1])
        void markMatches(std::string_view needle, const std::vector<qsizetype> &positions,
            std::vector<char> &matched) const;
    };
    Buffer m_text;
    Buffer m_hashes;
    std::vector<qsizetype> m_positions; // segment -> position of its content
};

} // namespace vexo
