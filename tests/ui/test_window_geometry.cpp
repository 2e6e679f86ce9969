// The window comes back where, and as large as, it was left: size, position and maximised state
// go to the preferences at quit and are read at the next start; stored values that no longer
// fit any screen, or are not geometry at all, leave the window as it is.

#include "preference_store.h"
#include "window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

// Runs the saving and restoring of window geometry on plain QWindow objects, without any QML. The
// first test saves from a maximised window, opens the same ini file through a new store and
// restores into new windows; the second restores unusable values and expects an untouched window.
// Each test run has its own temporary folder, so no stored value reaches another.
class WindowGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void sizePositionAndMaximisedStateSurviveARestart()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("preferences.ini"));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Offsets from the available area keep the rectangle relative to the real screen: an area
        // starting at 0,25 gives 40,55 with size 700x500.
        const QRect chosen(screen.x() + 40, screen.y() + 30, 700, 500);
        {
            // The inner scope plays the first run: store, window and geometry object are gone
            // before the file is read again.
            vexo::PreferenceStore prefs(ini);
            QWindow window;
            vexo::WindowGeometry geometry(prefs, &window);
            window.setGeometry(chosen);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.setWindowStates(Qt::WindowMaximized);
            // The window system may apply the state later, so save() waits until the window
            // reports it.
            QTRY_VERIFY(window.windowStates().testFlag(Qt::WindowMaximized));
            geometry.save();
        }
        vexo::PreferenceStore prefs(ini);
        // The rectangle expected is the one from before maximising, together with the flag, not
        // the screen-filling size. A missing key becomes an empty string and fails the comparison.
        QCOMPARE(prefs.value(QStringLiteral("window_geometry")).value_or(QString()),
            vexo::WindowGeometry::encode(chosen, true));

        QWindow maximized;
        vexo::WindowGeometry(prefs, &maximized).restore();
        QVERIFY(maximized.windowStates().testFlag(Qt::WindowMaximized));

        prefs.setValue(QStringLiteral("window_geometry"), vexo::WindowGeometry::encode(chosen, false));
        QWindow normal;
        vexo::WindowGeometry(prefs, &normal).restore();
        QCOMPARE(normal.geometry(), chosen);
        QCOMPARE(normal.windowStates(), Qt::WindowNoState);
    }

    void unusableStoredValuesAreIgnored_data()
    {
        QTest::addColumn<QString>("stored");
        // The first row does not parse as geometry; the others keep the five-part form and spoil
        // one aspect: the width of -5, the state word, or the position.
        QTest::newRow("not geometry") << QStringLiteral("hello");
        QTest::newRow("negative size") << QStringLiteral("10,10,-5,300,normal");
        QTest::newRow("unknown state") << QStringLiteral("10,10,500,300,fullscreen");
        QTest::newRow("off every screen") << QStringLiteral("-90000,-90000,500,300,normal");
    }

    void unusableStoredValuesAreIgnored()
    {
        QFETCH(QString, stored);
        QTemporaryDir dir;
        vexo::PreferenceStore prefs(dir.filePath(QStringLiteral("preferences.ini")));
        prefs.setValue(QStringLiteral("window_geometry"), stored);
        QWindow window;
        // Differs from the rectangles in the rows in position and size, so even a partly applied
        // value would show.
        const QRect initial(20, 20, 640, 480);
        window.setGeometry(initial);
        vexo::WindowGeometry geometry(prefs, &window);
        geometry.restore();
        QCOMPARE(window.geometry(), initial);
        QCOMPARE(window.windowStates(), Qt::WindowNoState);
    }
};

QTEST_MAIN(WindowGeometryTest)
#include "test_window_geometry.moc"
