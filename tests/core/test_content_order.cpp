// Ordering and searching a list of certificates as the window and `vexocert list` do.
#include "models/content_order.h"
#include "models/content_search.h"

#include <gtest/gtest.h>

using namespace vexo;

namespace {

// Builds one test certificate from the few values the tests vary; everything else is fixed. The
// name also serves as the id and goes into the description, so tests should give each certificate
// its own. The date, kept as text in the standard data, and createdIso, the creation time, are
// separate values that sort under different keys.
PortableContent certificate(const QString &name, const std::string &recipient, const std::string &date,
    const char *createdIso, const Json &extra = Json::object())
{
    PortableContent::Fields fields;
    fields.id = name;
    fields.name = name;
    fields.description = QStringLiteral("Certificate of %1").arg(name);
    fields.standardName = QStringLiteral("Z5-CERT-HASH");
    fields.contentHash = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
    fields.standardData = Json::object({ { "type", "degree" }, { "recipient", recipient },
        { "issuer", "Ankara University" }, { "date", date } });
    // Merged last, so a key in extra replaces the default of the same name. The search test relies
    // on this to turn the issuer into a list.
    fields.standardData.update(extra);
    // The parse result is dereferenced unchecked, so createdIso must be a valid ISO date and time.
    fields.createdAt = *DateTime::fromIso8601(createdIso);
    return PortableContent(std::move(fields));
}

// Positions are indices into contents, which itself stays unsorted. Turning them into names makes
// a failed comparison readable.
QStringList namesIn(const QList<PortableContent> &contents, const QList<qsizetype> &positions)
{
    QStringList names;
    for (const qsizetype position : positions)
        names.append(contents.at(position).name());
    return names;
}

// The recipient equals the name, so sorting by either key must give the same order. Dates and
// creation times are all equal and cannot influence it.
QList<PortableContent> named(const QStringList &names)
{
    QList<PortableContent> contents;
    for (const QString &name : names)
        contents.append(certificate(name, name.toStdString(), "2024-01-01", "2024-01-01T00:00:00.000"));
    return contents;
}

} // namespace

TEST(ContentOrder, NamesFollowTheLanguagesAlphabet)
{
    struct Case {
        const char *locale;
        QStringList given;
        QStringList expected;
    };
    // The Turkish names are picked so that ignoring the marks fails too: if Ö counted as O, Ömer
    // would precede Onur, because m comes before n.
    const Case cases[] = {
        // Ç, I, İ, Ö and Ş have their own places in Turkish, not after Z as their code points say.
        { "tr_TR", { "Zeynep", "Şahin", "Sevgi", "Ömer", "Onur", "Dilek", "Çelik", "Cem", "İbrahim", "Işık" },
            { "Cem", "Çelik", "Dilek", "Işık", "İbrahim", "Onur", "Ömer", "Sevgi", "Şahin", "Zeynep" } },
        // The forms of alef sort together, by the letters after them.
        { "ar", { "ياسر", "زينب", "بسام", "أحمد", "إبراهيم", "ابتسام", "عمر" },
            { "ابتسام", "إبراهيم", "أحمد", "بسام", "زينب", "عمر", "ياسر" } },
        // Case and accents are secondary, numbers go by value.
        { "en_US", { "Zed", "Eve", "Émile", "cert 2", "Cert 10" },
            { "cert 2", "Cert 10", "Émile", "Eve", "Zed" } },
    };
    for (const Case &c : cases) {
        const QList<PortableContent> contents = named(c.given);
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(
            namesIn(contents, sortedPositions(contents, ContentSortKey::Name, Qt::AscendingOrder, locale)),
            c.expected)
            << c.locale;
        // An exact reversal can be expected only because no two names in a case compare equal;
        // ties would not simply turn round.
        QStringList reversed = c.expected;
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(namesIn(contents,
                      sortedPositions(contents, ContentSortKey::Recipient, Qt::DescendingOrder, locale)),
            reversed)
            << c.locale;
    }
}

TEST(ContentOrder, EachKeyAndItsTieBreak)
{
    // The four are listed in an order that matches none of the expected results, so returning the
    // input unsorted fails every case.
    const QList<PortableContent> contents {
        certificate("b", "Zoe", "2023-05-01", "2024-03-01T10:00:00.000"),
        certificate("a", "Adam", "2024-02-10", "2024-03-03T10:00:00.000"),
        certificate("c", "Adam", "2021-12-31", "2024-03-02T10:00:00.000"),
        certificate("d", "Mia", "2024-02-10", "2024-03-04T10:00:00.000"),
    };
    const QLocale english(QStringLiteral("en_US"));
    struct Case {
        ContentSortKey key;
        Qt::SortOrder order;
        QStringList expected;
    };
    // For example, a and d share the date 2024-02-10, and d was created a day later. So d stands
    // before a in both directions: the sort order turns the dates round but not the tie-break.
    const Case cases[] = {
        { ContentSortKey::Created, Qt::DescendingOrder, { "d", "a", "c", "b" } },
        { ContentSortKey::Created, Qt::AscendingOrder, { "b", "c", "a", "d" } },
        { ContentSortKey::Name, Qt::AscendingOrder, { "a", "b", "c", "d" } },
        // Equal dates and equal recipients keep the newest first.
        { ContentSortKey::Date, Qt::AscendingOrder, { "c", "b", "d", "a" } },
        { ContentSortKey::Date, Qt::DescendingOrder, { "d", "a", "b", "c" } },
        { ContentSortKey::Recipient, Qt::AscendingOrder, { "a", "c", "d", "b" } },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(namesIn(contents, sortedPositions(contents, c.key, c.order, english)), c.expected)
            << int(c.key) << ' ' << c.order;
    }
    EXPECT_TRUE(sortedPositions({}, ContentSortKey::Name, Qt::AscendingOrder, english).isEmpty());
}

TEST(ContentOrder, KeyNames)
{
    EXPECT_EQ(
        contentSortKeyNames(), (QStringList { "created", "name", "date", "recipient", "certificate-id" }));
    // Each key's numeric value must be the index of its name in the list, so the enum and the
    // names have to be reordered together.
    for (const QString &name : contentSortKeyNames())
        EXPECT_EQ(contentSortKeyNames().at(int(*contentSortKeyFromName(name))), name);
    // Key names are matched with case, unlike search text.
    EXPECT_FALSE(contentSortKeyFromName(QStringLiteral("Name")));
    EXPECT_EQ(defaultSortOrder(ContentSortKey::Created), Qt::DescendingOrder);
    EXPECT_EQ(defaultSortOrder(ContentSortKey::Date), Qt::AscendingOrder);
}

TEST(ContentSearch, FindsEveryCertificateFieldIgnoringCase)
{
    const PortableContent content = certificate("Jane Doe - 2024-06-15", "Ayşe Yılmaz", "2024-06-15",
        "2024-06-15T09:00:00.000", Json::object({ { "certificate_id", "AU-2024-0042" } }));
    // Each query matches a different field or a different stretch of one: "9F86D0" is the start of
    // the hash in capitals, and "0042" is the end of the certificate id.
    for (const char *query :
        { "jane", "9F86D0", "z5-cert", "certificate of", "ayşe", "ANKARA", "au-2024", "0042" })
        EXPECT_TRUE(matchesSearch(content, QString::fromUtf8(query))) << query;
    // An empty query matches nothing, and the type is not searched. The query must occur whole
    // within one field: "Ankara University Jane" fails although the issuer and the name each hold
    // part of it.
    for (const char *query : { "", "degree", "2024-06-15x", "Ankara University Jane" })
        EXPECT_FALSE(matchesSearch(content, QString::fromUtf8(query))) << query;

    // A number stored as the certificate id is found by its digits; a list is not text.
    const PortableContent numbered = certificate("n", "R", "2024-01-01", "2024-01-01T00:00:00.000",
        Json::object({ { "certificate_id", 7731 }, { "issuer", Json::array({ "hidden" }) } }));
    EXPECT_TRUE(matchesSearch(numbered, QStringLiteral("773")));
    EXPECT_FALSE(matchesSearch(numbered, QStringLiteral("hidden")));
}
