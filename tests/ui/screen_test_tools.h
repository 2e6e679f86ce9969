#pragma once

// What the screens' tests need beyond QML: reading QR codes back with a real decoder, files of
// their own, and a credential store that can be made to fail.

#include "qr/zbar_decoder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

class ScreenTestTools : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool failCredentialWrites READ failCredentialWrites WRITE setFailCredentialWrites NOTIFY
                   failCredentialWritesChanged)

public:
    ScreenTestTools(bool &failCredentialWrites, QString documentsDir, QObject *parent = nullptr)
        : QObject(parent), m_failCredentialWrites(failCredentialWrites), m_documentsDir(std::move(documentsDir))
    {
    }

    bool failCredentialWrites() const { return m_failCredentialWrites; }
    void setFailCredentialWrites(bool fail)
    {
        m_failCredentialWrites = fail;
        emit failCredentialWritesChanged();
    }

    // A path in a folder of this test run, for images grabbed from items.
    Q_INVOKABLE QString tempFile(const QString &name) const { return m_dir.filePath(name); }
    Q_INVOKABLE QUrl fileUrl(const QString &path) const { return QUrl::fromLocalFile(path); }
    // What zbarimg reads from a PNG: the decoded text, or "zbarimg: ..." when it reads nothing.
    Q_INVOKABLE QString decodeQr(const QString &pngPath) const { return decodeQrFile(pngPath); }
    // Changes a stored content's metadata file behind the store's back, as a damaged disk or
    // another program would; true when `before` was found and replaced.
    Q_INVOKABLE bool tamperWithStoredRecord(const QString &contentId, const QString &before, const QString &after) const
    {
        QFile file(m_documentsDir + QStringLiteral("/pcontent/contents/") + contentId + QStringLiteral(".json"));
        if (!file.open(QIODevice::ReadWrite))
            return false;
        QByteArray text = file.readAll();
        if (!text.contains(before.toUtf8()))
            return false;
        text.replace(before.toUtf8(), after.toUtf8());
        return file.resize(0) && file.seek(0) && file.write(text) == text.size();
    }

    // Every file and folder under the store with its size, time and content hash, to show that
    // something left the store as it was.
    Q_INVOKABLE QStringList storeSnapshot() const
    {
        QStringList entries;
        QDirIterator it(m_documentsDir + QStringLiteral("/pcontent"), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.nextFileInfo());
            QFile file(info.filePath());
            const QByteArray hash = info.isFile() && file.open(QIODevice::ReadOnly)
                                        ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
                                        : QByteArray();
            entries << QStringLiteral("%1 %2 %3 %4")
                           .arg(info.filePath())
                           .arg(info.size())
                           .arg(info.lastModified().toMSecsSinceEpoch())
                           .arg(QString::fromLatin1(hash));
        }
        entries.sort();
        return entries;
    }

signals:
    void failCredentialWritesChanged();

private:
    bool &m_failCredentialWrites;
    QString m_documentsDir;
    QTemporaryDir m_dir;
};
