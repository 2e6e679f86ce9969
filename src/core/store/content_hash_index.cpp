#include "store/content_hash_index.h"

#include "store/atomic_file.h"
#include "store/store_log.h"
#include "store/store_paths.h"
#include "utils/errors.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cstring>
#include <tuple>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vexo {

namespace {

// The header names the length of the entries that follow it sorted; a look-up finds its hash
// there by binary search and reads through the entries appended since the index was written.
const QByteArray headerStart = QByteArrayLiteral("vexo hash index 2 ");
// Room for the header with any length of sorted entries the index may hold.
constexpr qsizetype maxHeaderBytes = 40;
// Ten million entries; a real store is far below.
constexpr qint64 maxIndexBytes = qint64(1) << 30;

// Hashes and ids go into the index as written; a text that could break a line or a field (a
// hash someone typed into a metadata file) is never indexed, and a look-up for it reads the
// whole store.
bool indexable(const QString &text)
{
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c > u' ' && c < u'\x7f'; });
}

template <typename Layout> bool indexable(const PackedText<Layout> &text)
{
    return text.isPacked() || indexable(text.text());
}

QByteArray stampLine(const QByteArray &stamp)
{
    return "= " + stamp + '\n';
}

void appendEntryLine(QByteArray &text, const ContentHashIndex::Entry &entry)
{
    text += "+ ";
    text += entry.hash.text().toLatin1();
    text += ' ';
    text += entry.id.text().toLatin1();
    text += '\n';
}

QByteArray entryLines(const std::vector<ContentHashIndex::Entry> &entries)
{
    QByteArray lines;
    for (const ContentHashIndex::Entry &entry : entries) {
        if (indexable(entry.hash) && indexable(entry.id))
            appendEntryLine(lines, entry);
    }
    return lines;
}

// The index a full scan writes: the header, the entries as lines sorted by hash, then the
// folder's stamp. Every character of a hash sorts after the space that ends it, so the lines
// sort as (hash, id) does. Laid out at its final size, as a large store's index is megabytes.
QByteArray scannedIndexText(const std::vector<ContentHashIndex::Entry> &entries, const QByteArray &stamp)
{
    std::vector<const ContentHashIndex::Entry *> indexed;
    indexed.reserve(entries.size());
    qsizetype sortedBytes = 0;
    for (const ContentHashIndex::Entry &entry : entries) {
        if (indexable(entry.hash) && indexable(entry.id)) {
            indexed.push_back(&entry);
            sortedBytes += entry.hash.size() + entry.id.size() + 4; // "+ ", ' ' and '\n'
        }
    }
    std::sort(indexed.begin(), indexed.end(),
        [](const ContentHashIndex::Entry *a, const ContentHashIndex::Entry *b) {
            return std::tie(a->hash, a->id) < std::tie(b->hash, b->id);
        });
    const QByteArray header = headerStart + QByteArray::number(sortedBytes) + '\n';
    const QByteArray stampText = stampLine(stamp);
    QByteArray text;
    text.reserve(header.size() + sortedBytes + stampText.size());
    text += header;
    for (const ContentHashIndex::Entry *entry : indexed)
        appendEntryLine(text, *entry);
    text += stampText;
    return text;
}

// The header line at the start of text: its length and that of the sorted entries after it.
struct Header {
    qsizetype length = 0;
    qint64 sortedBytes = 0;
};

std::optional<Header> headerOf(QByteArrayView text)
{
    if (!text.startsWith(headerStart))
        return std::nullopt;
    const qsizetype newline = text.indexOf('\n');
    if (newline < 0)
        return std::nullopt;
    bool ok = false;
    const qint64 sortedBytes = text.sliced(headerStart.size(), newline - headerStart.size()).toLongLong(&ok);
    if (!ok || sortedBytes < 0)
        return std::nullopt;
    return Header { newline + 1, sortedBytes };
}

// The hash of the entry line that starts at line.
QByteArrayView hashOfLine(const char *line, const char *end)
{
    const char *hash = std::min(line + 2, end);
    const auto *space
        = static_cast<const char *>(std::memchr(hash, ' ', static_cast<std::size_t>(end - hash)));
    return { hash, space ? space : end };
}

const char *nextLine(const char *at, const char *end)
{
    const auto *newline
        = static_cast<const char *>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
    return newline ? newline + 1 : end;
}

// The id of the entry line at line when its hash is hash, else nothing.
std::optional<QString> idOfLine(const char *line, const char *end, QByteArrayView hash)
{
    const char *lineEnd = nextLine(line, end);
    if (!QByteArrayView(line, lineEnd).startsWith("+ ") || hashOfLine(line, lineEnd) != hash
        || lineEnd - line < hash.size() + 4)
        return std::nullopt;
    const char *id = line + 2 + hash.size() + 1;
    return QString::fromLatin1(id, lineEnd - 1 - id);
}

void addOnce(QStringList &ids, const QString &id)
{
    if (!ids.contains(id))
        ids.append(id);
}

// The ids the sorted entries between begin and end give for hash, found by binary search.
void addSortedMatches(QStringList &ids, const char *begin, const char *end, QByteArrayView hash)
{
    // Lines that start before low sort before hash; those that start at high or after do not.
    const char *low = begin;
    const char *high = end;
    while (low < high) {
        const char *line = low + (high - low) / 2;
        while (line > low && line[-1] != '\n')
            --line;
        const char *lineEnd = nextLine(line, end);
        if (hashOfLine(line, lineEnd) < hash)
            low = lineEnd;
        else
            high = line;
    }
    for (const char *line = low; line < end; line = nextLine(line, end)) {
        const std::optional<QString> id = idOfLine(line, end, hash);
        if (!id)
            break;
        addOnce(ids, *id);
    }
}

// The ids the entries appended between begin and end give for hash.
void addAppendedMatches(QStringList &ids, const char *begin, const char *end, QByteArrayView hash)
{
    const QByteArray entry = "+ " + hash.toByteArray() + ' ';
    for (const char *at = begin; at < end;) {
        const auto *found = static_cast<const char *>(::memmem(at, static_cast<std::size_t>(end - at),
            entry.constData(), static_cast<std::size_t>(entry.size())));
        if (!found)
            break;
        // Only a match at the start of a line is an entry.
        if (found == begin || found[-1] == '\n') {
            if (const std::optional<QString> id = idOfLine(found, end, hash))
                addOnce(ids, *id);
        }
        at = nextLine(found, end);
    }
}

// The last line of text, newline included, or nothing when text does not end with one.
QByteArrayView lastLine(QByteArrayView text)
{
    if (!text.endsWith('\n'))
        return {};
    const qsizetype start = text.first(text.size() - 1).lastIndexOf('\n') + 1;
    return text.sliced(start);
}

} // namespace

ContentHashIndex::ContentHashIndex(QString root)
    : m_root(std::move(root))
{
}

QString ContentHashIndex::path() const
{
    return m_root + QStringLiteral("/hash-index");
}

QByteArray ContentHashIndex::folderStamp() const
{
#ifdef Q_OS_UNIX
    struct stat status { };
    if (::lstat(QFile::encodeName(storePaths::contentsFolder(m_root)).constData(), &status) != 0
        || !S_ISDIR(status.st_mode))
        return {};
    // A folder put in the place of another is told by its inode; its own changes by the time.
    return QByteArray::number(quint64(status.st_dev)) + ':' + QByteArray::number(quint64(status.st_ino)) + ':'
        + QByteArray::number(qint64(status.st_mtim.tv_sec)) + '.'
        + QByteArray::number(qint64(status.st_mtim.tv_nsec));
#else
    return {};
#endif
}

bool ContentHashIndex::isCurrent() const
{
#ifdef Q_OS_UNIX
    const QByteArray stamp = folderStamp();
    if (stamp.isEmpty())
        return false;
    const int fd
        = ::open(QFile::encodeName(path()).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const QByteArray expected = stampLine(stamp);
    QByteArray start(maxHeaderBytes, Qt::Uninitialized);
    QByteArray tail(expected.size() + 1, Qt::Uninitialized);
    struct stat status { };
    bool current = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > expected.size();
    if (current) {
        const qsizetype length = ::pread(fd, start.data(), start.size(), 0);
        const std::optional<Header> header
            = length > 0 ? headerOf(QByteArrayView(start).first(length)) : std::nullopt;
        current = header && header->length + header->sortedBytes + expected.size() <= status.st_size;
    }
    if (current) {
        // The byte before the stamp line tells that it is a whole line of its own.
        const qsizetype length = std::min<qint64>(tail.size(), status.st_size);
        current = ::pread(fd, tail.data(), length, status.st_size - length) == length
            && lastLine(QByteArrayView(tail).last(length)) == expected;
    }
    ::close(fd);
    return current;
#else
    return false;
#endif
}

struct ContentHashIndex::Snapshot::Mapping {
    void *address = nullptr;
    std::size_t size = 0;
    const char *sorted = nullptr; // the entries of the last full scan
    const char *appended = nullptr; // those appended since, up to the end
    const char *end = nullptr;

    ~Mapping()
    {
#ifdef Q_OS_UNIX
        if (address)
            ::munmap(address, size);
#endif
    }
};

ContentHashIndex::Snapshot::Snapshot(std::vector<Entry> entries)
    : m_entries(std::move(entries))
{
    std::sort(m_entries.begin(), m_entries.end(),
        [](const Entry &a, const Entry &b) { return std::tie(a.hash, a.id) < std::tie(b.hash, b.id); });
}

std::optional<QStringList> ContentHashIndex::Snapshot::candidates(const QString &hash) const
{
    QStringList ids;
    if (m_mapping) {
        if (!indexable(hash))
            return std::nullopt;
        const QByteArray wanted = hash.toLatin1();
        addSortedMatches(ids, m_mapping->sorted, m_mapping->appended, wanted);
        addAppendedMatches(ids, m_mapping->appended, m_mapping->end, wanted);
        return ids;
    }
    const PackedDigest wanted(hash);
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), wanted,
        [](const Entry &entry, const PackedDigest &wanted) { return entry.hash < wanted; });
    for (; it != m_entries.end() && it->hash == wanted; ++it)
        addOnce(ids, it->id.text());
    return ids;
}

qint64 ContentHashIndex::Snapshot::appendedBytes() const
{
    return m_mapping ? m_mapping->end - m_mapping->appended : 0;
}

std::vector<ContentHashIndex::Entry> ContentHashIndex::Snapshot::entries() const
{
    if (!m_mapping)
        return m_entries;
    std::vector<Entry> all;
    for (const char *line = m_mapping->sorted; line < m_mapping->end;) {
        const char *lineEnd = nextLine(line, m_mapping->end);
        const QByteArrayView hash = hashOfLine(line, lineEnd);
        if (QByteArrayView(line, lineEnd).startsWith("+ ")) {
            if (const std::optional<QString> id = idOfLine(line, m_mapping->end, hash))
                all.push_back({ QString::fromLatin1(hash), *id });
        }
        line = lineEnd;
    }
    return all;
}

std::optional<QStringList> ContentHashIndex::candidates(const QString &hash) const
{
    const std::optional<Snapshot> now = snapshot();
    return now ? now->candidates(hash) : std::nullopt;
}

std::optional<ContentHashIndex::Snapshot> ContentHashIndex::snapshot() const
{
#ifdef Q_OS_UNIX
    const QByteArray stamp = folderStamp();
    if (stamp.isEmpty())
        return std::nullopt;
    // Mapped, not read: a look-up touches the pages it searches and copies none of them.
    const int fd
        = ::open(QFile::encodeName(path()).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxIndexBytes
        || status.st_size == 0)
        return std::nullopt;
    auto mapping = std::make_shared<Snapshot::Mapping>();
    mapping->size = static_cast<std::size_t>(status.st_size);
    void *mapped = ::mmap(nullptr, mapping->size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped == MAP_FAILED)
        return std::nullopt;
    mapping->address = mapped;
    const QByteArrayView text(static_cast<const char *>(mapped), static_cast<qsizetype>(mapping->size));
    const std::optional<Header> header = headerOf(text);
    if (!header || header->length + header->sortedBytes > text.size() || lastLine(text) != stampLine(stamp))
        return std::nullopt;
    mapping->sorted = text.data() + header->length;
    mapping->appended = mapping->sorted + header->sortedBytes;
    mapping->end = text.data() + text.size();
    if (mapping->appended > mapping->sorted && mapping->appended[-1] != '\n')
        return std::nullopt;
    Snapshot snapshot;
    snapshot.m_mapping = std::move(mapping);
    return snapshot;
#else
    return std::nullopt;
#endif
}

void ContentHashIndex::rebuild(const std::vector<Entry> &entries, const QByteArray &stamp) const
{
    if (stamp.isEmpty())
        return;
    try {
        writeFileAtomically(path(), scannedIndexText(entries, stamp), FileAccess::OwnerOnly);
    } catch (const VexoError &error) {
        storeLog(QStringLiteral("Cannot write the hash index: %1").arg(error.message()));
    }
}

bool ContentHashIndex::append(const QByteArray &lines) const
{
#ifdef Q_OS_UNIX
    const int fd = ::open(
        QFile::encodeName(path()).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status { };
    bool written = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    for (qsizetype done = 0; written && done < lines.size();) {
        const ssize_t n = ::write(fd, lines.constData() + done, static_cast<size_t>(lines.size() - done));
        written = n > 0;
        done += n;
    }
    ::close(fd);
    return written;
#else
    Q_UNUSED(lines)
    return false;
#endif
}

void ContentHashIndex::change(const std::vector<Entry> &added, const std::function<void()> &write) const
{
    // The entries go in before the metadata that may need them and the stamp after it; in
    // between the index does not end with a stamp, so a kill there leaves it not current. No
    // sync is needed for that: the metadata write syncs its folder, whose stamp then differs from
    // the last one an index that lost its tail still holds. Ids named in excess (a write that
    // failed, a content deleted since) are weeded out by the look-up.
    bool current = isCurrent();
    if (current && !added.empty())
        current = append(entryLines(added));
    const auto finish = [&] {
        if (current)
            append(stampLine(folderStamp()));
    };
    try {
        write();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

} // namespace vexo
