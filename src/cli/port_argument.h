#pragma once

#include "cli_command.h"

namespace vexo::cli {

// A TCP port typed on the command line, refused as the settings screen refuses it.
inline int portArgument(const QString &text)
{
    bool ok = false;
    const int port = text.toInt(&ok);
    if (!ok || port < 1 || port > 65535)
        throw UsageError("Please enter a valid port number (1-65535)");
    return port;
}

} // namespace vexo::cli
