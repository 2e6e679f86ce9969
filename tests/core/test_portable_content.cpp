/*
 * Checks how stored content goes to and from text: PortableContent as JSON, the packed forms of
 * digests and UUIDs, and DateTime as ISO 8601. The PortableContent tests start from one valid
 * sample, mostly change their own copy of it, and look at the object, the text written back or the
 * error message. The packing and date-time tests mainly run tables, and local times are compared
 * with what Qt computes. A change in member order or fraction digits shows up here as a text
 * difference.
 */
#include "models/portable_content.h"
#include "utils/errors.h"
#include "utils/packed_text.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vexo;

namespace {

// Builds a fresh value per call, so tests can alter it freely. Its members stand in the order
// PortableContent writes them, and the two times carry six and three fraction digits; the round
// trip below relies on both.
Json metadata()
{
    return Json::parse(R"({"id":"0b6c1f7e-2a51-4d8e-9d0a-4f1c2b3a4d5e","name":"Jane Doe - 2024-06-15",)"
                       R"("description":"Physics","standardName":"Z5-CERT-HASH","standardVersion":"1.0.0",)"
                       R"("standardData":{"type":"degree","tags":["a","b"],"n":1},)"
                       R"("contentHash":"ab12","parts":[{"id":"p1","name":"x.pdf","hash":"h","mimeType":)"
                       R"("application/octet-stream","size":1024}],"createdAt":"2024-06-15T14:03:22.123456",)"
                       R"("updatedAt":"2024-06-15T14:03:22.123","owner":"o","creator":"c","rps":7})");
}

std::string writeBack(Json json)
{
    return PortableContent::fromJson(json).toJsonText();
}

} // namespace

TEST(PortableContentJson, RoundTripIsByteExactAndKeepsMemberOrder)
{
    const Json original = metadata();
    EXPECT_EQ(writeBack(original), toCompactJson(original));
}

TEST(PortableContentJson, ToleratesMissingProfileAndNormalisesNumbers)
{
    Json json = metadata();
    json.erase("owner");
    json.erase("creator");
    // The fraction is cut off, not rounded: 3.9 reads as 3. Likewise 1024.0 becomes the integer
    // 1024.
    json["rps"] = 3.9;
    json["parts"][0]["size"] = 1024.0;
    // A top-level "tags" in the input is neither read into tags() nor written back, while the tags
    // inside standardData are kept.
    json["tags"] = Json::array({ "ignored" });
    const PortableContent content = PortableContent::fromJson(json);
    EXPECT_EQ(content.owner(), "");
    EXPECT_EQ(content.creator(), "");
    EXPECT_EQ(content.rps(), 3);
    EXPECT_EQ(content.parts().at(0).size(), 1024);
    EXPECT_TRUE(content.tags().isEmpty());
    EXPECT_EQ(content.standardData()["tags"], Json::array({ "a", "b" }));

    const Json written = content.toJson();
    EXPECT_EQ(written["owner"], "");
    EXPECT_EQ(written["rps"], 3);
    EXPECT_FALSE(written.contains("tags"));
    std::vector<std::string> keys;
    for (const auto &item : written.items())
        keys.push_back(item.key());
    // owner and creator were erased from the input yet appear before rps, so the order comes from
    // the writer and not from the text read.
    EXPECT_EQ(keys,
        (std::vector<std::string> { "id", "name", "description", "standardName", "standardVersion",
            "standardData", "contentHash", "parts", "createdAt", "updatedAt", "owner", "creator", "rps" }));

    json["rps"] = nullptr;
    EXPECT_EQ(PortableContent::fromJson(json).rps(), 0);
}

TEST(PortableContentJson, NumbersBeyondTheRangeSaturate)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    constexpr qint64 smallest = std::numeric_limits<qint64>::min();
    // The texts give the library's different number kinds: unsigned, signed and floating.
    // 9223372036854775808 is one more than largest and still fits an unsigned 64-bit integer, so a
    // plain cast would turn it into smallest instead of holding it at largest.
    const std::vector<std::pair<const char *, qint64>> cases {
        { "9223372036854775807", largest },
        { "9223372036854775808", largest },
        { "18446744073709551615", largest },
        { "1e19", largest },
        { "1e300", largest },
        { "-9223372036854775808", smallest },
        { "-1e19", smallest },
        { "12", 12 },
    };
    for (const auto &[text, expected] : cases) {
        Json json = metadata();
        json["rps"] = Json::parse(text);
        json["parts"][0]["size"] = Json::parse(text);
        const PortableContent content = PortableContent::fromJson(json);
        EXPECT_EQ(content.rps(), expected) << text;
        EXPECT_EQ(content.parts().at(0).size(), expected) << text;
    }
}

TEST(PortableContentJson, RejectsBrokenMembersWithTheirTypes)
{
    struct Case {
        const char *name;
        std::function<void(Json &)> spoil;
        const char *message;
    };
    // Each entry spoils one member, so the message can name only that one. An erased contentHash
    // is reported as null; owner may be missing, as shown above, but may not be of another type.
    // An out-of-range date-time gets the same message as a malformed one.
    const std::vector<Case> cases {
        { "missing contentHash", [](Json &j) { j.erase("contentHash"); },
            "Invalid member \"contentHash\": expected string but found null" },
        { "rps as text", [](Json &j) { j["rps"] = "5"; },
            "Invalid member \"rps\": expected number but found string" },
        { "id as number", [](Json &j) { j["id"] = 5; },
            "Invalid member \"id\": expected string but found number" },
        { "owner as bool", [](Json &j) { j["owner"] = true; },
            "Invalid member \"owner\": expected string but found boolean" },
        { "standardData as array", [](Json &j) { j["standardData"] = Json::array(); },
            "Invalid member \"standardData\": expected object but found array" },
        { "part not an object", [](Json &j) { j["parts"] = Json::array({ 1 }); },
            "Invalid member \"parts[]\": expected object but found number" },
        { "part size as text", [](Json &j) { j["parts"][0]["size"] = "1"; },
            "Invalid member \"size\": expected number but found string" },
        { "bad date-time", [](Json &j) { j["createdAt"] = "15.06.2024"; },
            "Invalid date-time format for \"createdAt\": \"15.06.2024\"" },
        { "date-time out of range", [](Json &j) { j["updatedAt"] = "999999-12-31T23:59:59.999999"; },
            "Invalid date-time format for \"updatedAt\": \"999999-12-31T23:59:59.999999\"" },
    };
    for (const Case &c : cases) {
        Json json = metadata();
        c.spoil(json);
        try {
            PortableContent::fromJson(json);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const VexoError &error) {
            EXPECT_EQ(error.message().toStdString(), c.message) << c.name;
        }
    }
}

TEST(PackedText, GivesBackEveryTextExactlyAndOrdersAsTheTexts)
{
    const QString digest = QString("0123456789abcdef").repeated(4);
    const QString uuid = "0b6c1f7e-2a51-4d8e-9d0a-4f1c2b3a4d5e";
    struct Case {
        QString text;
        // Whether the text can be rebuilt from bytes alone; other texts must still be kept and
        // given back unchanged.
        bool digestPacks;
        bool uuidPacks;
    };
    const Case cases[] = {
        { digest, true, false },
        { QString(64, 'f'), true, false },
        { QString(64, '0'), true, false },
        { digest.toUpper(), false, false }, // only the lower-case writing comes back from bytes
        { digest.left(63), false, false },
        { digest + "0", false, false },
        { digest.left(63) + "g", false, false },
        { digest.left(63) + QChar(0x0660), false, false }, // an Arabic-Indic zero
        { uuid, false, true },
        { uuid.toUpper(), false, false },
        { QString(uuid).replace(8, 1, "0"), false, false }, // a digit where the hyphen goes
        { QString(uuid).remove('-'), false, false },
        { "", false, false },
        { "ab12", false, false },
    };
    for (const Case &c : cases) {
        const PackedDigest packedDigest(c.text);
        const PackedUuid packedUuid(c.text);
        EXPECT_EQ(packedDigest.text(), c.text) << c.text.toStdString();
        EXPECT_EQ(packedUuid.text(), c.text) << c.text.toStdString();
        EXPECT_EQ(packedDigest.size(), c.text.size());
        EXPECT_EQ(packedDigest.isPacked(), c.digestPacks) << c.text.toStdString();
        EXPECT_EQ(packedUuid.isPacked(), c.uuidPacks) << c.text.toStdString();
        // All 14 by 14 pairs are compared, so packed and unpacked values meet in both directions.
        // For example, the 63-character cut is unpacked and must sort before the packed digest it
        // begins, and the digest with "0" appended must sort after it.
        for (const Case &other : cases) {
            const PackedDigest otherDigest(other.text);
            EXPECT_EQ(packedDigest < otherDigest, c.text < other.text)
                << c.text.toStdString() << " " << other.text.toStdString();
            EXPECT_EQ(packedDigest == otherDigest, c.text == other.text);
            EXPECT_EQ(packedUuid < PackedUuid(other.text), c.text < other.text);
        }
    }
}

TEST(PortableContentJson, KeepsAnyCertificateHashAsWritten)
{
    // An empty hash is accepted, although a missing one is refused. QString() goes into the JSON
    // as "", and Qt compares null and empty strings as equal.
    for (const QString &hash : { QString(64, 'a'), QString(64, 'A'), QString("ab12"), QString() }) {
        Json json = metadata();
        json["contentHash"] = hash.toStdString();
        const PortableContent content = PortableContent::fromJson(json);
        EXPECT_EQ(content.contentHash(), hash);
        EXPECT_EQ(content.fields().contentHash, hash);
        EXPECT_EQ(content.toJsonText(), toCompactJson(json));
    }
}

// The range limit applies after the offset: 275760-09-13T02:00:00+02:00 is exactly day 100,000,000
// and passes, while 275760-09-12T23:00:00-02:00 lies an hour past it and fails. That many days are
// 8.64e18 microseconds, under the roughly 9.22e18 a signed 64-bit count holds.
TEST(DateTimeText, ReadsAndWritesIso8601)
{
    // Out-of-range fields carry over: in 2024-13-32T24:60:60.5Z, month 13 is January 2025, day 32
    // is 1 February, hour 24 is the 2nd at 00:00, and 60 minutes and 60 seconds make 01:01:00.500.
    // Offsets are turned into UTC, while a text without one gets no Z. Fractions are written with
    // three digits, or six if finer, and digits past the sixth are cut.
    const std::vector<std::pair<const char *, const char *>> cases {
        { "2024-06-15T10:30:00Z", "2024-06-15T10:30:00.000Z" },
        { "2024-06-15", "2024-06-15T00:00:00.000" },
        { "20240615", "2024-06-15T00:00:00.000" },
        { "2024-06-15 14:03:22.123456", "2024-06-15T14:03:22.123456" },
        { "2024-06-15T14:03:22.1234567", "2024-06-15T14:03:22.123456" },
        { "2024-06-15T14:03:22.120", "2024-06-15T14:03:22.120" },
        { "2024-06-15T14:03", "2024-06-15T14:03:00.000" },
        { "2024-06-15T12:00:00+02:00", "2024-06-15T10:00:00.000Z" },
        { "2024-06-15T23:30:00-0100", "2024-06-16T00:30:00.000Z" },
        { "2024-02-30", "2024-03-01T00:00:00.000" },
        { "2024-13-32T24:60:60.5Z", "2025-02-02T01:01:00.500Z" },
        { "2024-13-32 24:60:60.5Z", "2025-02-02T01:01:00.500Z" },
        { "275760-09-13T00:00:00Z", "275760-09-13T00:00:00.000Z" },
        { "275760-09-13T02:00:00+02:00", "275760-09-13T00:00:00.000Z" },
        { "0000-06-15T00:00:00Z", "0000-06-15T00:00:00.000Z" },
        { "0000-12-31T23:00:00-02:00", "0001-01-01T01:00:00.000Z" },
        { "-0001-12-31T00:00:00Z", "-001-12-31T00:00:00.000Z" },
        { "-271821-04-20T00:00:00Z", "-271821-04-20T00:00:00.000Z" },
        { "2024-06-15T14:03:22.12345678901234567890123456789012345678901234567890123456789Z",
            "2024-06-15T14:03:22.123456Z" },
    };
    for (const auto &[input, expected] : cases) {
        const auto moment = DateTime::fromIso8601(input);
        ASSERT_TRUE(moment) << input;
        EXPECT_EQ(moment->toIso8601(), expected) << input;
    }
    // Beyond 100,000,000 days from 1970 the microseconds would overflow 64 bits.
    for (const char *bad : { "", "2024-6-15", "15.06.2024", "2024-06-15X", "2024-06-15T1", "someday",
             "275760-09-13T00:00:00.001Z", "275760-09-12T23:00:00-02:00", "999999-12-31T23:59:59",
             "-999999-01-01", "-271821-04-19T23:59:59.999999Z" })
        EXPECT_FALSE(DateTime::fromIso8601(bad)) << bad;
}

// Local times are the moments Qt's local time gives, repeated and skipped hours included. The
// test runs a second time in a zone with half-hour changes (tests/core/CMakeLists.txt).
TEST(DateTimeText, LocalTimesAreTheLocalClocksMoments)
{
    for (const int year : { 2024, 2038 }) {
        // UTC serves here as a plain calendar without clock changes, so every quarter hour is
        // produced once, including those the local clock skips. 366 * 96 steps cover a leap year;
        // in 2038 the last day's steps run into 2039.
        QDateTime wall(QDate(year, 1, 1), QTime(0, 7), Qt::UTC);
        for (int i = 0; i < 366 * 96; ++i, wall = wall.addSecs(15 * 60)) {
            const std::string text = wall.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString();
            const auto moment = DateTime::fromIso8601(text);
            ASSERT_TRUE(moment) << text;
            ASSERT_EQ(moment->toMicrosSinceEpoch(),
                QDateTime(wall.date(), wall.time(), Qt::LocalTime).toMSecsSinceEpoch() * 1000)
                << text;
            // No moment has a skipped hour as its local reading, so the written clock time cannot
            // be worked out from the moment alone; it must come back as it was read.
            ASSERT_EQ(moment->toIso8601(), text);
        }
    }
}

TEST(DateTimeText, LocalClockKeepsMicrosecondsThroughText)
{
    const DateTime now = DateTime::currentLocal();
    EXPECT_FALSE(now.isUtc());
    const auto back = DateTime::fromIso8601(now.toIso8601());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, now);
}
