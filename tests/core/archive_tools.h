#pragma once

// Runs the ZIP tools this project did not write (Python's zipfile, Info-ZIP zip and unzip), so
// archives are checked against, and built by, someone else's reading of the format.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace vexo::test {

struct ToolResult {
    int exitCode = -1;
    QString output; // stdout and stderr together
};

inline ToolResult runTool(const QString &program, const QStringList &arguments, const QString &workingDir = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(program, arguments);
    if (!process.waitForFinished(120'000))
        return {-1, QStringLiteral("%1 did not finish: %2").arg(program, process.errorString())};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// Runs a Python script with the given arguments (sys.argv[1:]); fails the test when it fails.
inline QString runPython(const QString &script, const QStringList &arguments = {})
{
    const ToolResult result = runTool(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
    return result.output;
}

} // namespace vexo::test
