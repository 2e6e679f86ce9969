#include "commands.h"

namespace vexo::cli {

int runHashCommand(const CliContext &, const QStringList &) { throw UsageError("not built yet"); }

} // namespace vexo::cli
