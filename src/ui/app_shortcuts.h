#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vexo {

// The window's key sequences in portable form ("Ctrl+N"), the platform's own binding where a
// standard key exists. Screens bind their Shortcuts to these; tooltips and the help page show
// `text()` of them, written as the platform writes keys for the user.
class AppShortcuts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString newCertificate READ newCertificate CONSTANT)
    Q_PROPERTY(QString find READ find CONSTANT)
    Q_PROPERTY(QString importArchive READ importArchive CONSTANT)
    Q_PROPERTY(QString batchImport READ batchImport CONSTANT)
    Q_PROPERTY(QString refresh READ refresh CONSTANT)
    Q_PROPERTY(QString settings READ settings CONSTANT)
    Q_PROPERTY(QString help READ help CONSTANT)
    Q_PROPERTY(QString selectAll READ selectAll CONSTANT)
    Q_PROPERTY(QString deleteItems READ deleteItems CONSTANT)
    Q_PROPERTY(QString back READ back CONSTANT)
    Q_PROPERTY(QString escapeKey READ escapeKey CONSTANT)
    Q_PROPERTY(QString copyHash READ copyHash CONSTANT)
    Q_PROPERTY(QString showQr READ showQr CONSTANT)
    Q_PROPERTY(QString contextMenu READ contextMenu CONSTANT)
    Q_PROPERTY(QString contextMenuAlternative READ contextMenuAlternative CONSTANT)
    Q_PROPERTY(QString print READ print CONSTANT)
    Q_PROPERTY(QString undo READ undo CONSTANT)

public:
    using QObject::QObject;

    QString newCertificate() const;
    QString find() const;
    QString importArchive() const;
    QString batchImport() const { return QStringLiteral("Ctrl+Shift+O"); }
    QString refresh() const;
    QString settings() const;
    QString help() const;
    QString selectAll() const;
    QString deleteItems() const;
    QString back() const;
    QString escapeKey() const { return QStringLiteral("Esc"); }
    QString copyHash() const { return QStringLiteral("Ctrl+Shift+C"); }
    // Ctrl+Q quits programs on Linux.
    QString showQr() const { return QStringLiteral("Ctrl+Shift+R"); }
    QString contextMenu() const { return QStringLiteral("Menu"); }
    // For keyboards without a Menu key.
    QString contextMenuAlternative() const { return QStringLiteral("Shift+F10"); }
    QString print() const;
    QString undo() const;

    // "Ctrl+Shift+C" as the platform writes it for the user, in the current language.
    Q_INVOKABLE QString text(const QString &portable) const;
};

} // namespace vexo
