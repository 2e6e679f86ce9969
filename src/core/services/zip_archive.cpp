#include "services/zip_archive.h"

#include "utils/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace vexo {

namespace {

// The upper 16 bits of the external attributes hold the Unix mode, hence the shift.
constexpr zip_uint32_t kUnixMode644 = 0644u << 16;
constexpr zip_uint64_t kReadBlock = 256 * 1024;

// When zip_open fails there is no archive to ask, only a code. The text may belong to the
// temporary error object, so it is copied into a QString before zip_error_fini.
QString codeText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString archiveErrorText(zip_t *archive) { return QString::fromUtf8(zip_strerror(archive)); }

QByteArray nativePath(const QString &path) { return QFile::encodeName(path); }

} // namespace

// --- writer ---

ZipWriter::ZipWriter(const QString &path) : m_path(path)
{
    int code = 0;
    // ZIP_CREATE accepts a missing file and ZIP_TRUNCATE ignores the content of an existing one.
    m_archive = zip_open(nativePath(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!m_archive)
        throw VexoError(QStringLiteral("Cannot create archive %1: %2").arg(path, codeText(code)));
}

ZipWriter::~ZipWriter()
{
    // Also covers an archive whose close() failed. Discarding frees the registered sources, which
    // point to m_failure; members are destroyed after this body, so that pointer is still valid
    // here.
    if (m_archive)
        zip_discard(m_archive);
}

void ZipWriter::addData(const QString &name, QByteArrayView data)
{
    // libzip frees the copy once the archive is written or discarded.
    void *copy = std::malloc(static_cast<std::size_t>(data.size()) + 1);
    // The extra byte requested above matters for empty data: malloc(0) may return null, which
    // would pass for exhausted memory here.
    if (!copy)
        throw VexoError(QStringLiteral("Out of memory adding %1 to the archive").arg(name));
    std::memcpy(copy, data.data(), static_cast<std::size_t>(data.size()));
    // The final 1 hands the copy to the source. If no source is created the copy is still ours, so
    // the error branch frees it.
    zip_source_t *source = zip_source_buffer(m_archive, copy, static_cast<zip_uint64_t>(data.size()), 1);
    if (!source) {
        std::free(copy);
        throw VexoError(QStringLiteral("Cannot add %1 to the archive: %2").arg(name, archiveErrorText(m_archive)));
    }
    const zip_int64_t index = zip_file_add(m_archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    // A name already in the archive ends here too, since ZIP_FL_OVERWRITE is not given. libzip
    // takes over the source only on success; freeing it also frees the copy.
    if (index < 0) {
        zip_source_free(source);
        throw VexoError(QStringLiteral("Cannot add %1 to the archive: %2").arg(name, archiveErrorText(m_archive)));
    }
    configureLastEntry(index, name);
}

void ZipWriter::addFile(const QString &name, const QString &path, qint64 size)
{
    zip_source_t *source = zip_source_file(m_archive, nativePath(path).constData(), 0, size);
    if (!source)
        throw VexoError(QStringLiteral("Cannot read %1: %2").arg(path, archiveErrorText(m_archive)));
    const zip_int64_t index = zip_file_add(m_archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        throw VexoError(QStringLiteral("Cannot add %1 to the archive: %2").arg(name, archiveErrorText(m_archive)));
    }
    configureLastEntry(index, name);
}

void ZipWriter::configureLastEntry(qint64 index, const QString &name)
{
    const auto at = static_cast<zip_uint64_t>(index);
    // The entry is already part of the archive at this point, so after a throw only dropping the
    // writer without close() leaves it out.
    if (zip_set_file_compression(m_archive, at, ZIP_CM_DEFLATE, 1) < 0
        || zip_file_set_external_attributes(m_archive, at, 0, ZIP_OPSYS_UNIX, kUnixMode644) < 0
        || zip_file_set_mtime(m_archive, at, std::time(nullptr), 0) < 0)
        throw VexoError(QStringLiteral("Cannot add %1 to the archive: %2").arg(name, archiveErrorText(m_archive)));
}

QList<ZipWriter::Entry> ZipWriter::entries() const
{
    QList<Entry> result;
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(m_archive, static_cast<zip_uint64_t>(i), 0, &stat) < 0)
            throw VexoError(QStringLiteral("Cannot inspect the archive: %1").arg(archiveErrorText(m_archive)));
        Entry entry;
        entry.name = QString::fromUtf8(stat.name);
        // Without this flag the size field means nothing, so the entry keeps an empty optional
        // instead of a false 0.
        if (stat.valid & ZIP_STAT_SIZE)
            entry.size = static_cast<qint64>(stat.size);
        result.append(entry);
    }
    return result;
}

void ZipWriter::close()
{
    if (zip_close(m_archive) < 0)
        throw VexoError(QStringLiteral("Cannot write archive %1: %2").arg(m_path, archiveErrorText(m_archive)));
    m_archive = nullptr;
}

// --- reader ---

ZipReader::ZipReader(const QString &path, const ZipLimits &limits)
{
    int code = 0;
    m_archive = zip_open(nativePath(path).constData(), ZIP_RDONLY, &code);
    if (!m_archive)
        throw VexoError(QStringLiteral("Cannot decode ZIP archive %1: %2").arg(path, codeText(code)));

    // The destructor does not run when a constructor throws, so the handle is released in the
    // catch block.
    try {
        const zip_int64_t count = zip_get_num_entries(m_archive, 0);
        if (count > limits.maxEntries)
            throw VexoError(QStringLiteral("ZIP archive %1 has too many entries (%2)").arg(path).arg(count));
        qint64 total = 0;
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t stat;
            if (zip_stat_index(m_archive, static_cast<zip_uint64_t>(i), 0, &stat) < 0)
                throw VexoError(QStringLiteral("Cannot decode ZIP archive %1: %2").arg(path, archiveErrorText(m_archive)));
            Entry entry;
            entry.index = i;
            entry.name = QString::fromUtf8(stat.name);
            entry.size = static_cast<qint64>(stat.size);
            entry.compressedSize = static_cast<qint64>(stat.comp_size);
            entry.method = stat.comp_method;
            entry.encrypted = stat.encryption_method != ZIP_EM_NONE;
            // Compares with what is left instead of adding first, so a huge declared size cannot
            // overflow the sum. With a limit of 100 and 70 used, an entry of 40 exceeds the
            // remaining 30 and is refused.
            if (stat.size > static_cast<zip_uint64_t>(limits.maxTotalBytes - total))
                throw VexoError(QStringLiteral("ZIP archive %1 expands to more than %2 bytes")
                                    .arg(path)
                                    .arg(limits.maxTotalBytes));
            total += entry.size;
            // Runs before the append, while size() is still the index the entry will get.
            // Inserting an existing name replaces its index, which makes the last duplicate win in
            // find().
            m_lastByName.insert(entry.name, m_entries.size());
            m_entries.append(entry);
        }
        const qint64 archiveSize = QFileInfo(path).size();
        // Dividing avoids the overflow a product could cause, and rounds in the archive's favour.
        // With the defaults, 20 MiB of output gives 20971520 / 1100 = 19065, so an archive below
        // 19065 bytes is refused.
        if (total > limits.maxRatioFreeBytes && total / limits.maxRatio > archiveSize)
            throw VexoError(QStringLiteral("ZIP archive %1 expands too far: %2 bytes from an archive of %3 bytes")
                                .arg(path)
                                .arg(total)
                                .arg(archiveSize));
    } catch (...) {
        zip_discard(m_archive);
        throw;
    }
}

ZipReader::~ZipReader() { zip_discard(m_archive); }

// Null when no entry has exactly this name. The pointer leads into m_entries, which does not
// change after construction, and is valid as long as the reader lives.
const ZipReader::Entry *ZipReader::find(const QString &name) const
{
    const auto it = m_lastByName.constFind(name);
    return it == m_lastByName.cend() ? nullptr : &m_entries.at(*it);
}

qint64 ZipReader::read(const Entry &entry, const std::function<void(QByteArrayView)> &sink) const
{
    if (entry.method != ZIP_CM_STORE && entry.method != ZIP_CM_DEFLATE && entry.method != ZIP_CM_BZIP2)
        throw VexoError(QStringLiteral("Unsupported zip compression method %1").arg(entry.method));
    if (entry.encrypted)
        throw VexoError(QStringLiteral("Encrypted ZIP entries are not supported: %1").arg(entry.name));

    // Opened by index, not by name, so each of several entries sharing a name can be read.
    zip_file_t *file = zip_fopen_index(m_archive, static_cast<zip_uint64_t>(entry.index), 0);
    if (!file)
        throw VexoError(QStringLiteral("Cannot decompress %1: %2").arg(entry.name, archiveErrorText(m_archive)));
    // Closes the entry on every way out, including an exception thrown by the sink.
    const auto closeFile = qScopeGuard([file] { zip_fclose(file); });

    std::vector<char> block(kReadBlock);
    qint64 total = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(file, block.data(), block.size());
        if (n < 0) {
            // libzip compares the CRC only once the data is complete; that data is good enough here.
            if (zip_error_code_zip(zip_file_get_error(file)) == ZIP_ER_CRC)
                break;
            throw VexoError(QStringLiteral("Cannot decompress %1: %2").arg(entry.name, QString::fromUtf8(zip_file_strerror(file))));
        }
        if (n == 0)
            break;
        total += n;
        // Checked before the block is passed on, so the sink never receives more than entry.size
        // bytes, even if the data would go on expanding.
        if (total > entry.size)
            throw VexoError(QStringLiteral("ZIP entry %1 holds more data than its declared %2 bytes")
                                .arg(entry.name)
                                .arg(entry.size));
        // The view is valid only during this call, as the next round overwrites the block. A later
        // error can still throw, so what the sink has received counts only once read() returns.
        sink(QByteArrayView(block.data(), n));
    }
    // Catches data that ends early. The exit on a CRC mismatch passes through here as well, so
    // such an entry must still have its declared length.
    if (total != entry.size)
        throw VexoError(QStringLiteral("ZIP entry %1 holds %2 bytes instead of its declared %3")
                            .arg(entry.name)
                            .arg(total)
                            .arg(entry.size));
    return total;
}

} // namespace vexo
