#pragma once

#include "models/portable_content.h"

#include <QString>

#include <functional>

// A content's next version is written completely beside the stored one, in
// "staging/{id}/files" and "staging/{id}/backup", and made durable; then its metadata is
// committed, and only then do the staged folders take the place of "files/{id}" and
// "backup/{id}". A crash or an error before the commit leaves the stored version untouched (the
// staging folder is dropped); from the commit on, nothing staged or stored is dropped until the
// metadata on disk has settled which version stays: an error there is finished at once or by
// the next load.
namespace vexo::contentReplacement {

class StagedContent {
public:
    // Fresh, empty staging folders for the content; whatever an earlier attempt left there is
    // dropped first (settle it beforehand when its metadata may already be committed).
    StagedContent(QString root, QString id);
    ~StagedContent(); // drops the staging folder unless the commit has begun
    StagedContent(const StagedContent &) = delete;
    StagedContent &operator=(const StagedContent &) = delete;

    QString filesFolder() const;
    QString backupFolder() const;

    // Makes every staged file and folder durable (one flush of the file system), then runs
    // writeMetadata, which commits the metadata naming them, and moves the staged folders into
    // place. When writeMetadata or a move fails, the metadata then on disk decides: the version
    // it names is made complete now, or at the next load when that fails too. Throws when the
    // new version is not complete in place, VexoError telling which version is kept; a failure to
    // remove the previous version's files afterwards is only a warning.
    void commit(const PortableContent &content, const std::function<void()> &writeMetadata);

private:
    void install();

    QString m_root;
    QString m_id;
    bool m_committing = false;
};

// Finishes what an interrupted replacement left in the staging folder of `content` (its
// committed metadata): a staged folder that proves the metadata takes the place of a stored one
// that does not; then the staging folder is removed. Acts on links themselves, never on their
// targets.
void settle(const QString &root, const PortableContent &content);

// settle() by the metadata stored under id, whatever it is; the staging folder is dropped when
// there is none. For a staging folder an earlier attempt may have left after its commit.
void settleCommitted(const QString &root, const QString &id);

// Removes the staging folder of a content id (or a link in its place).
void discard(const QString &root, const QString &id);

// The content ids that have a staging folder (or anything else under a canonical id name).
QStringList stagedIds(const QString &root);

} // namespace vexo::contentReplacement
