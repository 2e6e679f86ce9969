#pragma once

// What the screens' tests need beyond QML: reading QR codes back with a real decoder, files of
// their own, and a credential store that can be made to fail.

#include "qr/zbar_decoder.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

class ScreenTestTools : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool failCredentialWrites READ failCredentialWrites WRITE setFailCredentialWrites NOTIFY
                   failCredentialWritesChanged)

public:
    ScreenTestTools(bool &failCredentialWrites, QObject *parent = nullptr)
        : QObject(parent), m_failCredentialWrites(failCredentialWrites)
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

signals:
    void failCredentialWritesChanged();

private:
    bool &m_failCredentialWrites;
    QTemporaryDir m_dir;
};
