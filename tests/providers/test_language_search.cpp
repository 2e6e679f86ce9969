// Search that knows Turkish and Arabic: the one folding rule, as `vexocert list --search` applies
// it (matchesSearch) and as the window's search index applies it, on pairs that must and must not
// match.
#include "content_collection.h"
#include "models/content_search.h"
#include "provider_test_support.h"

#include <gtest/gtest.h>

using namespace vexo;
using vexo::testing::makeContent;

namespace {

struct Pair {
    const char *stored;
    const char *query;
    bool matches;
};

const Pair pairs[] = {
    // İ, I, ı and i are one letter, in either case and either direction.
    { "İstanbul", "istanbul", true },
    { "İstanbul", "ISTANBUL", true },
    { "istanbul", "İSTANBUL", true },
    { "İlayda", "ilayda", true },
    { "Işık", "ışık", true },
    { "Işık", "ISIK", true },
    { "Işık", "isik", true },
    { "ışık", "IŞIK", true },
    { "Şahin", "sahin", true },
    { "Şahin", "ŞAHİN", true },
    { "Çağla Öztürk", "cagla ozturk", true },
    { "Gül", "gul", true },
    { "Ayşe", "ayse", true },
    // Different letters stay different.
    { "Şahin", "sahan", false },
    { "Işık", "ısırık", false },
    { "kişi", "şişe", false },
    { "Gül", "göl", false },
    // Arabic: tashkeel and tatweel do not count, hamza seats are alef, ya and waw.
    { "مُحَمَّد", "محمد", true },
    { "محمد", "مُحَمَّد", true },
    { "شـهـادة", "شهادة", true },
    { "أحمد", "احمد", true },
    { "إبراهيم", "ابراهيم", true },
    { "آمنة", "امنة", true },
    { "مسؤول", "مسوول", true },
    { "مصطفى", "مصطفي", true },
    { "عائشة", "عايشة", true },
    { "شهادة ٢٠٢٤", "2024", true },
    // Other letters stay other letters.
    { "محمد", "محمود", false },
    { "علم", "عالم", false },
    { "كتاب", "كتب", false },
    { "فاطمة", "فاطمه", false },
};

TEST(LanguageSearch, PairsMatchOrNotAlikeInTheCommandLineRuleAndTheWindowsIndex)
{
    QList<PortableContent> contents;
    for (const Pair &pair : pairs)
        contents.append(makeContent({ QString::fromUtf8(pair.stored) }));
    ContentCollection collection;
    collection.reset(ContentCollection::Prepared(contents));

    for (qsizetype i = 0; i < qsizetype(std::size(pairs)); ++i) {
        const Pair &pair = pairs[i];
        const QString query = QString::fromUtf8(pair.query);
        SCOPED_TRACE(std::string(pair.stored) + " / " + pair.query);
        EXPECT_EQ(matchesSearch(contents.at(i), query), pair.matches);
        ContentFilterState state;
        state.searchQuery = query;
        bool found = false;
        for (const qsizetype position : collection.filter(state))
            found = found || collection.at(position).id() == contents.at(i).id();
        EXPECT_EQ(found, pair.matches);
    }
}

TEST(LanguageSearch, FoldingIsStableAndAgreesWithLowerCasingFirst)
{
    for (const Pair &pair : pairs) {
        for (const char *text : { pair.stored, pair.query }) {
            const QString original = QString::fromUtf8(text);
            EXPECT_EQ(searchFold(searchFold(original)), searchFold(original)) << text;
            EXPECT_EQ(searchFold(original.toLower()), searchFold(original)) << text;
        }
    }
}

} // namespace
