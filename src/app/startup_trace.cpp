/*
 * Logs two durations taken from one start time: up to the first frame and up to the end of the
 * certificate load. The load is looked at only from the first frame's handler, so its line comes
 * second. The root window must already exist when tracing is set up, otherwise nothing is traced.
 */
#include "startup_trace.h"

#include "app_state.h"
#include "content_provider.h"

#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <memory>

namespace vexo {

namespace {
Q_LOGGING_CATEGORY(lcStartup, "vexo.startup", QtWarningMsg)

void traceLoadFinished(AppState &state, QElapsedTimer sinceStart)
{
    ContentProvider *content = state.content();
    const auto report = [sinceStart](qint64 count) {
        qCInfo(lcStartup).noquote() << QStringLiteral("Certificates loaded after %1 ms (%2 certificates)")
                                           .arg(sinceStart.elapsed())
                                           .arg(count);
    };
    // A load that ended before the first frame is reported here, with the time of that frame
    // rather than of its own end.
    if (!content->isLoading()) {
        report(content->contentCount());
        return;
    }
    // Shared with the handler, which needs the handle to disconnect itself but is built before
    // connect() returns it.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection
        = QObject::connect(content, &ContentProvider::loadingChanged, content, [content, connection, report] {
              if (content->isLoading())
                  return;
              QObject::disconnect(*connection);
              report(content->contentCount());
          });
}
} // namespace

void traceStartup(QQmlApplicationEngine &engine, AppState &state, QElapsedTimer sinceStart)
{
    if (!lcStartup().isInfoEnabled())
        return;
    const auto roots = engine.rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window)
        return;
    // The signal comes with every frame, hence the single shot.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &state,
        [&state, sinceStart] {
            qCInfo(lcStartup).noquote()
                << QStringLiteral("First frame after %1 ms (still loading: %2)")
                       .arg(sinceStart.elapsed())
                       .arg(state.hasContentProvider() && state.content()->isLoading() ? "yes" : "no");
            traceLoadFinished(state, sinceStart);
        },
        Qt::SingleShotConnection);
}

} // namespace vexo
