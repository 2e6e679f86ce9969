#pragma once

#include "utils/logging.h"

#include <QString>

namespace vexo {

// One console line of the store's trace (category vexo.store).
inline void storeLog(const QString &line) { qCDebug(lcStore).noquote() << line; }

} // namespace vexo
