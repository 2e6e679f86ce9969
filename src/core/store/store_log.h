#pragma once

#include "utils/logging.h"

// One console line of the store's trace (category vexo.store). A statement, not a function, so
// that the line is not even formatted while the category is off:
//     storeLog(QStringLiteral("Content ID: %1").arg(id));
#define storeLog(line) qCDebug(lcStore).noquote() << (line)
