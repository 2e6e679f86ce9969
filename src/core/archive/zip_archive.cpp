/*
 * Writes and reads ZIP archives through libzip and turns its errors into VexoError. The writer
 * registers sources with addData or addFile, and libzip pulls their bytes only in close(); a
 * ProvenFileSource hashes its file during that pull and makes close() fail when the digest
 * differs. The reader lists and bounds the entries in its constructor, then read() streams one
 * entry at a time to a sink and holds it to its declared size. Both classes own their libzip
 * handle, and the writer's becomes null after a successful close().
 */
#include "archive/zip_archive.h"

#include "store/atomic_file.h"
#include "utils/errors.h"
#include "utils/sha256.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace vexo {

namespace {

// ZIP external attributes carry the Unix mode in their upper 16 bits, hence the shift.
constexpr zip_uint32_t kUnixMode644 = 0644u << 16;
constexpr zip_uint64_t kReadBlock = 256 * 1024;

// What the reader says reaches the check page, so it speaks the window's language.
struct ZipText {
    Q_DECLARE_TR_FUNCTIONS(ZipText)
};

// The causes a received file most often has, in the library's English words (so the command line
// says what it said) and translated for the window; any other cause keeps the library's text.
QString readCauseText(int code)
{
    switch (code) {
    case ZIP_ER_NOZIP:
        return ZipText::tr("Not a zip archive");
    case ZIP_ER_INCONS:
        return ZipText::tr("Zip archive inconsistent");
    case ZIP_ER_OPEN:
        return ZipText::tr("Can't open file");
    case ZIP_ER_NOENT:
        return ZipText::tr("No such file");
    case ZIP_ER_READ:
        return ZipText::tr("Read error");
    case ZIP_ER_EOF:
        return ZipText::tr("Premature end of file");
    default:
        return {};
    }
}

QString codeText(int code)
{
    if (const QString known = readCauseText(code); !known.isEmpty())
        return known;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied before zip_error_fini releases it.
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString archiveErrorText(zip_t *archive)
{
    return QString::fromUtf8(zip_strerror(archive));
}

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

// A file source that hashes the bytes as libzip reads them for the archive and fails the write
// when they are not the expected ones: a file changed after it was proven never reaches the
// archive under the proven name.
struct ProvenFileSource {
    QFile file;
    qint64 size = 0;
    QString expectedHash;
    QString name;
    QString *failure = nullptr; // the writer's, reported by close()
    std::unique_ptr<Sha256> hash;
    qint64 bytesRead = 0;
    zip_error_t error {};

    // Keeps the first reason for close() to report and stores the code for libzip, which asks for
    // it with ZIP_SOURCE_ERROR after a callback has returned -1.
    zip_int64_t fail(int code, const QString &reason)
    {
        if (failure->isEmpty())
            *failure = reason;
        zip_error_set(&error, code, 0);
        return -1;
    }

    // Returns the number of bytes delivered, 0 at the end, or -1 on failure. With a size of 10 and
    // a buffer of 8, the calls deliver 8 bytes, then 2, and the third compares the digest and
    // returns 0.
    zip_int64_t read(void *data, zip_uint64_t length)
    {
        const qint64 wanted = std::min<qint64>(static_cast<qint64>(length), size - bytesRead);
        const qint64 got = wanted > 0 ? file.read(static_cast<char *>(data), wanted) : 0;
        if (got < 0)
            return fail(
                ZIP_ER_READ, QStringLiteral("Cannot read %1: %2").arg(file.fileName(), file.errorString()));
        if (got > 0) {
            hash->update(data, static_cast<std::size_t>(got));
            bytesRead += got;
            return got;
        }
        // Reached when `size` bytes have been delivered or the file ended early; a short file is
        // refused by its count before the digest is asked for. Returning a failure here instead of
        // 0 makes libzip give up the whole archive.
        if (bytesRead != size || hash->hexDigest() != expectedHash)
            return fail(ZIP_ER_INCONS,
                QStringLiteral("File %1 changed while it was written to the archive").arg(name));
        return 0;
    }

    // The one entry point libzip has into the source: it sends commands, and `userdata` is the
    // object addFile allocated.
    static zip_int64_t callback(void *userdata, void *data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto *self = static_cast<ProvenFileSource *>(userdata);
        switch (command) {
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        case ZIP_SOURCE_OPEN:
            if (!self->file.open(QIODevice::ReadOnly))
                return self->fail(ZIP_ER_OPEN,
                    QStringLiteral("Cannot read %1: %2")
                        .arg(self->file.fileName(), self->file.errorString()));
            // A source that is opened again starts at the first byte, so the digest and the count
            // must start over with it.
            self->hash = std::make_unique<Sha256>();
            self->bytesRead = 0;
            return 0;
        case ZIP_SOURCE_READ:
            return self->read(data, length);
        case ZIP_SOURCE_CLOSE:
            self->file.close();
            return 0;
        case ZIP_SOURCE_STAT: {
            auto *stat = static_cast<zip_stat_t *>(data);
            zip_stat_init(stat);
            stat->size = static_cast<zip_uint64_t>(self->size);
            // Only fields flagged in `valid` count. This flag lets entries() report the size of a
            // file that has not been read yet.
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&self->error, data, length);
        case ZIP_SOURCE_FREE:
            // Sent when the last reference to the source goes. Once zip_source_function has
            // succeeded, this is where the object is deleted, so nothing may touch `self`
            // afterwards.
            zip_error_fini(&self->error);
            delete self;
            return 0;
        default:
            zip_error_set(&self->error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }
};

} // namespace

// --- writer ---

ZipWriter::ZipWriter(const QString &path)
    : m_path(path)
{
    int code = 0;
    // ZIP_TRUNCATE ignores what an existing file holds, but that file stays in place until
    // zip_close succeeds.
    m_archive = zip_open(nativePath(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!m_archive)
        throw VexoError(QStringLiteral("Cannot create archive %1: %2").arg(path, codeText(code)));
}

ZipWriter::~ZipWriter()
{
    if (m_archive)
        zip_discard(m_archive);
}

void ZipWriter::addData(const QString &name, QByteArrayView data)
{
    // libzip frees the copy once the archive is written or discarded.
    void *copy = std::malloc(static_cast<std::size_t>(data.size()) + 1);
    // The extra byte requested above keeps malloc from being asked for 0 bytes, for which it may
    // return null; empty data would then look like exhausted memory.
    if (!copy)
        throw VexoError(QStringLiteral("Out of memory adding %1 to the archive").arg(name));
    std::memcpy(copy, data.data(), static_cast<std::size_t>(data.size()));
    zip_source_t *source = zip_source_buffer(m_archive, copy, static_cast<zip_uint64_t>(data.size()), 1);
    if (!source) {
        // The last argument of zip_source_buffer hands the copy to the source, so it is freed here
        // only because no source was made.
        std::free(copy);
        throw VexoError(
            QStringLiteral("Cannot add %1 to the archive: %2").arg(name, archiveErrorText(m_archive)));
    }
    // Without ZIP_FL_OVERWRITE libzip refuses a name the archive already has, so a duplicate
    // throws instead of replacing the earlier entry.
    const zip_int64_t index = zip_file_add(m_archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive takes the source over only when adding succeeds; until then it is freed
        // here, and the copy goes with it.
        zip_source_free(source);
        throw VexoError(
            QStringLiteral("Cannot add %1 to the archive: %2").arg(name, archiveErrorText(m_archive)));
    }
    configureLastEntry(index, name);
}

void ZipWriter::addFile(const QString &name, const QString &path, qint64 size, const QString &sha256)
{
    auto *proven = new ProvenFileSource;
    proven->file.setFileName(path);
    proven->size = size;
    proven->expectedHash = sha256;
    proven->name = name;
    // Points into this writer, which must outlive the source. It does: the writer cannot be
    // copied, and its destructor discards the archive while m_failure still exists.
    proven->failure = &m_failure;
    zip_error_init(&proven->error);
    zip_source_t *source = zip_source_function(m_archive, &ProvenFileSource::callback, proven);
    if (!source) {
        // No source took the object over, so it is deleted by hand; from here on that is left to
        // ZIP_SOURCE_FREE.
        zip_error_fini(&proven->error);
        delete proven;
        throw VexoError(QStringLiteral("Cannot read %1: %2").arg(path, archiveErrorText(m_archive)));
    }
    const zip_int64_t index = zip_file_add(m_archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // Sends ZIP_SOURCE_FREE, which deletes `proven`; a delete here would be a second one.
        zip_source_free(source);
        throw VexoError(
            QStringLiteral("Cannot add %1 to the archive: %2").arg(name, archiveErrorText(m_archive)));
    }
    configureLastEntry(index, name);
}

// Both add methods pass the index zip_file_add has just returned, already checked to be
// non-negative, so the cast cannot wrap. A failure throws but leaves the entry registered, so the
// caller should let the writer go instead of closing it.
void ZipWriter::configureLastEntry(qint64 index, const QString &name)
{
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(m_archive, at, ZIP_CM_DEFLATE, 1) < 0
        || zip_file_set_external_attributes(m_archive, at, 0, ZIP_OPSYS_UNIX, kUnixMode644) < 0
        || zip_file_set_mtime(m_archive, at, std::time(nullptr), 0) < 0)
        throw VexoError(
            QStringLiteral("Cannot add %1 to the archive: %2").arg(name, archiveErrorText(m_archive)));
}

QList<ZipWriter::Entry> ZipWriter::entries() const
{
    QList<Entry> result;
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(m_archive, static_cast<zip_uint64_t>(i), 0, &stat) < 0)
            throw VexoError(
                QStringLiteral("Cannot inspect the archive: %1").arg(archiveErrorText(m_archive)));
        Entry entry;
        entry.name = QString::fromUtf8(stat.name);
        // An unset flag leaves the optional empty, which is distinct from a known size of 0.
        if (stat.valid & ZIP_STAT_SIZE)
            entry.size = static_cast<qint64>(stat.size);
        result.append(entry);
    }
    return result;
}

void ZipWriter::close()
{
    // On failure libzip keeps the handle open, so m_archive stays set and the destructor discards
    // it.
    if (zip_close(m_archive) < 0) {
        // A file source's own reason names the file concerned, so it goes before libzip's general
        // text.
        const QString reason = m_failure.isEmpty() ? archiveErrorText(m_archive) : m_failure;
        throw VexoError(QStringLiteral("Cannot write archive %1: %2").arg(m_path, reason));
    }
    // zip_close has freed the handle, and clearing it stops the destructor from discarding it
    // again. Nothing can be added or listed after this point.
    m_archive = nullptr;
    // libzip checks its writes and renames its temporary file into place, but syncs nothing.
    syncWrittenFile(m_path);
}

// --- reader ---

ZipReader::ZipReader(const QString &path, const ZipLimits &limits)
{
    int code = 0;
    m_archive = zip_open(nativePath(path).constData(), ZIP_RDONLY, &code);
    if (!m_archive)
        throw VexoError(ZipText::tr("Cannot decode ZIP archive %1: %2").arg(path, codeText(code)));

    try {
        const zip_int64_t count = zip_get_num_entries(m_archive, 0);
        if (count > limits.maxEntries)
            throw VexoError(ZipText::tr("ZIP archive %1 has too many entries (%2)").arg(path).arg(count));
        qint64 total = 0;
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t stat;
            if (zip_stat_index(m_archive, static_cast<zip_uint64_t>(i), 0, &stat) < 0)
                throw VexoError(
                    ZipText::tr("Cannot decode ZIP archive %1: %2").arg(path, archiveErrorText(m_archive)));
            Entry entry;
            entry.index = i;
            entry.name = QString::fromUtf8(stat.name);
            entry.size = static_cast<qint64>(stat.size);
            entry.compressedSize = static_cast<qint64>(stat.comp_size);
            entry.method = stat.comp_method;
            entry.encrypted = stat.encryption_method != ZIP_EM_NONE;
            // Comparing with what is left of the limit avoids a sum that a huge declared size
            // would overflow. With a limit of 100 and 70 used, an entry of 30 is accepted and one
            // of 31 refused.
            if (stat.size > static_cast<zip_uint64_t>(limits.maxTotalBytes - total))
                throw VexoError(ZipText::tr("ZIP archive %1 expands to more than %2 bytes")
                                    .arg(path)
                                    .arg(limits.maxTotalBytes));
            total += entry.size;
            // The list's size before the append is this entry's position. insert() replaces an
            // earlier value, which is how the last of several equal names wins in find().
            m_lastByName.insert(entry.name, m_entries.size());
            m_entries.append(entry);
        }
        const qint64 archiveSize = QFileInfo(path).size();
        // Dividing the total, rather than multiplying the archive's size, rules out overflow. With
        // the default limits, a total of 22,000,000 bytes is past the free 16,777,216 and divides
        // to 20,000, so an archive smaller than 20,000 bytes is refused.
        if (total > limits.maxRatioFreeBytes && total / limits.maxRatio > archiveSize)
            throw VexoError(
                ZipText::tr("ZIP archive %1 expands too far: %2 bytes from an archive of %3 bytes")
                    .arg(path)
                    .arg(total)
                    .arg(archiveSize));
    } catch (...) {
        // A constructor that throws runs no destructor, so the handle must be released here.
        zip_discard(m_archive);
        throw;
    }
}

ZipReader::~ZipReader()
{
    zip_discard(m_archive);
}

// The pointer leads into m_entries, which does not change after construction, so it holds for as
// long as the reader lives. An unknown name gives null.
const ZipReader::Entry *ZipReader::find(const QString &name) const
{
    const auto it = m_lastByName.constFind(name);
    return it == m_lastByName.cend() ? nullptr : &m_entries.at(*it);
}

// Blocks reach the sink before the entry as a whole is known to be good, so when this throws, the
// caller must drop what the sink has received.
qint64 ZipReader::read(const Entry &entry, const std::function<void(QByteArrayView)> &sink) const
{
    // Method and encryption are tested before the entry is opened, so each refusal has a message
    // of its own.
    if (entry.method != ZIP_CM_STORE && entry.method != ZIP_CM_DEFLATE && entry.method != ZIP_CM_BZIP2)
        throw VexoError(ZipText::tr("Unsupported zip compression method %1").arg(entry.method));
    if (entry.encrypted)
        throw VexoError(ZipText::tr("Encrypted ZIP entries are not supported: %1").arg(entry.name));

    zip_file_t *file = zip_fopen_index(m_archive, static_cast<zip_uint64_t>(entry.index), 0);
    if (!file)
        throw VexoError(ZipText::tr("Cannot decompress %1: %2").arg(entry.name, archiveErrorText(m_archive)));
    // Also closes the entry when the sink throws.
    const auto closeFile = qScopeGuard([file] { zip_fclose(file); });

    std::vector<char> block(kReadBlock);
    qint64 total = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(file, block.data(), block.size());
        if (n < 0) {
            // libzip compares the CRC only once the data is complete; that data is good enough here.
            if (zip_error_code_zip(zip_file_get_error(file)) == ZIP_ER_CRC)
                break;
            throw VexoError(ZipText::tr("Cannot decompress %1: %2")
                                .arg(entry.name, QString::fromUtf8(zip_file_strerror(file))));
        }
        if (n == 0)
            break;
        total += n;
        // Tested before the sink sees the block, so the sink is not handed more than the declared
        // size. For a declared 300,000 bytes, full blocks bring 262,144 and then 37,856; one more
        // byte throws.
        if (total > entry.size)
            throw VexoError(ZipText::tr("ZIP entry %1 holds more data than its declared %2 bytes")
                                .arg(entry.name)
                                .arg(entry.size));
        sink(QByteArrayView(block.data(), n));
    }
    // Catches data that ends early, also after the CRC exit from the loop.
    if (total != entry.size)
        throw VexoError(ZipText::tr("ZIP entry %1 holds %2 bytes instead of its declared %3")
                            .arg(entry.name)
                            .arg(total)
                            .arg(entry.size));
    return total;
}

} // namespace vexo
