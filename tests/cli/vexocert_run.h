/*
 * Starts the command-line binary as a child process, waits for it and returns its exit code,
 * standard output and standard error together.
 */
#pragma once

#include "print/pdf_tools.h"

#include <QProcess>
#include <QTemporaryDir>

namespace vexo::testing {

// vexocert on the store under documents, run to its end.
inline ToolRun vexocert(const QTemporaryDir &documents, const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(VEXOCERT_BINARY),
        QStringList { QStringLiteral("--documents"), documents.path() } + arguments);
    process.waitForFinished(300000);
    // A run that ended in a crash reports -1.
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}

} // namespace vexo::testing
