#pragma once

#include <QLoggingCategory>

// Runs the ZIP tools this project did not write (Python's zipfile, Info-ZIP zip and unzip), so
// archives are checked against, and built by, someone else's reading of the format.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace vexo::test {

struct ToolResult {
    int exitCode = -1;
    QString output; // stdout and stderr together
};

inline ToolResult runTool(
    const QString &program, const QStringList &arguments, const QString &workingDir = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(program, arguments);
    if (!process.waitForFinished(120'000))
        return { -1, QStringLiteral("%1 did not finish: %2").arg(program, process.errorString()) };
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromUtf8(process.readAll()) };
}

// Runs a Python script with the given arguments (sys.argv[1:]); fails the test when it fails.
inline QString runPython(const QString &script, const QStringList &arguments = {})
{
    // The system interpreter when there is one: version-manager shims cost seconds per start.
    static const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3"))
        ? QStringLiteral("/usr/bin/python3")
        : QStringLiteral("python3");
    const ToolResult result = runTool(python, QStringList { QStringLiteral("-c"), script } + arguments);
    EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
    return result.output;
}

// Writes a copy of an exported archive changed as `what` says: "data" changes the recipient but
// keeps the recorded hash, "hash" records a wrong hash, "part" changes every attached file,
// "part-name" renames the first attached file, "profile" adds owner, creator and reputation
// points, "duplicate" writes the metadata entry twice.
inline void writeTamperedArchive(const QString &source, const QString &target, const QString &what)
{
    runPython(QStringLiteral(R"PY(
import json, sys, zipfile
source, target, what = sys.argv[1:4]
with zipfile.ZipFile(source) as z, zipfile.ZipFile(target, 'w', zipfile.ZIP_DEFLATED) as out:
    for info in z.infolist():
        data = z.read(info)
        if info.filename == 'metadata.json':
            meta = json.loads(data)
            if what == 'data':
                meta['standardData']['recipient'] = 'Mallory'
            if what == 'hash':
                meta['contentHash'] = '0' * 64
            if what == 'profile':
                meta.update(owner='RXowner', creator='RXcreator', rps=7)
            if what == 'part-name':
                meta['parts'][0]['name'] = 'renamed.pdf'
            data = json.dumps(meta).encode()
            if what == 'duplicate':
                out.writestr(info.filename, data)
        if info.filename.startswith('files/') and what == 'part':
            data = b'tampered ' + data
        out.writestr(info.filename, data)
)PY"),
        { source, target, what });
}

// One entry of an archive built by Python's zipfile: method "stored", "deflate" or "bzip2".
struct PyEntry {
    QString name;
    QByteArray bytes;
    QString method = QStringLiteral("deflate");
};

// Writes `entries`, in order and duplicates included, with Python's zipfile.
inline void writePythonZip(const QString &archive, const QList<PyEntry> &entries)
{
    QTemporaryDir staging;
    QStringList arguments { archive };
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString data = staging.filePath(QString::number(i));
        QFile file(data);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(entries[i].bytes);
        file.close();
        arguments << entries[i].name << data << entries[i].method;
    }
    runPython(
        QStringLiteral("import sys, warnings, zipfile\n"
                       "warnings.simplefilter('ignore')\n"
                       "methods = {'stored': zipfile.ZIP_STORED, 'deflate': zipfile.ZIP_DEFLATED, 'bzip2': "
                       "zipfile.ZIP_BZIP2}\n"
                       "a = sys.argv[2:]\n"
                       "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                       "    for name, data, method in zip(a[0::3], a[1::3], a[2::3]):\n"
                       "        z.writestr(name, open(data, 'rb').read(), compress_type=methods[method])\n"),
        arguments);
}

// Collects the lines of the vexo.archive category while it lives; other vexo lines are dropped.
class ArchiveConsole {
public:
    ArchiveConsole()
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(&capture);
        QLoggingCategory::setFilterRules(
            QStringLiteral("vexo.*.debug=true")); // trace lines are debug messages
    }
    ~ArchiveConsole()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(s_previous);
    }
    ArchiveConsole(const ArchiveConsole &) = delete;
    ArchiveConsole &operator=(const ArchiveConsole &) = delete;

    const QStringList &lines() const { return s_lines; }
    bool has(const QString &line) const { return s_lines.contains(line); }
    // The first line that starts with prefix, or an empty text.
    QString startingWith(const QString &prefix) const
    {
        const auto it = std::find_if(
            s_lines.begin(), s_lines.end(), [&](const QString &l) { return l.startsWith(prefix); });
        return it == s_lines.end() ? QString() : *it;
    }

private:
    static void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (qstrcmp(context.category, "vexo.archive") == 0)
            s_lines.append(message);
        else if (s_previous && qstrncmp(context.category, "vexo.", 5) != 0)
            s_previous(type, context, message);
    }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace vexo::test
