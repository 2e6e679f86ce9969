/*
 * Runs tables of stored tag values through the tag readers and JSON profile replies through
 * withProfile, comparing each result with the expected one. The profile tests start from
 * blankContent, whose rps and owner act as markers: a result that still shows them means the
 * reply's value was not taken.
 */
#include "models/content_tags.h"
#include "models/profile_record.h"
#include "utils/date_time.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vexo;

namespace {

// The rps of -3 appears in no reply of the tests below, so finding it afterwards means the reply
// left the points alone.
PortableContent blankContent()
{
    PortableContent::Fields fields;
    fields.id = QStringLiteral("0e4c9a52-7bd4-4c55-9a0a-6f5bd3f7a2f1");
    fields.name = QStringLiteral("Cert");
    fields.standardName = QStringLiteral("Z5-CERT-HASH");
    fields.standardVersion = QStringLiteral("1.0.0");
    fields.standardData = Json::object();
    fields.contentHash = QStringLiteral("ab");
    fields.owner = QStringLiteral("old-owner");
    fields.rps = -3;
    return PortableContent(std::move(fields));
}

} // namespace

TEST(ContentTags, OneReaderForListsAndCommaTexts)
{
    const struct {
        const char *label;
        Json value;
        // A stored list keeps its blank and empty entries here, with 7 read as the text "7"; comma
        // text is already trimmed and rid of empty pieces.
        QStringList read;
        // The normalised form trims list entries too and drops the empty ones, so 7, " z ", ""
        // becomes "7", "z".
        Json normalised;
    } cases[] = {
        { "comma text, blanks and empty pieces", " x ,, y ,", { "x", "y" }, Json::array({ "x", "y" }) },
        { "list kept as stored", Json::array({ 7, " z ", "" }), { "7", " z ", "" },
            Json::array({ "7", "z" }) },
        { "unicode blanks trimmed", "\u00a0a\u3000,b", { "a", "b" }, Json::array({ "a", "b" }) },
        { "number", 3, {}, Json::array() },
        { "null", nullptr, {}, Json::array() },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(readTags(c.value), c.read) << c.label;
        EXPECT_EQ(normalisedTagList(c.value), c.normalised) << c.label;
    }
    EXPECT_EQ(certificateTags(Json { { "tags", "a, b" } }), (QStringList { "a", "b" }));
    EXPECT_EQ(splitTagText(QStringLiteral(" p , q,,")), (QStringList { "p", "q" }));
    EXPECT_EQ(tagTextJson({ "a", "b" }), Json("a,b"));
    EXPECT_EQ(tagListJson({ "a", "b" }), Json::array({ "a", "b" }));
}

TEST(ProfileRecord, ReputationPointsAreTheIntegerReadFromTheValuesText)
{
    // Expected wherever the value's text is no whole qint64. Even 12.0 is refused, and
    // 9223372036854775808, one above the maximum, is neither wrapped nor clamped.
    constexpr qint64 unchanged = -3;
    const struct {
        const char *reply;
        qint64 rps;
    } cases[] = {
        { R"({"rps":12})", 12 },
        { R"({"rps":"12"})", 12 },
        { R"({"rps":" 0x1f "})", 31 },
        { R"({"rps":"-7"})", -7 },
        { R"({"rps":"9223372036854775807"})", std::numeric_limits<qint64>::max() },
        { R"({"rps":"-9223372036854775808"})", std::numeric_limits<qint64>::min() },
        { R"({"rps":12.5})", unchanged },
        { R"({"rps":12.0})", unchanged },
        { R"({"rps":"12.0"})", unchanged },
        { R"({"rps":"9223372036854775808"})", unchanged },
        { R"({"rps":"0x"})", unchanged },
        { R"({"rps":"abc"})", unchanged },
        { R"({"rps":null})", unchanged },
        { R"({})", unchanged },
    };
    const DateTime at = DateTime::currentLocal();
    for (const auto &c : cases)
        EXPECT_EQ(withProfile(blankContent(), parseJson(c.reply), at).rps(), c.rps) << c.reply;
}

TEST(ProfileRecord, OwnerAndCreatorWhenPresentEverythingElseKept)
{
    const PortableContent before = blankContent();
    const DateTime at = DateTime::currentLocal();
    // A null owner counts as absent and keeps the old one, and the unknown key x does no harm.
    const PortableContent after = withProfile(before, parseJson(R"({"creator":"C","owner":null,"x":1})"), at);
    EXPECT_EQ(after.owner(), "old-owner");
    EXPECT_EQ(after.creator(), "C");
    EXPECT_EQ(after.rps(), -3);
    EXPECT_EQ(after.updatedAt(), at);
    EXPECT_EQ(after.contentHash(), before.contentHash());
}
