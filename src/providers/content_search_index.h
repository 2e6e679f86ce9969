#pragma once

#include "models/content_search.h"
#include "utils/packed_text.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// The folded search text (searchFold) of every content, laid out in two flat UTF-8 buffers so that a
// keystroke costs one pass of a fast substring search over memory read in order, instead of
// one search per content. Every content's fields end in '\0', so a query without '\0' never
// matches across two fields or two contents. Certificate hashes of 64 hexadecimal digits sit in
// a buffer of their own as their 32 bytes, half the bytes to read, searched only for a query of
// hexadecimal digits (the only kind that can match them), digit by digit inside one hash.
//
// The buffers are the only copy of the folded texts. A content replaced or removed leaves its
// segment behind as dead space, skipped by the search, until the dead space outgrows the live
// texts and the buffers are laid out anew.
class ContentSearchIndex {
public:
    struct Entry {
        std::string text; // the words of a content (and a hash that is not 64 hex digits)
        std::optional<PackedDigest::Bytes> hash; // the certificate hash when it is 64 hex digits
    };
    // Folds each field as the search compares them.
    static Entry makeEntry(const SearchableTexts &texts);

    // Room for that many contents in all, so that a store's index is laid out at its size.
    void reserve(std::size_t contents);
    // Contents are known by their slots: the texts of the content in the next slot, one after the
    // last.
    void append(const Entry &entry);
    void replace(qsizetype slot, const Entry &entry);
    // Its texts go; the slot stays, matching nothing, and no other slot moves.
    void remove(qsizetype slot);

    // Sets matched[slot] for every content whose fields hold lowerNeedle, folded; a
    // lower-cased UTF-8 text without '\0'. Large indexes are searched on several cores at once.
    void markMatches(std::string_view lowerNeedle, std::vector<char> &matched) const;
    // Whether the fields of that slot's content hold lowerNeedle, as markMatches decides it.
    bool matches(qsizetype slot, std::string_view lowerNeedle) const;

private:
    // Segments laid end to end in blocks of a fixed capacity. A segment never straddles two
    // blocks, so one search per block sees every match; a block never moves, so a large store's
    // index grows without copying itself and without holding two copies while it grows.
    // Slots and segment numbers in 32 bits: there is one of each per content, and a window holds
    // far fewer than two thousand million contents. A dead segment's slot is -1.
    using Slots = std::vector<std::int32_t>;
    // The first match of a query in bytes at or after from: where it starts and how many bytes it
    // takes (in the hashes, the bytes its digits fall in), or npos.
    using Find = std::function<std::pair<std::size_t, std::size_t>(std::string_view bytes, std::size_t from)>;
    struct Buffer {
        struct Block {
            std::size_t firstSegment;
            std::string bytes;
        };
        std::vector<Block> blocks;
        // Segment k ends ends[k] bytes into its block and begins where the one before it ends, or at
        // the block's start when it is the block's first. A block holds a few hundred kilobytes or
        // one content's texts, so 32 bits hold any offset in it.
        std::vector<std::uint32_t> ends;
        std::size_t totalBytes = 0;

        std::size_t size() const { return totalBytes; }
        std::size_t segmentSize(std::size_t segment) const { return segmentBytes(segment).size(); }
        std::string_view segmentBytes(std::size_t segment) const;
        void append(std::string_view segment);
        // Every way the query can lie in the bytes, each searched for on its own; a match must lie
        // inside one segment.
        void markMatches(
            const std::vector<Find> &finds, const Slots &slotOfSegment, std::vector<char> &matched) const;
        void markMatchesIn(const Block &block, const Find &find, const Slots &slotOfSegment,
            std::vector<char> &matched) const;
    };
    static std::string foldedNeedle(std::string_view lowerNeedle);
    static Find textFind(std::string_view needle);
    // None unless the needle is 1 to 64 hexadecimal digits.
    static std::vector<Find> hashFinds(std::string_view needle);
    void appendSegment(const Entry &entry, qsizetype slot);
    void kill(qsizetype slot);
    void compactIfMostlyDead();

    Buffer m_text;
    Buffer m_hashes;
    Slots m_slots; // segment -> slot of its content
    std::vector<std::uint32_t> m_segmentOf; // slot -> its live segment
    std::size_t m_deadBytes = 0;
};

} // namespace vexo
