#pragma once

#include "store/content_service.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>

namespace vexo {

// The last deletion (one certificate or a selection), kept for a short while so that the user
// can take it back. When the while is over, when another deletion replaces it, or when the
// window closes, the deletion stands: nothing of it is kept on disk that a deletion would not
// leave anyway.
class DeletionUndo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content provider keeps the deletion that can be undone")
    Q_PROPERTY(bool available READ isAvailable NOTIFY availableChanged)
    Q_PROPERTY(int count READ count NOTIFY availableChanged)
    Q_PROPERTY(int timeoutMs READ timeoutMs CONSTANT)

public:
    static constexpr std::chrono::milliseconds defaultTimeout { 10000 };

    explicit DeletionUndo(QObject *parent = nullptr);

    bool isAvailable() const { return !m_deleted.isEmpty(); }
    int count() const { return static_cast<int>(m_deleted.size()); }
    int timeoutMs() const { return static_cast<int>(m_timer.interval()); }
    // Tests shorten the while; screens read timeoutMs once per offer.
    void setTimeout(std::chrono::milliseconds timeout) { m_timer.setInterval(timeout); }

    // Keeps these in place of any earlier deletion, for the whole while from now.
    void offer(QList<DeletedContent> deleted);
    // Hands the kept deletion over, leaving nothing to undo.
    QList<DeletedContent> take();
    // The deletion stands from now on.
    Q_INVOKABLE void dismiss() { take(); }

signals:
    void availableChanged();

private:
    QList<DeletedContent> m_deleted;
    QTimer m_timer;
};

} // namespace vexo
