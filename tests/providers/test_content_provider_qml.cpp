#include "content_list_model.h"
#include "content_provider.h"
#include "provider_test_support.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::testing;

// What a screen reads and calls, done from QML itself: property types, null standards, maps,
// lists and completion signals must all come through the engine.
TEST(ContentProviderQml, ScreensReadAndDriveTheProvider)
{
    TemporaryStore store;
    store.add(
        { QStringLiteral("Tagged"), QStringLiteral("2024-02-01T00:00:00"), Json { { "tags", "a, b" } } });
    store.add({ QStringLiteral("Plain"), QStringLiteral("2024-03-01T00:00:00") });
    std::unique_ptr<ContentProvider> provider = loadedProvider(store);

    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("provider"), provider.get());
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        QtObject {
            property int rows: provider.contents.count
            property var pages: provider.totalPages
            property bool more: provider.hasMore
            property var standard: provider.selectedStandard
            property var tags: provider.availableTags
            property var firstTags: []
            property bool verified: true
            property var finished: Connections {
                target: provider
                function onVerifyContentFinished(ok) { verified = ok }
            }
            function run() {
                provider.setSearchQuery("tagged")
                const id = provider.contents.data(provider.contents.index(0, 0), 257) // contentId
                firstTags = provider.getContentTags(provider.contentMap(id))
                provider.setSelectedStandard(null)
                provider.setPageSize(1)
                provider.verifyContent()
            }
        }
    )",
        QUrl());
    std::unique_ptr<QObject> screen(component.create());
    ASSERT_TRUE(screen) << component.errorString().toStdString();

    EXPECT_EQ(screen->property("rows").toInt(), 2);
    EXPECT_EQ(screen->property("pages").toLongLong(), 1);
    EXPECT_FALSE(screen->property("more").toBool());
    EXPECT_FALSE(screen->property("standard").isValid() && !screen->property("standard").isNull());
    EXPECT_EQ(screen->property("tags").toStringList(), (QStringList { "a", "b" }));

    QMetaObject::invokeMethod(screen.get(), "run");
    EXPECT_EQ(screen->property("rows").toInt(), 1);
    EXPECT_EQ(screen->property("firstTags").toStringList(), (QStringList { "a", "b" }));
    EXPECT_FALSE(screen->property("verified").toBool()) << "nothing selected: the signal reached QML";
    EXPECT_EQ(provider->selectedStandard(), std::nullopt);
    EXPECT_EQ(provider->pageSize(), 1);
}
