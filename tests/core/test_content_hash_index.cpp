#include "store_test_support.h"

#include <QFile>

#include <functional>

using namespace vexo;
using namespace vexo::test;

namespace {

const QByteArray scanBytes = "scan of the certificate";

QStringList sorted(QStringList ids)
{
    ids.sort();
    return ids;
}

QStringList idsWithHash(ContentService &service, const QString &hash)
{
    QStringList ids;
    for (const StoredContent &stored : service.loadContentsWithHash(hash))
        ids << stored.content.id();
    return sorted(ids);
}

// A metadata file added by rename, as a program that knows nothing of the index writes it.
QString addForeignCopy(const TempStore &store, const PortableContent &of)
{
    PortableContent::Fields fields = of.fields();
    fields.id = QStringLiteral("0b0f4d1e-6a57-4b2a-9c59-3f1e2d4c5b6a");
    fields.parts.clear();
    const QString temporary = store.root() + QStringLiteral("/foreign.tmp");
    writeBytes(temporary, QByteArray::fromStdString(PortableContent(fields).toJsonText()));
    EXPECT_TRUE(QFile::rename(temporary, store.metadataFile(fields.id)));
    return fields.id;
}

// Whatever state the index is in, the look-up gives exactly the contents stored with the hash,
// and leaves an index that is current and names every stored content.
TEST(ContentHashIndex, LookupIsRightWhateverTheIndexSaysAndLeavesItCurrent)
{
    const QString indexFile = QStringLiteral("/pcontent/hash-index");
    struct Case {
        const char *name;
        // Changes the store or its index after the twins and the other content were stored;
        // gives the ids, beside the twins, that hold their hash.
        std::function<QStringList(const TempStore &, const PortableContent &twin)> spoil;
    };
    const Case cases[] = {
        { "no index",
            [&](const TempStore &s, const PortableContent &) {
                QFile::remove(s.documents() + indexFile);
                return QStringList();
            } },
        { "index kept by the store",
            [](const TempStore &, const PortableContent &) { return QStringList(); } },
        { "a content added by another program",
            [](const TempStore &s, const PortableContent &twin) {
                return QStringList { addForeignCopy(s, twin) };
            } },
        { "an index of another version",
            [&](const TempStore &s, const PortableContent &) {
                QByteArray text = readBytes(s.documents() + indexFile);
                writeBytes(s.documents() + indexFile, text.replace("index 2", "index 3"));
                return QStringList();
            } },
        { "a torn last line",
            [&](const TempStore &s, const PortableContent &) {
                const QByteArray text = readBytes(s.documents() + indexFile);
                writeBytes(s.documents() + indexFile, text.chopped(1));
                return QStringList();
            } },
        { "an index that names contents of another hash",
            [&](const TempStore &s, const PortableContent &twin) {
                // What is named in excess is weeded out: a content stored with another hash, one
                // deleted, one that never was.
                QByteArray text = readBytes(s.documents() + indexFile);
                const QByteArray lines = "+ " + twin.contentHash().toLatin1() + ' ';
                const qsizetype end = text.lastIndexOf("\n=") + 1;
                for (const QString &id : s.loadedIds())
                    text.insert(end, lines + id.toLatin1() + '\n');
                text.insert(
                    end, lines + "0b0f4d1e-6a57-4b2a-9c59-3f1e2d4c5b6a\n" + lines + "../contents/x\n");
                writeBytes(s.documents() + indexFile, text);
                return QStringList();
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempStore store;
        QStringList twins { store.create("Jane Doe", { scanBytes }).id() };
        {
            ContentService service(store.documents());
            service.initialize(); // writes the index, which the store keeps from now on
            const PortableContent twin = service.createContent(QStringLiteral("Jane again"), {}, {},
                Z5CertificateStandard::standardName, certificateData("Jane Doe"));
            twins << twin.id();
            service.createContent(QStringLiteral("John"), {}, {}, Z5CertificateStandard::standardName,
                certificateData("John Roe"));
            const PortableContent deleted = service.createContent(QStringLiteral("Jan"), {}, {},
                Z5CertificateStandard::standardName, certificateData("Jan Poe"));
            service.deleteContent(deleted.id());
            EXPECT_TRUE(indexCoversStore(store));
            twins << c.spoil(store, twin);
        }
        ContentService service(store.documents());
        const QString hash = service.certificateStandard()->computeHash(
            service.certificateStandard()->validateData(certificateData("Jane Doe")));
        EXPECT_EQ(idsWithHash(service, hash), sorted(twins));
        EXPECT_TRUE(idsWithHash(service, QString(64, QLatin1Char('0'))).isEmpty());
        EXPECT_TRUE(indexCoversStore(store));
        // Once more from an index written anew, where every entry is among the sorted ones.
        QFile::remove(store.documents() + indexFile);
        EXPECT_EQ(idsWithHash(service, hash), sorted(twins));
        EXPECT_EQ(idsWithHash(service, hash), sorted(twins));
    }
}

// The sorted entries are searched by halves: every hash is found wherever it falls, with all
// its ids, and hashes between, before and after the entries find nothing.
TEST(ContentHashIndex, FindsEveryHashAmongTheSortedEntries)
{
    TempStore store;
    store.create("Jane Doe");
    const ContentHashIndex index(store.root());
    std::vector<ContentHashIndex::Entry> entries;
    for (int i = 0; i < 200; ++i) {
        // Hashes of different lengths, some prefixes of others; every fifth hash held twice.
        const QString hash = QString::number(i * 7919 % 1000) + QString(i % 3, QLatin1Char('a'));
        entries.push_back({ hash, QStringLiteral("id-%1").arg(i) });
        if (i % 5 == 0)
            entries.push_back({ hash, QStringLiteral("twin-%1").arg(i) });
    }
    index.rebuild(entries, index.folderStamp());
    ASSERT_TRUE(index.isCurrent());
    for (const ContentHashIndex::Entry &entry : entries) {
        QStringList expected;
        for (const ContentHashIndex::Entry &other : entries) {
            if (other.hash == entry.hash)
                expected << other.id.text();
        }
        EXPECT_EQ(
            sorted(index.candidates(entry.hash.text()).value_or(QStringList { "none" })), sorted(expected))
            << entry.hash.text().toStdString();
    }
    for (const char *absent : { "!", "0a", "5", "999b", "~" })
        EXPECT_EQ(index.candidates(QString::fromLatin1(absent)), QStringList()) << absent;
}

// A long tail of appended entries (a large batch leaves one) is sorted into the index by the
// next look-up, which every later look-up then searches in O(log n); nothing named is lost.
TEST(ContentHashIndex, ALongAppendedTailIsSortedInByTheNextLookup)
{
    TempStore store;
    const PortableContent stored = store.create("Jane Doe");
    ContentService service(store.documents());
    ASSERT_EQ(idsWithHash(service, stored.contentHash()), QStringList { stored.id() });
    const ContentHashIndex index(store.root());
    std::vector<ContentHashIndex::Entry> appended;
    for (int i = 0; i < 16'000; ++i)
        appended.push_back(
            { QStringLiteral("%1").arg(i, 64, 10, QLatin1Char('0')), QStringLiteral("id-%1").arg(i) });
    index.change(appended, [] {});
    ASSERT_TRUE(index.isCurrent());
    ASSERT_GT(index.snapshot()->appendedBytes(), qint64(1) << 20);

    EXPECT_EQ(idsWithHash(service, stored.contentHash()), QStringList { stored.id() });
    ASSERT_TRUE(index.isCurrent());
    EXPECT_LT(index.snapshot()->appendedBytes(), 100); // the stamp line alone
    EXPECT_EQ(index.snapshot()->entries().size(), appended.size() + 1);
    for (const int i : { 0, 4'321, 15'999 })
        EXPECT_EQ(index.candidates(appended[std::size_t(i)].hash.text()),
            QStringList { appended[std::size_t(i)].id.text() });
}

// With a current index only the contents it names are read: a broken metadata file elsewhere
// (rewritten in place, which leaves the folder's stamp alone) is never opened.
TEST(ContentHashIndex, CurrentIndexReadsOnlyTheContentsItNames)
{
    TempStore store;
    const PortableContent wanted = store.create("Jane Doe", { scanBytes });
    const PortableContent other = store.create("John Roe");
    ContentService(store.documents()).initialize();
    writeBytes(store.metadataFile(other.id()), "{ broken " + wanted.contentHash().toUtf8());

    StoreConsole console;
    ContentService service(store.documents());
    EXPECT_EQ(idsWithHash(service, wanted.contentHash()), QStringList { wanted.id() });
    EXPECT_FALSE(console.hasStartingWith("Error loading content"));
    EXPECT_EQ(service.allContents().size(), 1);
}

} // namespace
