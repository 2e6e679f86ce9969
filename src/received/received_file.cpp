/*
 * Finds the files to check and reads from each what can be checked, before any judgement is made.
 * receivedFiles() expands folders, readReceivedFile() tells the kind by content and fills in
 * archives, page texts and codes, and copyArchive() later puts an attached archive on disk for the
 * archive check. A fault in reading one file stays in its result, so the others can go on.
 */
#include "received_file.h"

#include "archive/exported_archive.h"
#include "qr_reading.h"
#include "utils/errors.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryFile>

#include <algorithm>

namespace vexo {

namespace {

// Fine enough for the certificate data code of a page (modules of 0.4 mm are 3 pixels here).
constexpr int pageScanDpi = 200;

// Filters only what a folder search finds. A file named directly is taken whatever its suffix.
const QStringList receivedSuffixes { QStringLiteral("pcontent"), QStringLiteral("pdf"), QStringLiteral("png"),
    QStringLiteral("jpg"), QStringLiteral("jpeg") };

} // namespace

ReceivedFile::Kind receivedFileKind(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VexoError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    // Eight bytes cover both signatures tested here; PK opens a ZIP file. The image test comes
    // last and looks at the file itself.
    const QByteArray head = file.read(8);
    if (head.startsWith("%PDF-"))
        return ReceivedFile::Kind::Pdf;
    if (head.startsWith("PK"))
        return ReceivedFile::Kind::Archive;
    if (!QImageReader::imageFormat(path).isEmpty())
        return ReceivedFile::Kind::Image;
    return ReceivedFile::Kind::Unsupported;
}

namespace {

// Either sign is enough, since a PDF may leave the type out.
bool isArchive(const PdfEmbeddedFile &file)
{
    return file.mimeType == archiveMimeType
        || file.name.endsWith(QStringLiteral(".pcontent"), Qt::CaseInsensitive);
}

void readPdf(ReceivedFile &received)
{
    // The archives must be known before the page loop, which draws pages and searches them for
    // codes only when there are none.
    for (PdfEmbeddedFile &file : pdfEmbeddedFiles(received.path)) {
        if (isArchive(file))
            received.archives.append(std::move(file));
    }
    const PdfPages pages(received.path);
    for (int page = 0; page < pages.count(); ++page) {
        // Every page adds an entry, even an empty one, so that an attachment's page number is an
        // index into this list.
        received.pageTexts.append(pages.text(page));
        if (received.archives.isEmpty()) {
            for (const QString &code : readQrCodes(pages.image(page, pageScanDpi)))
                if (!received.codes.contains(code))
                    received.codes.append(code);
        }
    }
}

} // namespace

ReceivedFile readReceivedFile(const QString &path)
{
    ReceivedFile received;
    received.path = path;
    try {
        // Set before the contents are read: a damaged PDF keeps its kind beside the error, and
        // whatever was read before the fault.
        received.kind = receivedFileKind(path);
        switch (received.kind) {
        case ReceivedFile::Kind::Pdf:
            readPdf(received);
            break;
        case ReceivedFile::Kind::Image: {
            QImageReader reader(path);
            reader.setAutoTransform(true); // a phone's photo stands as it was taken
            const QImage image = reader.read();
            if (image.isNull())
                throw VexoError(
                    QStringLiteral("Cannot read the image %1: %2").arg(path, reader.errorString()));
            received.codes = readQrCodes(image);
            break;
        }
        case ReceivedFile::Kind::Archive:
        case ReceivedFile::Kind::Unsupported:
            break;
        }
    } catch (const std::exception &error) {
        received.error = errorText(error);
    }
    return received;
}

QString copyArchive(const PdfEmbeddedFile &archive, const QString &folder)
{
    // Qt replaces the six X with characters that make the name unique. Automatic removal is off
    // because the file must outlast this object; removing it is left to the owner of the folder.
    QTemporaryFile copy(folder + QStringLiteral("/attached-XXXXXX.pcontent"));
    copy.setAutoRemove(false);
    // A short write counts as a failure, and the flush brings buffered bytes into the file before
    // its path is handed on.
    if (!copy.open() || copy.write(archive.bytes) != archive.bytes.size() || !copy.flush())
        throw VexoError(
            QStringLiteral("Cannot copy the attached archive %1: %2").arg(archive.name, copy.errorString()));
    return copy.fileName();
}

QStringList receivedFiles(const QStringList &paths)
{
    QStringList files;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            QStringList found;
            QDirIterator it(path, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                if (receivedSuffixes.contains(QFileInfo(file).suffix().toLower()))
                    found.append(file);
            }
            // The iterator promises no order, so each folder's files are sorted, while the given
            // paths keep theirs. A file reached by two paths is listed twice.
            std::sort(found.begin(), found.end());
            files += found;
        } else if (info.exists()) {
            files.append(path);
        } else {
            throw VexoError(QStringLiteral("Cannot read %1: no such file").arg(path));
        }
    }
    return files;
}

} // namespace vexo
