// Walks the accessibility tree of the real window, as a screen reader sees it, on the home screen,
// a certificate's page, the create dialog and the settings page, in English and Arabic: every
// control that takes the keyboard focus must have a name.

#include "app_localizations.h"
#include "app_state.h"
#include "content_provider.h"
#include "electrum_provider.h"
#include "preference_store.h"
#include "providers/fake_credential_store.h"
#include "settings_provider.h"
#include "theme_provider.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Builds the program's state objects over a temporary folder, loads the main QML window once and
// creates one certificate in it. Each data row then sets a language, opens a screen by name and
// searches the window's accessible tree for focusable nodes without a name. The rows share that
// one window, so the last step of a row closes dialogs and pops pages for the row that follows.
Q_IMPORT_QML_PLUGIN(VexoCertifierPlugin)
Q_IMPORT_QML_PLUGIN(VexoCertifierProvidersPlugin)

namespace {

QString describe(QAccessibleInterface *node)
{
    // The object may be null; the loop then does not run, the path stays empty and the class name
    // becomes "?".
    QObject *object = node->object();
    // The nearest object name, starting at the object itself and going up its parents, shows where
    // an unnamed control sits.
    QString path;
    for (QObject *at = object; at; at = at->parent()) {
        if (!at->objectName().isEmpty()) {
            path = at->objectName();
            break;
        }
    }
    return QStringLiteral("%1 (role %2, in \"%3\")")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?"))
        .arg(int(node->role()))
        .arg(path);
}

// Focusable, shown controls without a name, and how many focusable controls were seen.
void collectNameless(QAccessibleInterface *node, QStringList &nameless, int &focusable, int depth = 0)
{
    // The root is depth 0, so nodes down to depth 200 are visited; the limit ends the recursion
    // should a tree refer back to itself.
    if (!node || depth > 200)
        return;
    const QAccessible::State state = node->state();
    // Returning here drops the whole subtree: nothing below a hidden or offscreen node is counted
    // or reported.
    if (state.invisible || state.offscreen)
        return;
    // A disabled control is left out itself, but its children are still visited below.
    if (state.focusable && !state.disabled) {
        ++focusable;
        // A name made only of spaces counts as missing.
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            nameless << describe(node);
    }
    for (int i = 0; i < node->childCount(); ++i)
        collectNameless(node->child(i), nameless, focusable, depth + 1);
}

} // namespace

class WindowAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A screen reader switches the window's accessibility on; so does this test.
        QAccessible::setActive(true);
        QVERIFY(m_dir.isValid());
        m_preferences
            = std::make_unique<vexo::PreferenceStore>(m_dir.filePath(QStringLiteral("preferences.ini")));
        m_settings = std::make_unique<vexo::SettingsProvider>(*m_preferences, m_credentials);
        m_theme = std::make_unique<vexo::ThemeProvider>(*m_preferences);
        m_electrum.setSettingsProvider(m_settings.get());
        m_state = std::make_unique<vexo::AppState>(
            *m_preferences, m_settings.get(), m_theme.get(), &m_electrum, &m_localizations, m_dir.path());
        m_engine.addImportPath(QStringLiteral(":/"));
        // The state is served before Main.qml loads, so that it is in place when the bindings are
        // first evaluated.
        m_state->serve(&m_engine);
        m_engine.load(QUrl(QStringLiteral("qrc:/VexoCertifier/qml/Main.qml")));
        // A QML file that fails to load leaves no root object; the check also guards the call to
        // first() below.
        QVERIFY(!m_engine.rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().first());
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));

        vexo::ContentProvider *content = m_state->content();
        // The first load must be over, or the wait for an idle provider further down could be met
        // by the wrong load.
        QTRY_VERIFY_WITH_TIMEOUT(!content->isLoading(), 20000);
        // The spy is connected before createContent() runs, so the signal cannot be missed however
        // early it comes.
        QSignalSpy created(content, &vexo::ContentProvider::createContentFinished);
        vexo::CertificateForm form;
        form.name = QStringLiteral("Jane Doe Diploma");
        form.description = QStringLiteral("Bachelor of Science");
        form.type = QStringLiteral("degree");
        form.recipient = QStringLiteral("Jane Doe");
        form.issuer = QStringLiteral("Test University");
        form.date = QStringLiteral("2025-07-01");
        form.tags = QStringList { QStringLiteral("physics"), QStringLiteral("2025") };
        content->createContent(form);
        QTRY_COMPARE_WITH_TIMEOUT(created.size(), 1, 20000);
        // Argument 0 tells whether the creation succeeded; argument 2 is the text printed when it
        // did not.
        QVERIFY2(created.first().at(0).toBool(), qPrintable(created.first().at(2).toString()));
        QTRY_VERIFY_WITH_TIMEOUT(content->contentCount() == 1 && !content->isLoading(), 20000);
    }

    // Qt Test runs this before the test of the same name without "_data" and then runs that test
    // once per row. Two languages times four screens give eight rows, from "en home" to "ar
    // settings".
    void everyFocusableControlHasAName_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("screen");
        for (const char *language : { "en", "ar" }) {
            for (const char *screen : { "home", "details", "create", "settings" })
                QTest::addRow("%s %s", language, screen)
                    << QString::fromLatin1(language) << QString::fromLatin1(screen);
        }
    }

    void everyFocusableControlHasAName()
    {
        QFETCH(QString, language);
        QFETCH(QString, screen);
        m_settings->setLanguage(language);
        QObject *home = m_window->findChild<QObject *>(QStringLiteral("homeScreen"));
        QVERIFY(home);
        // The home screen is already showing, so only the other three need opening. The name
        // travels as a QVariant, the type QML gives an untyped function parameter.
        if (screen != QLatin1String("home"))
            QMetaObject::invokeMethod(home, "openDialogByName", Q_ARG(QVariant, screen));
        QTest::qWait(600); // page and dialog transitions

        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(m_window);
        QVERIFY(root);
        QStringList nameless;
        int focusable = 0;
        collectNameless(root, nameless, focusable);
        // A tree that was barely built would hold no nameless controls and pass without proving
        // anything; at least three focusable ones must have been met first.
        QVERIFY2(
            focusable >= 3, qPrintable(QStringLiteral("only %1 focusable controls seen").arg(focusable)));
        // All nameless controls of the screen are listed in one failure, one per line.
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1Char('\n'))));

        closeEverything();
    }

private:
    void closeEverything()
    {
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTest::qWait(400);
        auto *stack = m_window->findChild<QObject *>(QStringLiteral("pageStack"));
        // The depth is read again after each pop, and the wait lets the transition end. A depth of
        // 3 takes two pops; the bottom page stays.
        while (stack && stack->property("depth").toInt() > 1) {
            QMetaObject::invokeMethod(stack, "pop");
            QTest::qWait(400);
        }
    }

    // Members are destroyed in reverse order: the engine with its QML objects goes first, then the
    // state, then the providers and the preferences they refer to, and the folder last.
    QTemporaryDir m_dir;
    vexo::testing::FakeCredentialStore m_credentials;
    std::unique_ptr<vexo::PreferenceStore> m_preferences;
    std::unique_ptr<vexo::SettingsProvider> m_settings;
    std::unique_ptr<vexo::ThemeProvider> m_theme;
    vexo::ElectrumProvider m_electrum { nullptr };
    vexo::AppLocalizations m_localizations { nullptr };
    std::unique_ptr<vexo::AppState> m_state;
    QQmlApplicationEngine m_engine;
    // Owned by the engine, which created it as a root object; it must not be deleted here.
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(WindowAccessibility)
#include "test_window_accessibility.moc"
