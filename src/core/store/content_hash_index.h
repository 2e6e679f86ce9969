#pragma once

#include "utils/packed_text.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vexo {

// Which stored contents may hold which content hash, kept in "{root}/hash-index" so that a
// look-up by hash reads a few metadata files instead of all of them. It is a cache, never the
// truth: the ids it gives are checked against the metadata read, and the store works the same
// without it. It stays inside the store and never travels with archives or CSV files.
//
// The file is a header line, then "+ HASH ID" lines (a content with HASH may be stored under ID)
// and "= STAMP" lines. The entries of the last full scan come first, sorted by hash, so that a
// look-up searches them in O(log n); the header gives their length. It is current only while its last line is
// the stamp of the contents folder as the folder is now: any metadata written, renamed or removed there, by
// this program or another one, changes the stamp. Writers append their entries before the metadata changes
// and the new stamp only after it, and only when the index was current before; so a kill in
// between, a failed append or a write by a program that knows nothing of the index leaves an
// index that is no longer current, and the next look-up falls back to reading every metadata
// file and rewrites it.
class ContentHashIndex {
public:
    struct Entry {
        // A store holds one of each per certificate: kept as their bytes.
        PackedDigest hash;
        PackedUuid id;
    };

    // The index as it was at one moment, for any number of look-ups: a batch's duplicate checks
    // see the store as it was when the batch began, whatever the batch adds after. Holds the
    // file mapped (later appends and a rewrite do not reach it), or the entries of a scan.
    class Snapshot {
    public:
        // Sorts the entries of a full scan.
        explicit Snapshot(std::vector<Entry> entries);
        // The ids that may hold the hash; nothing for a hash the index never holds (one that
        // could break its lines), which only a scan of the store finds.
        std::optional<QStringList> candidates(const QString &hash) const;
        // The bytes after the sorted entries (the entries and stamps appended since the index
        // was last sorted): each look-up reads through them.
        qint64 appendedBytes() const;
        // Every entry the index names.
        std::vector<Entry> entries() const;

    private:
        friend class ContentHashIndex;
        struct Mapping;
        Snapshot() = default;
        std::shared_ptr<const Mapping> m_mapping;
        std::vector<Entry> m_entries;
    };

    explicit ContentHashIndex(QString root);

    // The index as it is now, or nothing when it is missing, unreadable or not current.
    std::optional<Snapshot> snapshot() const;
    // snapshot()->candidates(hash), when there is one.
    std::optional<QStringList> candidates(const QString &hash) const;
    bool isCurrent() const;

    // The contents folder's stamp now; take it before a full scan of the folder, and give it
    // to rebuild() with what the scan found.
    QByteArray folderStamp() const;
    // Replaces the index by the entries of a full scan that began at stamp; never throws (the
    // index is left as it was, or missing, when it cannot be written).
    void rebuild(const std::vector<Entry> &entries, const QByteArray &stamp) const;

    // Runs write, which changes the metadata of the store, and keeps the index current when it
    // was: the entries the write may add are recorded before it, the folder's new stamp after.
    // Throws what write throws; a failure of the index itself only leaves it not current.
    void change(const std::vector<Entry> &added, const std::function<void()> &write) const;

private:
    QString path() const;
    bool append(const QByteArray &lines) const;

    QString m_root;
};

} // namespace vexo
