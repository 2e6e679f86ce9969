#pragma once

#include "cli_command.h"

#include <QElapsedTimer>

namespace vexo::cli {

// "Processing: N of M" on stderr, at most four times a second and once more for the last item.
class ProgressLines {
public:
    ProgressLines();
    void operator()(qsizetype processed, qsizetype total);

private:
    QElapsedTimer m_sinceLast;
};

// Like other tools' progress, the lines show on a terminal only unless asked for (--progress):
// a script that keeps stderr gets no lines it did not ask for.
bool showsProgress(const CliContext &context, bool asked);

} // namespace vexo::cli
