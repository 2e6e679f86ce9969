#pragma once

#include "models/portable_content.h"

#include <QString>
#include <QStringList>

namespace vexo {

// What an import did not take over from an archive's own claims: a certificate hash that its
// data does not give, and profile fields (owner, creator, reputation points), which only the
// chain can vouch for. The user must learn of both: such a certificate is not the one that was
// registered, or not known to be. And what other readers would read differently in the archive,
// which the import read as the later entry or member counts.
struct ImportNotice {
    QString recordedHash; // the archive's "contentHash"
    QString recomputedHash; // the hash of its validated data, which the store keeps
    QString droppedOwner;
    QString droppedCreator;
    qint64 droppedRps = 0;
    QStringList ambiguities; // as archiveAmbiguities() words them

    // `recorded` as the archive states it, `imported` as the store takes it.
    static ImportNotice of(const PortableContent &recorded, const PortableContent &imported);

    bool hashDiffers() const { return recordedHash != recomputedHash; }
    bool profileDropped() const
    {
        return !droppedOwner.isEmpty() || !droppedCreator.isEmpty() || droppedRps != 0;
    }
    // One sentence per finding, translated when a catalogue is loaded; empty when there is none.
    QStringList warnings() const;
    // {"recordedHash", "recomputedHash", "hashMatches", "droppedProfile": {...} or null,
    //  "ambiguities": [...], "warnings": [...]}
    Json toJson() const;
};

} // namespace vexo
