#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace vexo {

// Files handed to the window from outside: named on the command line or passed on by a second
// start of the program. The window takes them when it is ready and opens each by its kind, as it
// does with files dropped on it.
class OpenedFiles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Kind { Archive, Csv, Unsupported };
    Q_ENUM(Kind)

    // One queue for the process: the command line fills it before the window exists.
    static OpenedFiles *instance();
    static OpenedFiles *create(QQmlEngine *, QJSEngine *);

    // Queues local paths or file URLs and announces them.
    Q_INVOKABLE void open(const QStringList &files);
    // The queued files as file URLs, in the order they came; the queue is left empty.
    Q_INVOKABLE QList<QUrl> takePending();

    // A .pcontent archive (or a PDF or picture received instead, or a folder of them: what the
    // check page reads) or a .csv file, told by the name (any letter case).
    Q_INVOKABLE static vexo::OpenedFiles::Kind kindOf(const QUrl &file);
    // The kind every one of files shares, Unsupported when they differ or there are none.
    Q_INVOKABLE static vexo::OpenedFiles::Kind commonKind(const QList<QUrl> &files);
    Q_INVOKABLE static QString fileName(const QUrl &file);

signals:
    void arrived();

private:
    // Not inherited from QObject: an inherited public default constructor would let QML build an
    // instance of its own instead of asking create(), and the window would never see the queue
    // the command line and a second start fill.
    OpenedFiles() = default;
    QList<QUrl> m_pending;
};

} // namespace vexo
