#pragma once

#include <QtGlobal>

#include <sys/stat.h>

namespace vexo {

// What tells one version of a file from another without reading it: its inode (every store write
// renames a new file into place, a new inode even when size and time agree), its size and the
// time its inode last changed, which no program can set back.
struct FileStamp {
    quint64 inode = 0;
    qint64 size = 0;
    qint64 changedNs = 0;
    bool operator==(const FileStamp &) const = default;

    static FileStamp of(const struct stat &status)
    {
        return { static_cast<quint64>(status.st_ino), static_cast<qint64>(status.st_size),
            qint64(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec };
    }
};

} // namespace vexo
