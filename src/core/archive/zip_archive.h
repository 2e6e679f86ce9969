#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

struct zip;

namespace vexo {

// Writes a ZIP archive entry by entry. Entries only name their data: close() streams it through
// DEFLATE at level 1 into a temporary file beside the destination and renames that into place,
// so neither the parts nor the archive are held in memory, and a failed write leaves the
// destination as it was. Every entry gets a UTF-8 name, Unix mode 644 and the time it was added.
class ZipWriter {
public:
    // Creates or replaces `path` when close() succeeds.
    explicit ZipWriter(const QString &path);
    ~ZipWriter(); // discards an archive that was not closed
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    void addData(const QString &name, QByteArrayView data);
    // The first `size` bytes of the file are read when close() writes the archive; close() fails,
    // leaving the destination as it was, unless they are the file's full content and hash to
    // `sha256` (lowercase hexadecimal).
    void addFile(const QString &name, const QString &path, qint64 size, const QString &sha256);

    struct Entry {
        QString name;
        std::optional<qint64> size; // none when the data source cannot tell
    };
    // The entries added so far, in order, as the archive will hold them.
    QList<Entry> entries() const;

    void close();

private:
    void configureLastEntry(qint64 index, const QString &name);

    zip *m_archive = nullptr;
    QString m_path;
    QString m_failure; // why a file source refused its bytes
};

// What a reader accepts before it decompresses anything. The declared sizes are the archive's
// own claims; read() holds every entry to its claim, so these bounds hold for the real output.
struct ZipLimits {
    qint64 maxEntries = 100'000;
    // Sum of the uncompressed sizes of all entries.
    qint64 maxTotalBytes = qint64(8) << 30;
    // Uncompressed bytes per byte of archive, beyond DEFLATE's own ceiling of about 1032:1; only
    // archives that expand past maxRatioFreeBytes are held to it.
    qint64 maxRatio = 1100;
    qint64 maxRatioFreeBytes = qint64(16) << 20;
};

// Reads any ZIP archive (stored, DEFLATE and bzip2 entries; Zip64) entry by entry, in blocks.
class ZipReader {
public:
    struct Entry {
        qint64 index = 0;
        QString name;
        qint64 size = 0; // uncompressed, as the archive declares it
        qint64 compressedSize = 0;
        int method = 0;
        bool encrypted = false;

        bool isFile() const { return !name.endsWith(QLatin1Char('/')); }
    };

    // Throws VexoError when the file is not a ZIP archive or breaks the limits.
    explicit ZipReader(const QString &path, const ZipLimits &limits = {});
    ~ZipReader();
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;

    const QList<Entry> &entries() const { return m_entries; }
    // The entry that counts for a name: when several share it, the last one.
    const Entry *find(const QString &name) const;

    // Streams the entry's uncompressed bytes to `sink` and returns their number. CRC values are
    // not checked: callers prove what they need by stronger hashes. Throws VexoError for another
    // compression method, encryption, garbled data, or data beyond the declared size.
    qint64 read(const Entry &entry, const std::function<void(QByteArrayView)> &sink) const;

private:
    zip *m_archive = nullptr;
    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_lastByName;
};

} // namespace vexo
