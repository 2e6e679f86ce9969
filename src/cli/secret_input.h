#pragma once

#include <QString>

namespace vexo::cli {

// One line of standard input, so a password or passphrase never shows in the process list or
// the history.
QString secretLineFromStdin();

} // namespace vexo::cli
