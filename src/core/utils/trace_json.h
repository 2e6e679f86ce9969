#pragma once

#include "utils/json.h"

#include <QString>

namespace vexo {

// A value as one compact line of a trace. Written inside a qCDebug statement, it is not even
// made while the trace's category is off.
inline QString traceJson(const Json &data)
{
    return QString::fromStdString(toCompactJson(data));
}

} // namespace vexo
