#pragma once

#include "utils/logging.h"

// One console line of the store's trace (category vexo.store). A statement, not a function, so
// that the line is not even formatted while the category is off:
//     storeLog(QStringLiteral("Content ID: %1").arg(id));
#define storeLog(line) qCDebug(lcStore).noquote() << (line)

namespace vexo {

// A fault that did not stop the operation (a clean-up that failed after a complete commit), shown
// whether or not the trace is on.
inline void storeWarning(const QString &text)
{
    qCWarning(lcStore).noquote() << QStringLiteral("warning: ") + text;
}

} // namespace vexo
