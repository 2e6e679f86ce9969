#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

namespace vexo {

class ContentProvider;

// The attached files of a stored certificate, for its page: open one in the program the
// desktop chooses, or save a copy where the user says. The stored file is never handed out
// itself: a program that changed it would spoil the certificate. Both copy it on a worker thread,
// refusing a stored file whose bytes no longer match the part's hash.
class AttachmentFiles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("content_provider.h")
    Q_PROPERTY(vexo::ContentProvider *contentProvider READ contentProvider WRITE setContentProvider NOTIFY
            contentProviderChanged)

public:
    explicit AttachmentFiles(QObject *parent = nullptr);

    ContentProvider *contentProvider() const { return m_contentProvider; }
    void setContentProvider(ContentProvider *provider);

    // A file about to be attached (a file URL or a path): {path, name, size}; size -1 when it
    // cannot be read.
    Q_INVOKABLE QVariantMap describe(const QString &fileUrlOrPath) const;

    // Copies the part into a new private temporary folder under its own name, read-only, and
    // has the desktop open it; opened follows.
    Q_INVOKABLE void open(const QString &contentId, const QString &partId);
    // Copies the part to targetFile (a file URL or path); saved follows with the full path.
    Q_INVOKABLE void saveAs(const QString &contentId, const QString &partId, const QString &targetFile);

signals:
    void contentProviderChanged();
    void opened(bool ok, const QString &name, const QString &error);
    void saved(bool ok, const QString &path, const QString &error);

private:
    struct StoredPart {
        QString name;
        QString hash;
        QString file;
    };
    // That stored certificate's part with that id; throws VexoError when there is none.
    StoredPart storedPart(const QString &contentId, const QString &partId) const;

    QPointer<ContentProvider> m_contentProvider;
};

} // namespace vexo
