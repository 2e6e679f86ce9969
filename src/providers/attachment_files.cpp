/*
 * Resolves a stored certificate's attached file by certificate id and part id, and gives the user
 * a copy of it whose hash was compared on the way. open() and saveAs() share one path:
 * storedPart() finds name, hash and file on the calling thread, a pooled worker does the copying,
 * and a continuation bound to this object emits opened or saved. Failures on the worker come back
 * as text in a CopyOutcome, so no exception crosses between the threads.
 */
#include "attachment_files.h"

#include "content_provider.h"
#include "local_path.h"
#include "store/atomic_file.h"
#include "utils/errors.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace vexo {

namespace {

// An empty error means success. open() sets path before it copies, so error has to be looked at
// first.
struct CopyOutcome {
    QString path;
    QString error;
};

// Copies the stored file to target when its bytes are still the part's.
void copyIntact(const QString &source, const QString &hash, const QString &target)
{
    // Stays false until the callback has compared the hashes, so a copy whose callback never ran
    // ends in the error below as well.
    bool intact = false;
    copyFileAtomically(
        source, { target }, [&](const StreamedCopy &copy) { return intact = copy.hash == hash; });
    if (!intact)
        throw VexoError(QStringLiteral("The stored file no longer matches its hash; verify the certificate"));
}

// A part's name from an archive is someone else's text: only its last component, never empty.
QString safeFileName(const QString &name)
{
    // Backslashes become slashes first, because outside Windows QFileInfo takes a backslash for an
    // ordinary character: "..\docs\a.pdf" becomes "../docs/a.pdf" and yields "a.pdf".
    QString safe = QFileInfo(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    // A name ending in a slash has an empty last component, and "." or ".." would name a folder
    // instead of a file inside the temporary one.
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("attachment");
    return safe;
}

} // namespace

AttachmentFiles::AttachmentFiles(QObject *parent)
    : QObject(parent)
{
}

void AttachmentFiles::setContentProvider(ContentProvider *provider)
{
    if (provider == m_contentProvider)
        return;
    m_contentProvider = provider;
    emit contentProviderChanged();
}

QVariantMap AttachmentFiles::describe(const QString &fileUrlOrPath) const
{
    const QFileInfo info(localPath(fileUrlOrPath));
    // Size 0 remains a valid answer for an empty file; folders and missing files get -1.
    return { { QStringLiteral("path"), info.absoluteFilePath() }, { QStringLiteral("name"), info.fileName() },
        { QStringLiteral("size"), info.isFile() && info.isReadable() ? info.size() : qint64(-1) } };
}

AttachmentFiles::StoredPart AttachmentFiles::storedPart(const QString &contentId, const QString &partId) const
{
    // A provider that was not set, or that has been destroyed since (the QPointer is then null),
    // ends in the same error as an unknown id.
    if (const std::optional<StoredContent> stored
        = m_contentProvider ? m_contentProvider->storedContent(contentId) : std::nullopt) {
        const QList<ContentPart> &parts = stored->content.parts();
        const QStringList &files = stored->files;
        // Parts and files belong together by index. Stopping at the shorter list makes a part
        // without a file count as not found.
        for (qsizetype i = 0; i < parts.size() && i < files.size(); ++i) {
            if (parts.at(i).id() == partId)
                return { parts.at(i).name(), parts.at(i).hash(), files.at(i) };
        }
    }
    throw VexoError(QStringLiteral("The attached file is not in the store"));
}

void AttachmentFiles::open(const QString &contentId, const QString &partId)
{
    StoredPart part;
    try {
        part = storedPart(contentId, partId);
    } catch (const std::exception &error) {
        emit opened(false, {}, errorText(error));
        return;
    }
    // The worker captures only the part, by value, and never this. The continuation has this as
    // its context, so it runs on this object's thread and is dropped if the object is gone by
    // then.
    QtConcurrent::run([part] {
        CopyOutcome outcome;
        try {
            // Kept after this call: the program that opens the copy reads it later.
            QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("vexocert-attachment-XXXXXX")));
            if (!folder.isValid())
                throw VexoError(
                    QStringLiteral("Cannot create a temporary folder: %1").arg(folder.errorString()));
            folder.setAutoRemove(false);
            outcome.path = folder.filePath(safeFileName(part.name));
            copyIntact(part.file, part.hash, outcome.path);
            QFile::setPermissions(outcome.path, QFileDevice::ReadOwner);
        } catch (const std::exception &error) {
            outcome.error = errorText(error);
        }
        return outcome;
    }).then(this, [this, name = part.name](const CopyOutcome &outcome) {
        // The error is tested first, so the desktop is not asked to open a copy that failed.
        if (outcome.error.isEmpty() && !QDesktopServices::openUrl(QUrl::fromLocalFile(outcome.path))) {
            emit opened(false, name, errorText(VexoError(QStringLiteral("No program opens this file"))));
            return;
        }
        emit opened(outcome.error.isEmpty(), name, outcome.error);
    });
}

void AttachmentFiles::saveAs(const QString &contentId, const QString &partId, const QString &targetFile)
{
    StoredPart part;
    try {
        part = storedPart(contentId, partId);
    } catch (const std::exception &error) {
        emit saved(false, {}, errorText(error));
        return;
    }
    QtConcurrent::run([part, target = QFileInfo(localPath(targetFile)).absoluteFilePath()] {
        CopyOutcome outcome;
        try {
            copyIntact(part.file, part.hash, target);
            // Set only after the copy succeeded, so saved carries an empty path along with an
            // error.
            outcome.path = target;
        } catch (const std::exception &error) {
            outcome.error = errorText(error);
        }
        return outcome;
    }).then(this, [this](const CopyOutcome &outcome) {
        emit saved(outcome.error.isEmpty(), outcome.path, outcome.error);
    });
}

} // namespace vexo
