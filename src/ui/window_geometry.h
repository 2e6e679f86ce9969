#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QWindow;

namespace vexo {

class PreferenceStore;

// Keeps the window's size, position and maximised state in the preferences between runs: restores
// them (when they still fit on a screen) and writes them back when the application quits.
class WindowGeometry : public QObject {
    Q_OBJECT

public:
    WindowGeometry(PreferenceStore &prefs, QWindow *window);

    // Puts the window where it was last time; nothing happens without a usable stored value.
    void restore();
    // Stores the current geometry now; a failing write is logged, never thrown.
    void save();

    // "x,y,width,height,normal|maximized"; the rectangle is the un-maximised one.
    static QString encode(const QRect &normal, bool maximized);
    static bool decode(const QString &text, QRect &normal, bool &maximized);

private:
    void trackNormalGeometry();

    PreferenceStore &m_prefs;
    QWindow *m_window;
    QRect m_normal;
};

} // namespace vexo
