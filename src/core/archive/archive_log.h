#pragma once

#include "utils/logging.h"

#include <QString>

namespace vexo {

// One console line of the archive trace (category vexo.archive).
inline void archiveLog(const QString &line)
{
    qCDebug(lcArchive).noquote() << line;
}

inline QString archiveBoolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace vexo
