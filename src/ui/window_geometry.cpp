/*
 * Carries a window's normal geometry and maximised state from one run to the next. The constructor
 * follows the window's geometry signals to keep m_normal current; save() runs when the application
 * is about to quit and stores both as one string, which restore() decodes and applies. The window
 * is also the parent, so this object goes with it, while the preference store must outlive it.
 */
#include "window_geometry.h"

#include "preference_store.h"
#include "settings_logging.h"
#include "utils/errors.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWindow>

namespace vexo {

namespace {

const QString geometryKey = QStringLiteral("window_geometry");
const QString maximizedName = QStringLiteral("maximized");
const QString normalName = QStringLiteral("normal");

// The smallest part of the title bar that must be on a screen for the window to be reachable.
constexpr int kVisibleMargin = 48;

bool reachable(const QRect &rect)
{
    // Only the window's top strip counts, and 48 units of its width must lie on one screen: a
    // window at x = 1900 on a single screen 1920 wide shares 20 and is not reachable.
    const QRect titleBar(rect.topLeft(), QSize(rect.width(), kVisibleMargin));
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect shared = screen->availableGeometry().intersected(titleBar);
        if (shared.width() >= kVisibleMargin && shared.height() > 0)
            return true;
    }
    return false;
}

} // namespace

WindowGeometry::WindowGeometry(PreferenceStore &prefs, QWindow *window)
    : QObject(window)
    , m_prefs(prefs)
    , m_window(window)
    , m_normal(window->geometry())
{
    for (auto signal :
        { &QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged })
        connect(window, signal, this, &WindowGeometry::trackNormalGeometry);
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, &WindowGeometry::save);
}

void WindowGeometry::trackNormalGeometry()
{
    // While maximised the window's geometry is the screen's; the size to return to is the last one.
    if (m_window->windowStates() == Qt::WindowNoState)
        m_normal = m_window->geometry();
}

void WindowGeometry::restore()
{
    QRect normal;
    bool maximized = false;
    const std::optional<QString> stored = m_prefs.value(geometryKey);
    if (!stored || !decode(*stored, normal, maximized))
        return;
    // An unreachable position is dropped together with its size, but the maximised state below
    // still applies.
    if (reachable(normal)) {
        // Each side is raised to the window's minimum: 300 x 900 with a minimum of 640 x 480
        // becomes 640 x 900.
        const QSize size = normal.size().expandedTo(m_window->minimumSize());
        m_window->setGeometry(QRect(normal.topLeft(), size));
        m_normal = m_window->geometry();
    }
    if (maximized)
        m_window->setWindowStates(Qt::WindowMaximized);
}

void WindowGeometry::save()
{
    const bool maximized = m_window->windowStates().testFlag(Qt::WindowMaximized);
    // A failed write is only logged, as an exception must not leave a slot that Qt calls.
    try {
        m_prefs.setValue(geometryKey, encode(m_normal, maximized));
    } catch (const std::exception &error) {
        qCWarning(lcSettings).noquote()
            << QStringLiteral("Error saving window geometry: %1").arg(errorText(error));
    }
}

QString WindowGeometry::encode(const QRect &normal, bool maximized)
{
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(normal.x())
        .arg(normal.y())
        .arg(normal.width())
        .arg(normal.height())
        .arg(maximized ? maximizedName : normalName);
}

bool WindowGeometry::decode(const QString &text, QRect &normal, bool &maximized)
{
    // The outputs are written only after all five parts have passed, so a rejected string leaves
    // the caller's values alone. Negative x and y are accepted, as screens can lie left of or
    // above the primary one.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 5 || (parts[4] != maximizedName && parts[4] != normalName))
        return false;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].toInt(&ok);
        if (!ok)
            return false;
    }
    if (values[2] <= 0 || values[3] <= 0)
        return false;
    normal = QRect(values[0], values[1], values[2], values[3]);
    maximized = parts[4] == maximizedName;
    return true;
}

} // namespace vexo
