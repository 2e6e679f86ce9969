/*
 * Checks that the collection searches, filters, sorts and looks up certificates correctly, chiefly
 * by comparing its index, which is updated in place, with slower ways to the same answer:
 * `matchesSearch` on each content, or a fresh collection built from the same contents. Contents go
 * in through `reset`, oldest first, and are then changed with `append`, `replace` and `remove`.
 * `filter` returns positions, newest first, which the helpers turn into names. A removal shifts
 * the positions behind it, so the tests look a position up again after a change.
 */
#include "content_collection.h"
#include "models/content_search.h"
#include "provider_test_support.h"
#include "utils/sha256.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <functional>

using namespace vexo;
using vexo::testing::ContentSeed;
using vexo::testing::makeContent;
using vexo::testing::names;

namespace {

// Keeps the order of the positions, so the lists compared in the tests check the order shown as
// well as which contents were found.
QList<PortableContent> pick(const ContentCollection &collection, const QList<qsizetype> &positions)
{
    QList<PortableContent> result;
    for (const qsizetype position : positions)
        result.append(collection.at(position));
    return result;
}

QStringList filtered(ContentCollection &collection, const ContentFilterState &state)
{
    return names(pick(collection, collection.filter(state)));
}

// The names of the contents that matchesSearch finds, newest first as the view shows them.
QStringList plainSearch(const QList<PortableContent> &contents, const QString &query)
{
    QStringList kept;
    // Walks backwards without sorting, so the result is newest first only for lists given oldest
    // first. The test with many blocks, where the minutes repeat, sorts both sides instead.
    for (auto it = contents.crbegin(); it != contents.crend(); ++it) {
        if (matchesSearch(*it, query))
            kept.append(it->name());
    }
    return kept;
}

QString at(int minute)
{
    // Two digits with a leading zero, so 3 gives "2024-05-01T10:03:00.000". The minute must stay
    // below 60 to be a valid time.
    return QStringLiteral("2024-05-01T10:%1:00.000").arg(minute, 2, 10, QLatin1Char('0'));
}

// Oldest first in the collection; the view shows them newest first.
ContentCollection sampleCollection()
{
    ContentCollection collection;
    // Tags are stored as text for Alice and Carol, as a list for Bob and not at all for Dan.
    // Contents given no standard get Z5-CERT-HASH, and the last number, given for Carol and Dan,
    // is what makes them count as registered.
    collection.reset(ContentCollection::Prepared({
        makeContent({ QStringLiteral("Alice Physics"), at(1), Json { { "tags", "science, 2024" } },
            QStringLiteral("aa11") }),
        makeContent(
            { QStringLiteral("Bob History"), at(2), Json { { "tags", Json::array({ "history", "2024" }) } },
                QStringLiteral("bb22"), QStringLiteral("An ARCHIVE course") }),
        makeContent({ QStringLiteral("Carol Art"), at(3),
            Json { { "tags", "Art" }, { "recipient", "Carol Şen" }, { "issuer", "Ankara University" },
                { "certificate_id", "AU-2024-7" } },
            QStringLiteral("cc33"), {}, QStringLiteral("Other"), 5 }),
        makeContent({ QStringLiteral("Dan Maths"), at(4), Json::object(), QStringLiteral("dd44ff"), {},
            QStringLiteral("Z5-CERT-HASH"), 1 }),
    }));
    return collection;
}

} // namespace

TEST(ContentTags, StoredFormsGiveTheTagList)
{
    // Text is split at commas, trimmed, and its empty pieces dropped, so " x ,, y " gives x and y.
    // List entries keep their blanks, and a number in a list becomes text. A lone number, null or
    // a map gives no tags.
    const struct {
        const char *label;
        Json data;
        QStringList tags;
    } cases[] = {
        { "no tags key", Json { { "type", "degree" } }, {} },
        { "comma text, blanks and an empty piece", Json { { "tags", " x ,, y " } }, { "x", "y" } },
        { "list of a number and a text", Json { { "tags", Json::array({ 7, " z " }) } }, { "7", " z " } },
        { "number", Json { { "tags", 3 } }, {} },
        { "null", Json { { "tags", nullptr } }, {} },
        { "map", Json { { "tags", Json { { "a", 1 } } } }, {} },
    };
    for (const auto &c : cases)
        EXPECT_EQ(certificateTags(c.data), c.tags) << c.label;
}

TEST(ContentCollection, SearchTagsLogicUnifiedStandardAndRegistered)
{
    ContentCollection collection = sampleCollection();
    // The defaults are OR between the tags and the unified filter on, so a case only spells out
    // what it changes.
    const auto state = [](QString query, QStringList tags, bool andLogic = false, bool unified = true) {
        ContentFilterState s;
        s.searchQuery = std::move(query);
        s.selectedTags = std::move(tags);
        s.useAndLogic = andLogic;
        s.includeContentInTagFilter = unified;
        return s;
    };
    // With the unified filter on, a tag or the text is enough: "zzz" with the tag Art still finds
    // Carol. With it off both must hold. An empty query does not count as a text match, or the tag
    // "art" would find all four contents instead of none.
    const struct {
        const char *label;
        ContentFilterState state;
        QStringList expected;
    } cases[] = {
        { "upper-case query finds lower-case name", state("PHYSICS", {}), { "Alice Physics" } },
        { "part of the certificate hash", state("D44F", {}), { "Dan Maths" } },
        { "standard name", state("other", {}), { "Carol Art" } },
        { "description", state("archive", {}), { "Bob History" } },
        { "recipient", state("ŞEN", {}), { "Carol Art" } },
        { "issuer", state("ankara", {}), { "Carol Art" } },
        { "certificate id", state("au-2024", {}), { "Carol Art" } },
        { "query matching nothing", state("zzz", {}), {} },
        { "OR: either tag", state({}, { "science", "history" }), { "Bob History", "Alice Physics" } },
        { "AND: both tags", state({}, { "history", "2024" }, true), { "Bob History" } },
        { "AND: no content has both", state({}, { "science", "history" }, true), {} },
        { "tags are case-sensitive", state({}, { "art" }), {} },
        { "Unified on: tag OR text", state("zzz", { "Art" }), { "Carol Art" } },
        { "Unified off: tag AND text", state("zzz", { "Art" }, false, false), {} },
        { "Unified off: both hold", state("carol", { "Art" }, false, false), { "Carol Art" } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(filtered(collection, c.state), c.expected) << c.label;

    ContentFilterState standard;
    standard.selectedStandard = QStringLiteral("Z5-CERT-HASH");
    // Bob and Alice were made without naming a standard and are found under the default one, while
    // Carol's "Other" keeps her out.
    EXPECT_EQ(filtered(collection, standard), (QStringList { "Dan Maths", "Bob History", "Alice Physics" }));
    ContentFilterState registered;
    registered.showRegisteredOnly = true;
    EXPECT_EQ(filtered(collection, registered), (QStringList { "Dan Maths", "Carol Art" }));
}

// The search index must give what lower-casing every field at every read gives, for any text.
TEST(ContentCollection, SearchAgreesWithThePlainRuleOnAwkwardTexts)
{
    // Half of a surrogate pair, which is no character by itself. QString can hold it but UTF-8
    // cannot, so an index that converted its texts would lose it.
    const QString loneSurrogate(QChar(0xD800));
    // Chosen to upset an index: neighbouring fields "ab" and "cd", letters whose lower-case form
    // has another length, hashes that are not hex, an issuer that is a number, and an empty hash.
    const QList<PortableContent> contents {
        makeContent({ QStringLiteral("ab"), at(1), Json::object(), QStringLiteral("cd") }),
        makeContent(
            { QStringLiteral("İstanbul Şehir"), at(2), Json::object(), QStringLiteral("Not-Hex-Hash") }),
        makeContent({ QStringLiteral("شهادة تخرج"), at(3), Json::object(), QStringLiteral("ABCDEF0123"),
            QStringLiteral("Broken ") + loneSurrogate + QStringLiteral(" text") }),
        makeContent({ QStringLiteral("Tab\tand\nlines"), at(4),
            Json { { "recipient", "İpek" }, { "issuer", 42 } }, QString() }),
    };
    // "bc" and the query with a zero character between b and c must not match across the name "ab"
    // and the hash "cd", whether the index joins fields directly or with a separator. "İ" becomes
    // an i and a combining dot in lower case, two code units for one.
    const QStringList queries { QStringLiteral("b") + QChar(u'\0') + QStringLiteral("c"), "cd", "bc", "İ",
        "i̇stanbul", "ŞEHİR", "t-h", "HEX", "cdef01", "ABCDEF0123Z", "تخرج", loneSurrogate, "n\nl", "z5-cert",
        "\t", " ", "i̇pek", "42" };

    ContentCollection collection;
    collection.reset(ContentCollection::Prepared(contents));
    for (const QString &query : queries) {
        ContentFilterState state;
        state.searchQuery = query;
        EXPECT_EQ(filtered(collection, state), plainSearch(contents, query)) << query.toStdString();
    }
    // The same after its newest content was replaced.
    const qsizetype newest = collection.newestFirst().front();
    PortableContent::Fields fields = collection.at(newest).fields();
    fields.name = QStringLiteral("Renamed cd");
    collection.replace(newest, PortableContent(fields));
    ContentFilterState state;
    state.searchQuery = QStringLiteral("cd");
    // The renamed content matches by its name, the Arabic one by its hash ABCDEF0123 and "ab" by
    // its hash "cd", which gives newest first.
    EXPECT_EQ(filtered(collection, state), (QStringList { "Renamed cd", "شهادة تخرج", "ab" }));
}

// The search index, the id look-up and the newest-first order kept up to date through appends,
// replacements and removals (enough of them to lay the index out anew) find what a collection
// made at once finds.
TEST(ContentCollection, SearchAfterManyChangesAgreesWithAFreshCollection)
{
    ContentCollection collection = sampleCollection();
    const QStringList queries { "a", "history", "cd", "new 1", "put", "renamed", "dd44", "z5-cert" };
    // Run after each single change, so a failure names the step that broke the index. The fresh
    // collection has no history, and the loop over the positions also checks that the id look-up
    // followed the shifts.
    const auto agrees = [&collection, &queries](const char *step) {
        ContentCollection fresh;
        fresh.reset(ContentCollection::Prepared(collection.contents()));
        for (const QString &query : queries) {
            ContentFilterState state;
            state.searchQuery = query;
            EXPECT_EQ(filtered(collection, state), filtered(fresh, state))
                << step << ": " << query.toStdString();
        }
        for (qsizetype position = 0; position < collection.size(); ++position)
            EXPECT_EQ(collection.indexOf(collection.at(position).id()), position) << step;
    };
    // Each round adds two contents and eleven of the sixteen rounds remove one, so the collection
    // grows from 4 to 25 while gaps keep opening in the index.
    for (int i = 0; i < 16; ++i) {
        collection.append(makeContent({ QStringLiteral("New %1 cd").arg(i), at(10 + i) }));
        agrees("append");
        // Older than the last one appended, and at the same minute as another: ties keep the
        // collection's order.
        collection.append(makeContent({ QStringLiteral("Put %1").arg(i), at(10 + i / 2) }));
        agrees("older appended");
        // The factor spreads the replacements over the collection, so old and new contents are
        // both renamed; the remainder keeps the position in range. The removal below picks its
        // position likewise, with another factor.
        const qsizetype renamed = (i * 5) % collection.size();
        PortableContent::Fields fields = collection.at(renamed).fields();
        fields.name = QStringLiteral("Renamed %1").arg(i);
        collection.replace(renamed, PortableContent(fields));
        agrees("replace");
        if (i % 3 != 2) {
            collection.remove((i * 7) % collection.size());
            agrees("remove");
        }
    }
}

// Enough long texts for the index to lay them out in many blocks (and search them on several
// cores): contents at the ends of blocks, their hashes and their replacements are found exactly
// as the plain rule finds them.
TEST(ContentCollection, SearchOverManyIndexBlocksAgreesWithThePlainRule)
{
    QList<PortableContent> contents;
    for (int i = 0; i < 1200; ++i) {
        // Four hex digits repeated to the 64 of a full hash: for i = 1185 the number is 0x14a1, so
        // the hash is "14a1" sixteen times. Each fifth hash is stored in upper case.
        const QString hash = QString::number(0x1000 + i, 16).repeated(16);
        // The varying name lengths, 2000 to 2012 letters before the number, keep the contents from
        // lining up with the blocks in a regular way. The semicolon closes the number, so "n0;"
        // cannot match a longer one.
        contents.append(
            makeContent({ QString(2000 + i % 13, QLatin1Char('x')) + QStringLiteral(" n%1;").arg(i),
                at(i % 60), Json::object(), i % 5 == 0 ? hash.toUpper() : hash }));
    }
    ContentCollection collection;
    collection.reset(ContentCollection::Prepared(contents));
    // Creation times repeat every 60 contents and order is not the point here, so both lists are
    // sorted before they are compared.
    const auto sortedNames = [](QStringList list) {
        list.sort();
        return list;
    };
    const auto check = [&](const char *step) {
        const QList<PortableContent> now = collection.contents();
        // "4a514a" lies across two repeats of 14a5, while "14B5" is beyond the last number,
        // 0x14af, and finds nothing. "x n" matches each name at first and just the names not
        // replaced later.
        for (const QString query : { "n0;", "n1199;", "n37", "x n", "14a1", "14a", "4a514a", "14B5", "zz" }) {
            QStringList expected;
            for (const PortableContent &content : now) {
                if (matchesSearch(content, query))
                    expected.append(content.name());
            }
            ContentFilterState state;
            state.searchQuery = query;
            EXPECT_EQ(sortedNames(filtered(collection, state)), sortedNames(expected))
                << step << ": " << query.toStdString();
            // `passes` judges one content by its slot, a separate way from `filter` that must
            // agree with it. A sample of rows, 13 of the 1200, keeps the test quick.
            for (qsizetype row = 0; row < collection.size(); row += 97)
                EXPECT_EQ(collection.passes(collection.slotOf(row), state),
                    matchesSearch(collection.at(row), query))
                    << step << ": " << query.toStdString() << " at " << row;
        }
    };
    check("reset");
    // Thirty names of over 2000 letters become a few letters long, so the new texts are far
    // shorter than those they replace.
    for (qsizetype row = 0; row < collection.size(); row += 41) {
        PortableContent::Fields fields = collection.at(row).fields();
        fields.name = QStringLiteral("renamed n%1;").arg(row);
        collection.replace(row, PortableContent(fields));
    }
    // The size falls with each round, so the remainder is taken afresh each time. 500 contents are
    // left, few enough to empty much of the index.
    for (int i = 0; i < 700; ++i)
        collection.remove((i * 31) % collection.size());
    check("after changes");
}

// A certificate hash of 64 hex digits is searched in its packed bytes digit by digit: a query of
// any length, starting at an even or an odd digit, matches inside one hash and never across two
// neighbours, exactly as the plain rule finds it; other hashes are searched as text.
TEST(ContentCollection, HexQueriesFindInPackedHashesWhatThePlainRuleFinds)
{
    const QString first = Sha256::hex("first");
    const QString second = Sha256::hex("second"); // the first's neighbour in the index
    const QString upper = Sha256::hex("upper");
    // One digit short of a full hash, so it must be found through the text search although it is
    // all hex.
    const QString digits63 = Sha256::hex("short").left(63);
    // Names and standard without hex digits, so that only the hashes hold them.
    const struct {
        const char *name;
        QString hash;
    } stored[] = { { "mint", first }, { "sky", second }, { "moon", upper.toUpper() }, { "sun", digits63 },
        { "pluto", QStringLiteral("dd44ff") }, { "jury", QStringLiteral("Z5-hash-0123") } };
    QList<PortableContent> contents;
    // The minutes rise with the position, so the newest content is the last one and `plainSearch`
    // gives the right order.
    for (int i = 0; i < int(std::size(stored)); ++i)
        contents.append(makeContent({ QString::fromUtf8(stored[i].name), at(i), Json::object(),
            stored[i].hash, {}, QStringLiteral("x") }));
    ContentCollection collection;
    collection.reset(ContentCollection::Prepared(contents));
    // What the index finds for the whole collection, and for each content on its own.
    const auto found = [&collection](const QString &query) {
        ContentFilterState state;
        state.searchQuery = query;
        const QStringList all = filtered(collection, state);
        QStringList eachOnItsOwn;
        for (qsizetype row = collection.size() - 1; row >= 0; --row) {
            if (collection.passes(collection.slotOf(row), state))
                eachOnItsOwn.append(collection.at(row).name());
        }
        EXPECT_EQ(all, eachOnItsOwn) << query.toStdString();
        return all;
    };

    // Two digits share a byte, so the parity of the first digit matters: the last 9 digits start
    // at digit 55, in the middle of a byte, and the last 10 at digit 54, on a byte. The last 4 of
    // one hash and the first 6 of the next are whole bytes, which a plain byte search would find
    // across the border.
    const struct {
        const char *label;
        QString query;
        QStringList expected;
    } cases[] = {
        { "a whole hash", first, { "mint" } },
        { "a whole hash typed upper-case", first.toUpper(), { "mint" } },
        { "the start of a hash, odd length", first.left(7), { "mint" } },
        { "the end of a hash from an odd digit", first.right(9), { "mint" } },
        { "the end of a hash from an even digit", first.right(10), { "mint" } },
        { "the end of one hash and the start of the next", first.right(5) + second.left(5), {} },
        { "across two hashes, whole bytes on either side", first.right(4) + second.left(6), {} },
        { "the end of a hash and a digit more", first.right(8) + QLatin1Char('0'), {} },
        { "longer than any hash", first + QLatin1Char('0'), {} },
        { "a hash stored upper-case", upper.mid(11, 20), { "moon" } },
        { "a hash of 63 digits, kept as text", digits63.mid(1, 10), { "sun" } },
        { "a short hex hash, kept as text", QStringLiteral("D44F"), { "pluto" } },
        { "a hash that is not hex, kept as text", QStringLiteral("hash-01"), { "jury" } },
        { "a hex query ending in another letter", first.left(5) + QLatin1Char('g'), {} },
    };
    for (const auto &c : cases) {
        // The plain rule is held to the expected list too, so a mistake in the table cannot be
        // taken for one in the index.
        EXPECT_EQ(plainSearch(contents, c.query), c.expected) << c.label;
        EXPECT_EQ(found(c.query), c.expected) << c.label;
    }

    // Every length at even and odd digits, at the start and the end of the hash, and each with its
    // first or last digit changed, which must then match only where the plain rule finds it.
    const auto changed = [](QString query, qsizetype at) {
        // Replaces one digit by the next: 0 becomes 1, 9 becomes a, f becomes 0. The digit must be
        // lower-case hex, as the look-up would give -1 for another character.
        query[at] = QChar(u"123456789abcdef0"[QStringLiteral("0123456789abcdef").indexOf(query.at(at))]);
        return query;
    };
    for (qsizetype length = 1; length <= 64; ++length) {
        // The first two offsets start at digits 0 and 1, the last two end one digit before the end
        // of the hash and exactly at it. Those that do not fit are skipped: at length 64 just
        // offset 0 is left, and it comes up twice.
        for (const qsizetype offset : { qsizetype(0), qsizetype(1), 63 - length, 64 - length }) {
            if (offset < 0 || offset + length > 64)
                continue;
            const QString query = first.mid(offset, length);
            // Only "mint" is required here, since a query of one or two digits may well occur in
            // other hashes too.
            EXPECT_TRUE(found(query).contains("mint")) << query.toStdString();
            // A changed first or last digit is a near miss: it catches an index that compares
            // whole bytes and neglects the half byte at either end.
            for (const QString &near : { query, changed(query, 0), changed(query, length - 1) })
                EXPECT_EQ(found(near), plainSearch(contents, near)) << near.toStdString();
        }
    }
}

// A look-up finds the first of two contents with the same id, and the other once that one is gone.
TEST(ContentCollection, RemovingTheFirstOfTwoEqualIdsLeavesTheOtherFound)
{
    ContentCollection collection = sampleCollection();
    PortableContent::Fields copy = collection.at(1).fields();
    copy.name = QStringLiteral("Copy");
    // Bob at position 1 and the copy at position 4 now share an id. Removing Alice moves Bob to 0
    // and the copy to 3; removing Bob then leaves the copy at 2, where the look-up has to find it.
    collection.append(PortableContent(copy));
    collection.remove(0);
    EXPECT_EQ(collection.indexOf(copy.id), 0);
    collection.remove(0);
    EXPECT_EQ(collection.at(collection.indexOf(copy.id)).name(), "Copy");
    collection.remove(collection.indexOf(copy.id));
    // With both holders gone the id is unknown, which is reported as -1.
    EXPECT_EQ(collection.indexOf(copy.id), -1);
}

// A content replaced by one with another id is found by the new id only.
TEST(ContentCollection, ReplacingWithAnotherIdMovesTheLookUp)
{
    ContentCollection collection = sampleCollection();
    const QString before = collection.at(2).id();
    PortableContent::Fields other = collection.at(2).fields();
    other.id = newUuid();
    collection.replace(2, PortableContent(other));
    EXPECT_EQ(collection.indexOf(other.id), 2);
    EXPECT_EQ(collection.indexOf(before), -1);
    // The neighbour behind the replaced content keeps its position: a replacement shifts nothing.
    EXPECT_EQ(collection.indexOf(collection.at(3).id()), 3);
}

TEST(ContentCollection, FilteringNeverReordersTheCollection)
{
    ContentCollection collection = sampleCollection();
    const QStringList stored = names(collection.contents());
    ContentFilterState search;
    search.searchQuery = QStringLiteral("a");
    // The result is dropped on purpose: what counts is that the search leaves neither the next
    // filter nor the stored order changed.
    collection.filter(search);
    EXPECT_EQ(
        filtered(collection, {}), (QStringList { "Dan Maths", "Carol Art", "Bob History", "Alice Physics" }));
    EXPECT_EQ(names(collection.contents()), stored);
}

TEST(ContentCollection, AppendedAndReplacedContentsKeepTheOrderOfAFullSort)
{
    ContentCollection collection = sampleCollection();
    collection.append(makeContent({ QStringLiteral("Old"), QStringLiteral("2023-01-01T00:00:00.000") }));
    // Shares its minute with Carol, so its place depends on how ties are settled, which the
    // comparison with a full sort checks.
    collection.append(makeContent({ QStringLiteral("Tie"), at(3) }));
    collection.append(makeContent({ QStringLiteral("New"), QStringLiteral("2025-01-01T00:00:00.000") }));
    const QStringList incremental = filtered(collection, {});

    ContentCollection rebuilt;
    rebuilt.reset(ContentCollection::Prepared(collection.contents()));
    EXPECT_EQ(incremental, filtered(rebuilt, {}));
    EXPECT_EQ(incremental.first(), "New");
    EXPECT_EQ(incremental.last(), "Old");

    // This is "Old" from 2023. Given a date in 2026 it must move from the last place to the first,
    // so a replacement has to update the order as well as the text.
    const qsizetype oldest = collection.newestFirst().back();
    PortableContent::Fields fields = collection.at(oldest).fields();
    fields.createdAt = *DateTime::fromIso8601("2026-01-01T00:00:00");
    collection.replace(oldest, PortableContent(fields));
    EXPECT_EQ(filtered(collection, {}).first(), "Old");
}

TEST(ContentCollection, AvailableTagsAndStandardsSortByCodeUnits)
{
    ContentCollection collection;
    collection.reset(ContentCollection::Prepared({
        makeContent({ QStringLiteral("one"), at(1), Json { { "tags", "b,a" } } }),
        makeContent({ QStringLiteral("two"), at(2), Json { { "tags", Json::array({ "a", "C" }) } }, {}, {},
            QStringLiteral("Other") }),
    }));
    // Upper-case letters have lower code units than lower-case ones, so C comes before a, unlike
    // in an alphabetical order. The tag a is held by both contents but offered once.
    EXPECT_EQ(collection.availableTags(), (QStringList { "C", "a", "b" }));
    EXPECT_EQ(collection.availableStandards(), (QStringList { "Other", "Z5-CERT-HASH" }));
}

// The menus kept as counts through single changes equal the menus computed afresh from the
// contents, and their revisions move exactly when a list changes.
TEST(ContentCollection, AvailableTagsAndStandardsFollowSingleChanges)
{
    const auto withTags = [](const char *name, Json tags, QString standard = QStringLiteral("Z5-CERT-HASH")) {
        return makeContent(
            { QString::fromUtf8(name), at(1), Json { { "tags", std::move(tags) } }, {}, {}, standard });
    };
    const auto sortedDistinct = [](const QSet<QString> &values) {
        QStringList list(values.begin(), values.end());
        std::sort(list.begin(), list.end());
        return list;
    };
    ContentCollection collection;
    collection.reset(
        ContentCollection::Prepared({ withTags("one", "a,b"), withTags("two", Json::array({ "a" })) }));
    // Looked up by name each time, as removals shift the positions; the names in this test are
    // therefore all different.
    const auto position = [&collection](const char *name) {
        const QStringList all = names(collection.contents());
        return all.indexOf(QString::fromUtf8(name));
    };
    // Keeps id, name and date but replaces both tags and standard. Leaving the standard out puts
    // back the default, which is how "Other" disappears later.
    const auto retag = [&](const char *name, Json tags, QString standard = QStringLiteral("Z5-CERT-HASH")) {
        const qsizetype at = position(name);
        PortableContent::Fields fields = collection.at(at).fields();
        fields.standardData = Json { { "tags", std::move(tags) } };
        fields.standardName = std::move(standard);
        collection.replace(at, PortableContent(fields));
    };
    // The order matters, as each change starts from what the one before left. They are stored as
    // functions so that they run in the loop, between the reading of the revisions and the checks.
    const struct {
        const char *label;
        std::function<void()> change;
        bool tagsChange;
        bool standardsChange;
    } changes[] = {
        { "a new tag", [&] { collection.append(withTags("three", "c")); }, true, false },
        { "only tags already offered", [&] { collection.append(withTags("four", "b,a")); }, false, false },
        { "the same tags in another order", [&] { retag("one", "b,a"); }, false, false },
        { "a tag carried twice, and an empty one",
            [&] {
                // One content holds d twice. When the next change drops one of the two, d must
                // still be offered, so the counting may not lose the tag with the first holder's
                // copy.
                retag("two", Json::array({ "d", "d", "" }));
            },
            true, false },
        { "one of the twice-carried tags dropped",
            [&] {
                retag("two", Json::array({ "d", "" }));
            },
            false, false },
        { "the last holder of a tag removed", [&] { collection.remove(position("three")); }, true, false },
        { "a standard appears", [&] { collection.append(withTags("five", "a", QStringLiteral("Other"))); },
            false, true },
        { "the same values moved between holders",
            [&] {
                // "four" takes d while "two" still has it, and "two" gives it up only afterwards.
                // The other way round d would be gone for a moment and the revision would move.
                retag("four", "d");
                retag("two", Json::array({ "a", "b", "" }));
            },
            false, false },
        { "a standard disappears", [&] { retag("five", "a"); }, false, true },
        { "reset to the same values",
            [&] { collection.reset(ContentCollection::Prepared(collection.contents())); }, false, false },
        { "reset to other values",
            [&] { collection.reset(ContentCollection::Prepared({ withTags("six", "z") })); }, true, false },
        { "reset to nothing", [&] { collection.reset(ContentCollection::Prepared()); }, true, true },
    };
    for (const auto &c : changes) {
        // Read before the change and compared just for being different, so the test does not
        // depend on how far a revision moves.
        const quint64 tagsRevision = collection.availableTagsRevision();
        const quint64 standardsRevision = collection.availableStandardsRevision();
        c.change();
        QSet<QString> tags;
        QSet<QString> standards;
        // The expected menus are collected from the contents as they are now, without the kept
        // counts, so a count that has drifted shows up as a tag too many or too few.
        for (const PortableContent &content : collection.contents()) {
            for (const QString &tag : certificateTags(content.standardData()))
                tags.insert(tag);
            standards.insert(content.standardName());
        }
        EXPECT_EQ(collection.availableTags(), sortedDistinct(tags)) << c.label;
        EXPECT_EQ(collection.availableStandards(), sortedDistinct(standards)) << c.label;
        EXPECT_EQ(collection.availableTagsRevision() != tagsRevision, c.tagsChange) << c.label;
        EXPECT_EQ(collection.availableStandardsRevision() != standardsRevision, c.standardsChange) << c.label;
    }
}
