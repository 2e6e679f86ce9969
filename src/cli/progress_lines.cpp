/*
 * Prints throttled progress lines on stderr and decides whether they are wanted, with the terminal
 * check mapped to its Windows names where needed.
 */
#include "progress_lines.h"

#include <cstdio>
#include <iostream>

#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace vexo::cli {

ProgressLines::ProgressLines()
{
    m_sinceLast.start();
}

void ProgressLines::operator()(qsizetype processed, qsizetype total)
{
    // The last item skips the time limit: at 10 of 10 the first test is false, so the line is
    // printed.
    if (processed < total && m_sinceLast.elapsed() < 250)
        return;
    m_sinceLast.restart();
    std::cerr << QStringLiteral("Processing: %1 of %2").arg(processed).arg(total).toStdString() << std::endl;
}

bool showsProgress(const CliContext &context, bool asked)
{
    return asked || (!context.quiet && isatty(fileno(stderr)));
}

} // namespace vexo::cli
