#pragma once

// What the screens' tests need beyond QML: reading QR codes back with a real decoder, files of
// their own, and a credential store that can be made to fail.

#include "archive/zip_archive.h"
#include "qr/zbar_decoder.h"
#include "signing/signing_key.h"
#include "store/content_service.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantMap>
#include <QWindow>

class ScreenTestTools : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool failCredentialWrites READ failCredentialWrites WRITE setFailCredentialWrites NOTIFY
            failCredentialWritesChanged)

public:
    ScreenTestTools(bool &failCredentialWrites, QString documentsDir, QObject *parent = nullptr)
        : QObject(parent)
        , m_failCredentialWrites(failCredentialWrites)
        , m_documentsDir(std::move(documentsDir))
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
    Q_INVOKABLE QString writeFile(const QString &name, const QString &text) const
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            return {};
        return file.fileName();
    }
    // A file's bytes as Latin-1 text, so that any bytes compare exactly; "(unreadable)" otherwise.
    Q_INVOKABLE QString readFile(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll())
                                              : QStringLiteral("(unreadable)");
    }
    // Drags local files (paths or file URLs) onto the middle of a window as a file manager would:
    // the drag enters and moves, then, with drop, the files are let go. Gives whether the window
    // took the drag (or the drop).
    Q_INVOKABLE bool dragFiles(QObject *window, const QStringList &paths, bool drop) const
    {
        auto *target = qobject_cast<QWindow *>(window);
        if (!target)
            return false;
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(path.startsWith(QLatin1String("file:")) ? QUrl(path) : QUrl::fromLocalFile(path));
        data.setUrls(urls);
        const QPoint middle(target->width() / 2, target->height() / 2);
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        if (!drop)
            return move.isAccepted();
        QDropEvent dropped(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    }
    Q_INVOKABLE void leaveDrag(QObject *window) const
    {
        QDragLeaveEvent leave;
        if (auto *target = qobject_cast<QWindow *>(window))
            QCoreApplication::sendEvent(target, &leave);
    }
    // What zbarimg reads from a PNG: the decoded text, or "zbarimg: ..." when it reads nothing.
    Q_INVOKABLE QString decodeQr(const QString &pngPath) const { return decodeQrFile(pngPath); }
    // Changes a stored content's metadata file behind the store's back, as a damaged disk or
    // another program would; true when `before` was found and replaced.
    Q_INVOKABLE bool tamperWithStoredRecord(
        const QString &contentId, const QString &before, const QString &after) const
    {
        QFile file(
            m_documentsDir + QStringLiteral("/pcontent/contents/") + contentId + QStringLiteral(".json"));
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
        QDirIterator it(m_documentsDir + QStringLiteral("/pcontent"),
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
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

    // An archive from another institution's store, signed with a key of its own: "path" and
    // the key's "fingerprint". With `altered`, its recipient is changed afterwards, hash kept.
    Q_INVOKABLE QVariantMap signedArchive(const QString &name, bool altered) const
    {
        const QString documents = m_dir.filePath(QStringLiteral("issuer-") + name);
        vexo::ContentService store(documents);
        store.initialize();
        const vexo::SigningKey key = vexo::SigningKey::generate();
        store.setSigningKey(key);
        const QString scan = m_dir.filePath(name + QStringLiteral("-transcript.pdf"));
        QFile file(scan);
        file.open(QIODevice::WriteOnly);
        file.write("%PDF transcript of records");
        file.close();
        const vexo::PortableContent content = store.createContent(QStringLiteral("Jane Doe - 2024-06-15"),
            QStringLiteral("A certificate"), { scan }, QStringLiteral("Z5-CERT-HASH"),
            vexo::Json { { "type", "degree" }, { "recipient", "Jane Doe" },
                { "issuer", "Example University" }, { "description", "Bachelor of Science in Physics" },
                { "date", "06/15/2024" } });
        const QString path = m_dir.filePath(name + QStringLiteral(".pcontent"));
        store.exportContent(content, path);
        if (altered) {
            const QString original = path + QStringLiteral(".original");
            QFile::rename(path, original);
            const vexo::ZipReader reader(original);
            vexo::ZipWriter writer(path);
            for (const vexo::ZipReader::Entry &entry : reader.entries()) {
                QByteArray bytes;
                reader.read(entry, [&bytes](QByteArrayView block) { bytes.append(block); });
                if (entry.name == QLatin1String("metadata.json"))
                    bytes.replace("Jane Doe", "Jane Dough");
                writer.addData(entry.name, bytes);
            }
            writer.close();
        }
        return { { QStringLiteral("path"), QUrl::fromLocalFile(path).toString() },
            { QStringLiteral("fingerprint"), key.publicKey().fingerprint() } };
    }

signals:
    void failCredentialWritesChanged();

private:
    bool &m_failCredentialWrites;
    QString m_documentsDir;
    QTemporaryDir m_dir;
};
