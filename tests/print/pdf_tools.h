#pragma once

// Reads a PDF back with the poppler tools (Debian package poppler-utils) and zbarimg, the way a
// reader's viewer, search and phone would.

#include "qr/zbar_decoder.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vexo::testing {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline ToolRun runTool(const QString &program, const QStringList &arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        ADD_FAILURE() << program.toStdString() << " is not installed";
        return {};
    }
    QProcess process;
    process.start(path, arguments);
    process.waitForFinished(120000);
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}

// The text a search finds on the pages, lines joined by spaces. Like a viewer's search, it
// compares letters rather than their joined shapes (Arabic comes out in presentation forms) and
// ignores the direction marks around right-to-left runs.
inline QString pdfText(const QString &pdf)
{
    QString text = runTool(QStringLiteral("pdftotext"),
        { QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-") })
                       .out.normalized(QString::NormalizationForm_KC);
    static const QRegularExpression directionMarks(QStringLiteral("[\\x{200e}\\x{200f}\\x{202a}-\\x{202e}]"));
    text.remove(directionMarks);
    return text.simplified();
}

// pdfinfo's "Key: value" lines.
inline QMap<QString, QString> pdfInfo(const QString &pdf)
{
    QMap<QString, QString> info;
    const QString out
        = runTool(QStringLiteral("pdfinfo"), { QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf }).out;
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            info.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return info;
}

struct PdfFont {
    QString name;
    bool embedded = false;
};

inline QList<PdfFont> pdfFonts(const QString &pdf)
{
    QList<PdfFont> fonts;
    const QStringList lines = runTool(QStringLiteral("pdffonts"), { pdf }).out.split(QLatin1Char('\n'));
    // name type encoding emb sub uni object ID: the type may hold spaces, the flags do not.
    static const QRegularExpression row(
        QStringLiteral("^(\\S+)\\s.*\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"));
    for (const QString &line : lines.mid(2)) {
        if (const QRegularExpressionMatch match = row.match(line.trimmed()); match.hasMatch())
            fonts.append({ match.captured(1), match.captured(2) == QLatin1String("yes") });
    }
    return fonts;
}

// The page as an image, as a scanner gives it.
inline QString renderPage(const QString &pdf, const QString &prefix, int page = 1, int dpi = 150)
{
    runTool(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
            QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdf,
            prefix });
    return prefix + QStringLiteral(".png");
}

// What a phone reads from the page's QR codes, rendered at a printer-like resolution.
inline QStringList scanPage(const QString &pdf, int page = 1, int dpi = 150)
{
    QTemporaryDir dir;
    return decodeQrFile(renderPage(pdf, dir.filePath(QStringLiteral("page")), page, dpi))
        .split(QLatin1Char('\n'));
}

// The files a PDF carries, as pdfdetach lists and saves them: name and bytes, in their order.
inline QList<std::pair<QString, QByteArray>> pdfAttachments(const QString &pdf)
{
    QList<std::pair<QString, QByteArray>> files;
    const QStringList lines = runTool(QStringLiteral("pdfdetach"),
        { QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-list"), pdf })
                                  .out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QTemporaryDir dir;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString name = lines[i].section(QStringLiteral(": "), 1);
        const QString saved = dir.filePath(QString::number(i));
        runTool(QStringLiteral("pdfdetach"),
            { QStringLiteral("-save"), QString::number(i), QStringLiteral("-o"), saved, pdf });
        QFile file(saved);
        files.append({ name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray() });
    }
    return files;
}

struct WordBox {
    QString word;
    QRectF box; // points
};

struct PageWords {
    QSizeF size; // points
    QList<WordBox> words;
};

// Every word of the first page with its box, from pdftotext -bbox.
inline PageWords pageWords(const QString &pdf)
{
    const QString html = runTool(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
            QStringLiteral("1"), pdf, QStringLiteral("-") })
                             .out;
    PageWords page;
    static const QRegularExpression pageTag(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    if (const QRegularExpressionMatch match = pageTag.match(html); match.hasMatch())
        page.size = QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
    static const QRegularExpression wordTag(
        QStringLiteral("<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" "
                       "yMax=\"([\\d.-]+)\">([^<]*)</word>"));
    for (auto it = wordTag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        page.words.append({ match.captured(5),
            QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                QPointF(match.captured(3).toDouble(), match.captured(4).toDouble())) });
    }
    return page;
}

} // namespace vexo::testing
