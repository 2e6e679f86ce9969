/*
 * Loads a small QML object on top of a provider with two stored certificates and the list models
 * built on it. The bindings made at creation are checked first; then run() is invoked once, and
 * its effects are read back from the QML properties as well as from the C++ models. The context
 * properties have to be set before the component is created, because the bindings look them up
 * while it is being created.
 */
#include "content_list.h"
#include "content_provider.h"
#include "provider_test_support.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::testing;

// What a screen reads and calls, done from QML itself: property types, writable settings, maps,
// lists and completion signals must all come through the engine.
TEST(ContentProviderQml, ScreensReadAndDriveTheProviderAndTheList)
{
    TemporaryStore store;
    store.add(
        { QStringLiteral("Tagged"), QStringLiteral("2024-02-01T00:00:00"), Json { { "tags", "a, b" } } });
    store.add({ QStringLiteral("Plain"), QStringLiteral("2024-03-01T00:00:00") });
    std::unique_ptr<ContentProvider> provider = loadedProvider(store);
    ContentList list(*provider);

    // The context keeps plain pointers and takes no ownership. Declared after the provider and the
    // list, the engine is destroyed before them, and the screen before the engine.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("provider"), provider.get());
    engine.rootContext()->setContextProperty(QStringLiteral("filter"), &list.filter);
    engine.rootContext()->setContextProperty(QStringLiteral("pages"), &list.pages);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        QtObject {
            property int rows: pages.count
            property var pageCount: pages.pageCount
            property bool more: pages.hasMore
            property string standard: filter.standard
            property var tags: provider.availableTags
            property var firstTags: []
            property bool verified: true
            property var finished: Connections {
                target: provider
                function onVerifyContentFinished(ok) { verified = ok }
            }
            function run() {
                filter.searchText = "tagged"
                const id = pages.data(pages.index(0, 0), 257) // contentId
                firstTags = provider.certificateTags(id)
                filter.standard = ""
                pages.pageSize = 1
                provider.verify("no-such-id")
            }
        }
    )",
        QUrl());
    std::unique_ptr<QObject> screen(component.create());
    ASSERT_TRUE(screen) << component.errorString().toStdString();

    EXPECT_EQ(screen->property("rows").toInt(), 2);
    // Both certificates fit on the first page, so there is one page and nothing more to load.
    EXPECT_EQ(screen->property("pageCount").toInt(), 1);
    EXPECT_FALSE(screen->property("more").toBool());
    EXPECT_EQ(screen->property("standard").toString(), QString());
    EXPECT_EQ(screen->property("tags").toStringList(), (QStringList { "a", "b" }));

    // No event loop runs between this call and the checks below. The search must therefore have
    // reached the pages before run() reads row 0, and verify() must emit its signal before it
    // returns.
    QMetaObject::invokeMethod(screen.get(), "run");
    EXPECT_EQ(screen->property("rows").toInt(), 1);
    EXPECT_EQ(screen->property("firstTags").toStringList(), (QStringList { "a", "b" }));
    // The property starts as true, so false can only have come from the signal handler.
    EXPECT_FALSE(screen->property("verified").toBool()) << "no such certificate: the signal reached QML";
    EXPECT_EQ(list.filter.searchText(), "tagged");
    EXPECT_EQ(list.pages.pageSize(), 1);
}
