/*
 * Polls on a timer owned by the engine until the root window exists and the certificates are no
 * longer loading, then opens the named dialog, waits for it to settle and grabs the window. The
 * saving result becomes the exit code of the application's event loop. Nothing happens before the
 * caller enters that loop, since every step hangs on a timer.
 */
#include "screenshot.h"

#include "app_state.h"
#include "content_provider.h"

#include <QCoreApplication>
#include <QImage>
#include <QMetaObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace vexo {

namespace {
constexpr int kPollMs = 100;
// Lets list, dialog and colour animations finish; the help page takes a while to build on a
// virtual display before its push transition even starts.
constexpr int kSettleMs = 1600;
} // namespace

void takeScreenshotWhenLoaded(
    QQmlApplicationEngine &engine, AppState &state, const QString &fileName, const QString &dialog)
{
    auto *poll = new QTimer(&engine);
    poll->setInterval(kPollMs);
    QObject::connect(poll, &QTimer::timeout, &engine, [&engine, &state, poll, fileName, dialog] {
        const auto roots = engine.rootObjects();
        auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
        if (!window || !state.hasContentProvider() || state.content()->isLoading())
            return;
        // Stopped before the dialog opens, so no later tick can start a second grab.
        poll->stop();
        if (!dialog.isEmpty()) {
            if (auto *home = window->findChild<QObject *>(QStringLiteral("homeScreen")))
                QMetaObject::invokeMethod(home, "openDialogByName", Q_ARG(QVariant, dialog));
        }
        // With the window as context object, the grab is dropped if the window is destroyed during
        // the wait.
        QTimer::singleShot(kSettleMs, window, [window, fileName] {
            const bool saved = window->grabWindow().save(fileName);
            std::fprintf(stderr, "%s %s\n", saved ? "Saved" : "Could not save", qPrintable(fileName));
            QCoreApplication::exit(saved ? 0 : 1);
        });
    });
    poll->start();
}

} // namespace vexo
