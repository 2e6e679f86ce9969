#pragma once

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// Reads a QR code back with zbarimg, the way a phone's scanner would: what the symbol really says.
// Returns the decoded text, or a text starting with "zbarimg:" that explains the failure.
inline QString decodeQrFile(const QString &pngPath)
{
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty())
        return QStringLiteral("zbarimg: not installed (Debian package zbar-tools)");
    QProcess process;
    process.start(zbarimg,
        { QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sdisable"),
            QStringLiteral("-Sqrcode.enable"), pngPath });
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("zbarimg: no symbol found (exit %1) %2")
            .arg(process.exitCode())
            .arg(QString::fromUtf8(process.readAllStandardError()));
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

inline QString decodeQrImage(const QImage &image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("symbol.png"));
    if (!image.save(path))
        return QStringLiteral("zbarimg: cannot write %1").arg(path);
    return decodeQrFile(path);
}
