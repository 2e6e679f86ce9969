#pragma once

#include "models/portable_content.h"

#include <QString>

// A content's next version is written completely beside the stored one, in
// "staging/{id}/files" and "staging/{id}/backup", and made durable; then its metadata is
// committed, and only then do the staged folders take the place of "files/{id}" and
// "backup/{id}". A crash before the commit leaves the stored version untouched (the staging
// folder is dropped at the next load); a crash after it is finished by the next load.
namespace vexo::contentReplacement {

class StagedContent {
public:
    // Fresh, empty staging folders for the content; whatever an earlier attempt left there is
    // dropped first (settle it beforehand when its metadata may already be committed).
    StagedContent(QString root, QString id);
    ~StagedContent(); // drops the staging folder unless install() has emptied it
    StagedContent(const StagedContent &) = delete;
    StagedContent &operator=(const StagedContent &) = delete;

    QString filesFolder() const;
    QString backupFolder() const;

    // One flush of the filesystem makes every staged file and folder durable; call it before
    // committing the metadata that names them.
    void sync() const;
    // After the metadata is committed: moves the staged folders into place and removes the
    // previous version's files.
    void install();

private:
    QString m_root;
    QString m_id;
};

// Finishes what an interrupted replacement left in the staging folder of `content` (its
// committed metadata): a staged folder that proves the metadata takes the place of a stored one
// that does not; then the staging folder is removed. Acts on links themselves, never on their
// targets.
void settle(const QString &root, const PortableContent &content);

// Removes the staging folder of a content id (or a link in its place).
void discard(const QString &root, const QString &id);

// The content ids that have a staging folder (or anything else under a canonical id name).
QStringList stagedIds(const QString &root);

} // namespace vexo::contentReplacement
