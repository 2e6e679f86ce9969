#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vexo {

// Who may read a written file: the umask decides for files handed to the user (exports), the
// store's own files are its user's alone (0600).
enum class FileAccess { UserDefault, OwnerOnly };

// Writes bytes to path through a temporary file in the same folder, synced and then renamed
// over path, so a crash leaves either the old file or the new one, never a torn one. A symbolic
// link at path is replaced, never written through. Every write, the sync, the close and the
// rename are checked: throws VexoError when any fails, leaving the previous file as it was (or,
// when only the final sync of the folder fails, the new file in its place). This is the one way
// the program replaces a file it owns or hands to the user.
void writeFileAtomically(
    const QString &path, QByteArrayView bytes, FileAccess access = FileAccess::UserDefault);

// New files of one folder written as a group, each as writeFileAtomically writes it (owner
// only) but with one flush for all: add() writes a temporary file beside each target, commit()
// syncs the file system once, renames them over their targets in the order added and syncs the
// folder. A crash leaves each target absent or whole. Temporary files not renamed are removed
// when the group goes.
class NewFileGroup {
public:
    explicit NewFileGroup(QString folder);
    ~NewFileGroup();
    NewFileGroup(const NewFileGroup &) = delete;
    NewFileGroup &operator=(const NewFileGroup &) = delete;

    // Throws VexoError when the temporary file cannot be written.
    void add(const QString &name, QByteArrayView bytes);
    // renamed(i) follows the rename of the i-th file added, so that a caller can take back what
    // took its place when a later step throws VexoError.
    void commit(const std::function<void(qsizetype)> &renamed);

private:
    struct Pending;
    QString m_folder;
    std::vector<Pending> m_pending;
    qsizetype m_unnamedRoom = 0; // how many more files may hold a descriptor until the commit
};

struct StreamedCopy {
    qint64 size = 0;
    QString hash; // SHA-256 of the bytes copied
};

// Streams source into a temporary file beside each target, hashing the bytes on the way, and
// renames them over the targets only when keep(result) says so; otherwise the targets stay as
// they were. A target may be the source itself; a link at a target is replaced, not followed.
// The copies are the store's, readable by their owner only. Throws VexoError when a file cannot
// be read or written.
StreamedCopy copyFileAtomically(
    const QString &source, const QStringList &targets, const std::function<bool(const StreamedCopy &)> &keep);

// Makes a file written by other means (a library that renames its own temporary file into
// place) durable, with its folder entry. Throws VexoError when the file system reports a failure.
void syncWrittenFile(const QString &path);

// Makes the entries of a folder (new files, renames) durable; a no-op where unsupported. Throws
// VexoError when the file system reports a failure.
void syncFolder(const QString &folder);

// Makes everything written to the filesystem holding folder durable at once (file data and
// folder entries): one flush for a batch of new files instead of one per file. Throws VexoError
// when the filesystem reports a write error.
void syncFileSystem(const QString &folder);

// Creates folder with its missing parents, readable by their owner only (0700) whatever the
// umask; throws VexoError when it cannot.
void makeFolder(const QString &folder);

} // namespace vexo
