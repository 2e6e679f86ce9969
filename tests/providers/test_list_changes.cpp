// Long random sequences of changes to the window's list (certificates appended, replaced and
// removed, filters and searches set, sort keys changed, the whole list loaded anew), each step
// compared with filtering and sorting the plain list of certificates from scratch by the rules the
// list stands in for. The models are checked by QAbstractItemModelTester throughout.

#include "content_filter_model.h"
#include "content_list_model.h"
#include "models/certificate_filter.h"
#include "models/content_order.h"
#include "models/content_search.h"
#include "models/content_tags.h"
#include "provider_test_support.h"
#include "utils/sha256.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vexo;
using vexo::testing::processEventsUntil;

namespace {

// The words are few, so names often repeat and sorting has ties to settle. They mix upper and
// lower case, Turkish letters, accents and ß.
const QStringList words { "Ada", "Ayşe", "Şule", "Bob", "ıi", "Straße", "ÉCOLE", "Ünal", "zz" };
// The empty tag is drawn on purpose, both for certificates and for the filter's selection.
const QStringList tagPool { "a", "b", "Art", "2024", "" };
// The last ones are parts of the hash of "1" (6b86b273...b7875b4b) from an odd digit and from an
// even one, each also with a digit at its end changed, which no hash holds; its end; its end
// followed by its start (no hash holds it, but neighbouring hashes in the index do); upper-case.
const QStringList queries { "", "a", "ay", "şu", "ss", "ecole", "unal", "ZZ", "nothing", "ab12", "b",
    "z5-cert", "i", "ı", "b86b27", "c86b27", "86b273f", "86b2730", "7875b4b", "b4b6b8", "6B86B2" };
// content() draws from these two arrays with the fixed bounds 4 and 3, so their sizes and those
// bounds have to change together.
const char *const types[] = { "degree", "Degree", "honor", "" };
const char *const issuers[] = { "Ankara Üniversitesi", "Işık Enstitüsü", "" };
const QStringList sortKeys { "created", "name", "date", "recipient", "certificate-id" };

// Draws all randomness of a run from one seeded generator, so a seed gives the same sequence each
// time and a failure at "seed 2 step 17" can be repeated. An added or removed draw shifts all the
// draws after it.
class RandomList {
public:
    explicit RandomList(quint32 seed)
        : m_random(seed)
    {
    }

    // Gives 0 to bound - 1, so oneIn(4) is true for one value in four. The bound has to be
    // positive; pick() must therefore not be given an empty list, which is why change() checks for
    // that first.
    int below(int bound) { return static_cast<int>(m_random.bounded(bound)); }
    bool oneIn(int n) { return below(n) == 0; }
    template <typename List> auto pick(const List &list) { return list.at(below(list.size())); }

    // Without an id it makes a new certificate under the next unused number. With one it makes a
    // different certificate under the same id, as a replacement or a duplicate needs.
    PortableContent content(const QString &id = {})
    {
        Json tags = Json::array();
        // Gives none, one or two tags, and the same tag may come twice.
        for (int i = below(3); i > 0; --i)
            tags.push_back(pick(tagPool).toStdString());
        Json data { { "tags", tags }, { "type", types[below(4)] }, { "issuer", issuers[below(3)] },
            { "recipient", (pick(words) + " " + pick(words)).toStdString() } };
        // Three in four certificates carry a date. Draws of 3 and 5 give 2024-04-15; the months
        // run from 01 to 09 and the days from 10 to 18, on both sides of the date limits that
        // change() sets.
        if (!oneIn(4))
            data["date"] = QStringLiteral("2024-0%1-1%2").arg(1 + below(9)).arg(below(9)).toStdString();
        if (!oneIn(3))
            data["certificate_id"] = QStringLiteral("C-%1").arg(below(50)).toStdString();
        PortableContent::Fields fields;
        fields.id = id.isEmpty() ? QStringLiteral("id-%1").arg(m_nextId++) : id;
        fields.name = pick(words) + QLatin1Char(' ') + pick(words);
        fields.description = oneIn(2) ? pick(words) : QString();
        fields.standardName = oneIn(4) ? QStringLiteral("Other") : QStringLiteral("Z5-CERT-HASH");
        fields.standardVersion = QStringLiteral("1.0.0");
        fields.standardData = data;
        // Short hashes are searched as text, those of 64 digits in their packed bytes.
        const QString digest = Sha256::hex(QByteArray::number(below(3)));
        // Half of the certificates get a short hash, such as ab12cd for a draw of 12, which the
        // query "ab12" finds. The others get one of three full digests, a quarter of them in upper
        // case, so equal hashes are common.
        fields.contentHash
            = oneIn(2) ? QStringLiteral("ab%1cd").arg(below(100)) : (oneIn(4) ? digest.toUpper() : digest);
        // Few instants, so that many certificates share one.
        fields.createdAt
            = *DateTime::fromIso8601(QStringLiteral("2024-01-01T00:0%1:00.000").arg(below(6)).toStdString());
        fields.updatedAt = fields.createdAt;
        fields.rps = oneIn(3) ? 1 : 0;
        return PortableContent(std::move(fields));
    }

private:
    QRandomGenerator m_random;
    // Only goes up, so the id of a removed certificate does not return with a new one.
    int m_nextId = 0;
};

// The plain rule: each filter step as the command line and the old list applied it.
bool passes(const PortableContent &content, const ContentFilterState &state)
{
    const Json data = content.standardData();
    if (state.selectedStandard && content.standardName() != *state.selectedStandard)
        return false;
    const bool searching = !state.searchQuery.isEmpty();
    const bool found = searching && matchesSearch(content, state.searchQuery);
    if (!state.selectedTags.isEmpty()) {
        const QStringList tags = certificateTags(data);
        const auto carried = [&tags](const QString &tag) { return tags.contains(tag); };
        const QStringList &selected = state.selectedTags;
        const bool tagged = state.useAndLogic ? std::all_of(selected.begin(), selected.end(), carried)
                                              : std::any_of(selected.begin(), selected.end(), carried);
        // Without a search the tags alone decide. With one, the unified setting lets either a tag
        // match or a search match through, and otherwise both are needed. A certificate that is
        // tagged but not found passes in the first case and is dropped in the second.
        if (!searching ? !tagged : state.includeContentInTagFilter ? !(tagged || found) : !(tagged && found))
            return false;
    } else if (searching && !found) {
        return false;
    }
    if (state.showRegisteredOnly && content.rps() <= 0)
        return false;
    const CertificateFactsRule facts(state.certificateCriteria());
    // A rule without criteria lets everything through, including certificates that lack the facts
    // in question.
    return facts.isEmpty() || facts.matches(CertificateFacts::of(data));
}

// Orders the whole list first and drops what does not pass afterwards. Filtering does not move
// anything, so the model must arrive at the same rows whichever way round it works.
QStringList expectedIds(const QList<PortableContent> &contents, const ContentFilterState &state,
    const QString &sortKey, Qt::SortOrder order)
{
    QList<qsizetype> positions;
    const ContentSortKey key = *contentSortKeyFromName(sortKey);
    if (key == ContentSortKey::Created) {
        for (qsizetype i = 0; i < contents.size(); ++i)
            positions.append(i);
        // Newest first, and certificates of the same instant keep their order in the list. With A
        // and B at minute 1 and C at minute 2 this gives C, A, B.
        std::stable_sort(positions.begin(), positions.end(), [&](qsizetype a, qsizetype b) {
            return contents.at(a).createdAt().toMicrosSinceEpoch()
                > contents.at(b).createdAt().toMicrosSinceEpoch();
        });
        // Ascending is the exact mirror, ties included: B, A, C in the same example. A stable
        // ascending sort would give A, B, C instead.
        if (order == Qt::AscendingOrder)
            std::reverse(positions.begin(), positions.end());
    } else {
        // The order by the other keys comes from the shared sorting function with the default
        // locale. What is compared here is whether the model still shows that order after many
        // small changes.
        positions = sortedPositions(contents, key, order, QLocale());
    }
    QStringList ids;
    for (const qsizetype position : positions) {
        // The name goes along with the id, so a replaced certificate still shown with its old
        // contents, or the wrong one of two with the same id, is noticed.
        if (passes(contents.at(position), state))
            ids.append(contents.at(position).id() + QLatin1Char(':') + contents.at(position).name());
    }
    return ids;
}

// Builds the same id:name strings as expectedIds(), read through the model's roles as a view would
// read them.
QStringList shownIds(const ContentFilterModel &filter)
{
    QStringList ids;
    for (int row = 0; row < filter.rowCount(); ++row) {
        const QModelIndex index = filter.index(row, 0);
        ids.append(index.data(ContentListModel::ContentIdRole).toString() + QLatin1Char(':')
            + index.data(ContentListModel::NameRole).toString());
    }
    return ids;
}

// Reads the settings back from the model, so the test keeps no second copy of them. An empty
// standard leaves the optional unset; set to an empty string, it would let through only
// certificates whose standard name is empty.
ContentFilterState stateOf(const ContentFilterModel &filter)
{
    ContentFilterState state;
    state.searchQuery = filter.searchText();
    if (!filter.standard().isEmpty())
        state.selectedStandard = filter.standard();
    state.showRegisteredOnly = filter.isRegisteredOnly();
    state.selectedTags = filter.selectedTags();
    state.useAndLogic = filter.useAndLogic();
    state.includeContentInTagFilter = filter.isUnified();
    state.certificateType = filter.certificateType();
    state.issuer = filter.issuer();
    state.dateFrom = filter.dateFrom();
    state.dateTo = filter.dateTo();
    return state;
}

// One random change to the plain list and the same change to the models.
void change(
    RandomList &random, QList<PortableContent> &plain, ContentListModel &source, ContentFilterModel &filter)
{
    // Ids can occur twice. The plain list replaces and erases the first one it finds, and the
    // models are held to the same choice.
    const auto firstOf = [&plain](const QString &id) {
        return std::find_if(
            plain.begin(), plain.end(), [&id](const PortableContent &c) { return c.id() == id; });
    };
    // The number of cases sets how often each change happens. Appending has three draws of
    // fourteen and removing two, so over 400 steps the list grows by about 400 / 14, or 29, from
    // its first 40 certificates.
    switch (random.below(14)) {
    case 0:
    case 1:
    case 2: {
        // Now and then a second certificate with an id already held.
        const PortableContent added = random.oneIn(10) && !plain.isEmpty()
            ? random.content(random.pick(plain).id())
            : random.content();
        plain.append(added);
        source.append(added);
        break;
    }
    case 3:
    case 4: {
        if (plain.isEmpty())
            break;
        // Only the id is taken from the picked certificate. The replacement stays at the old
        // position, which matters for the order of equal sort keys.
        const PortableContent replacing = random.content(random.pick(plain).id());
        *firstOf(replacing.id()) = replacing;
        EXPECT_TRUE(source.replace(replacing));
        break;
    }
    case 5:
    case 6: {
        if (plain.isEmpty())
            break;
        // A copy, because the element it comes from is erased on the next line and the id is
        // needed once more after that.
        const QString id = random.pick(plain).id();
        plain.erase(firstOf(id));
        EXPECT_TRUE(source.remove(id));
        break;
    }
    case 7:
    case 8:
        filter.setSearchText(random.pick(queries));
        break;
    case 9:
        filter.toggleTag(random.pick(tagPool));
        break;
    case 10:
        switch (random.below(4)) {
        case 0:
            filter.setUseAndLogic(!filter.useAndLogic());
            break;
        case 1:
            filter.setUnified(!filter.isUnified());
            break;
        case 2:
            filter.setRegisteredOnly(!filter.isRegisteredOnly());
            break;
        default:
            filter.setStandard(random.oneIn(2) ? QString() : QStringLiteral("Other"));
        }
        break;
    case 11:
        switch (random.below(3)) {
        case 0:
            // No certificate spells its type this way; they hold "degree" and "Degree". Only a
            // comparison that ignores case finds any.
            filter.setCertificateType(random.oneIn(2) ? QString() : QStringLiteral("DEGREE"));
            break;
        case 1:
            filter.setIssuer(random.oneIn(2) ? QString() : QStringLiteral("universite"));
            break;
        default:
            // The two limits are drawn separately, so either can be set without the other.
            filter.setDateFrom(random.oneIn(2) ? QString() : QStringLiteral("2024-04-01"));
            filter.setDateTo(random.oneIn(2) ? QString() : QStringLiteral("2024-08-15"));
        }
        break;
    case 12:
        if (random.oneIn(2))
            filter.setSortKey(random.pick(sortKeys));
        else
            filter.setSortOrder(
                filter.sortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
        break;
    default:
        // The reset loads the same certificates anew, so the shown rows must come out unchanged
        // while the filter and sort settings stay in force.
        if (random.oneIn(3))
            source.reset(ContentCollection::Prepared(plain));
        else
            filter.clear();
    }
}

} // namespace

TEST(ListChanges, EveryStepShowsWhatFilteringAndSortingThePlainListShows)
{
    for (const quint32 seed : { 1u, 2u, 3u, 4u }) {
        RandomList random(seed);
        QList<PortableContent> plain;
        for (int i = 0; i < 40; ++i)
            plain.append(random.content());
        // The source is filled before the filter model is built on it, so the filter's first state
        // comes from existing rows and not from insertions.
        ContentListModel source;
        source.reset(ContentCollection::Prepared(plain));
        ContentFilterModel filter(source);
        // In the Fatal mode the tester aborts the run at the first broken model rule, such as rows
        // that change without the matching signals.
        QAbstractItemModelTester sourceTester(&source, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::Fatal);
        for (int step = 0; step < 400; ++step) {
            change(random, plain, source, filter);
            // Now and then a second change lands while an order is still being computed.
            if (!random.oneIn(4))
                ASSERT_TRUE(processEventsUntil([&filter] { return !filter.isSorting(); }));
            // The expected list describes the finished order, so nothing is compared while one is
            // still pending. The change is not lost to the test: it is part of the state compared
            // at the next settled step.
            if (filter.isSorting())
                continue;
            const QString where = QStringLiteral("seed %1 step %2").arg(seed).arg(step);
            // Has to come before the loop, which reads plain.at(row) for each row of the model.
            ASSERT_EQ(source.rowCount(), plain.size()) << where.toStdString();
            for (int row = 0; row < source.rowCount(); ++row)
                ASSERT_EQ(
                    source.index(row, 0).data(ContentListModel::NameRole).toString(), plain.at(row).name())
                    << where.toStdString();
            // The filter's current settings feed the expected side, so this one comparison covers
            // rows, order and contents after any kind of change.
            ASSERT_EQ(
                shownIds(filter), expectedIds(plain, stateOf(filter), filter.sortKey(), filter.sortOrder()))
                << where.toStdString() << " search '" << filter.searchText().toStdString() << "' by "
                << filter.sortKey().toStdString();
            ASSERT_EQ(filter.count(), filter.rowCount());
            for (int row = 0; row < filter.rowCount(); ++row) {
                const QModelIndex shown = filter.index(row, 0);
                // Going to the source and back must end on the same row. With two certificates
                // under one id this holds only if the mapping goes by position.
                ASSERT_EQ(filter.mapFromSource(filter.mapToSource(shown)), shown) << where.toStdString();
            }
        }
    }
}
