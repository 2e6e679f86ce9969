#pragma once

#include "models/portable_content.h"
#include "store/file_stamp.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>
#include <vector>

// The metadata files of the store's contents folder, read as the start-up load reads them.
namespace vexo::metadataFiles {

// File names of a folder as it gives them, sorted as texts (by UTF-16 code units), kept in one
// block: a store of many certificates lists them all at once, and the list lasts the whole load.
// Copies share the block, as Qt's containers do.
class Names {
public:
    qsizetype size() const { return m_ends.size(); }
    QString at(qsizetype i) const;

private:
    friend Names names(const QString &contentsFolder);
    QByteArray m_bytes;
    QList<qsizetype> m_ends;
};

// The names of the ".json" entries of the contents folder that are not folders, sorted; other
// entries are passed over. Links, devices and pipes are listed so that they are reported as
// damaged metadata. Names rather than paths: a store of many certificates lists them all at once.
// Throws VexoError when the folder cannot be listed.
Names names(const QString &contentsFolder);

inline QString pathOf(const QString &contentsFolder, const QString &name)
{
    return contentsFolder + QLatin1Char('/') + name;
}

// The content of a metadata file: a bounded regular file (never through a link) holding a JSON
// object with canonical ids. Throws VexoError otherwise. stamp: as readRegularFile gives it.
PortableContent read(const QString &path, std::optional<FileStamp> *stamp = nullptr);

// What read() gave for one file: the content, or the error it threw; and the stamp of the file
// it opened, none when it could open none.
struct ReadResult {
    PortableContent content;
    std::exception_ptr error;
    std::optional<FileStamp> stamp;
};

// read() of every named file, on all cores, in the order of names: a full load spends most of
// its time reading and decoding the metadata, which touches nothing but the file it reads.
std::vector<ReadResult> readAll(const QString &contentsFolder, const Names &names);

// The content id a metadata file is named after ("{id}.json").
inline QString idOf(const QString &name)
{
    return name.chopped(5);
}

} // namespace vexo::metadataFiles
