#pragma once

#include "utils/logging.h"

#include <QString>

namespace vexo {

// One console line of the store's trace (category vexo.store).
inline void storeLog(const QString &line) { qCDebug(lcStore).noquote() << line; }

// A fault that did not stop the operation (a clean-up that failed after a complete commit), shown
// whether or not the trace is on.
inline void storeWarning(const QString &text)
{
    qCWarning(lcStore).noquote() << QStringLiteral("warning: ") + text;
}

} // namespace vexo
