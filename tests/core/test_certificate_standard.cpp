/*
 * Pins down how certificate data is validated, written in canonical form and hashed, and how JSON
 * texts are escaped on the way. Validation cleans the fields or throws for the first rule broken;
 * the canonical form then takes the hash fields in a fixed order, and the hash is computed from
 * those bytes. Two shorter routes, from the data in one pass and straight from JSON text, are held
 * to the results and errors of the step-by-step one. The tests start from one small valid
 * certificate and change single fields of it.
 */
#include "standards/z5_certificate_standard.h"
#include "utils/errors.h"
#include "utils/text.h"

#include <QLoggingCategory>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using vexo::Json;
using vexo::Z5CertificateStandard;

namespace {

const Z5CertificateStandard standard;

// The smallest data that validation accepts: the five required fields, already clean and in
// canonical order.
Json required()
{
    return Json::parse(R"({"type":"degree","recipient":"Jane Doe","issuer":"Example University",)"
                       R"("description":"BSc Physics","date":"2024-06-15"})");
}

// An existing key keeps its place and gets the new value, while a new key goes to the end. Callers
// write the changes as nested braces, which the JSON library reads as an object because each inner
// pair starts with a text. Keys cannot be removed this way.
Json with(Json data, const Json &changes)
{
    for (const auto &[key, value] : changes.items())
        data[key] = value;
    return data;
}

// Turns both outcomes into a text, so a case that is wrongly accepted shows up as "(accepted)"
// instead of an exception that never came.
std::string validationMessage(const Json &data)
{
    try {
        standard.validateData(data);
    } catch (const vexo::VexoError &error) {
        return error.message().toStdString();
    }
    return "(accepted)";
}

TEST(CertificateStandard, WorkedExampleGivesItsCanonicalBytesAndHash)
{
    const Json data
        = Json::parse(R"({"name":"Jane Doe Diploma","description":"Bachelor of Science in Physics",)"
                      R"("type":" Degree","recipient":"Jane Doe ","issuer":"Example University",)"
                      R"("date":"06/15/2024","event":"Spring Graduation","location":"",)"
                      R"("certificate_id":" CERT-0042 ","tags":"physics, , 2024"})");
    // Validation trims and lowercases " Degree", turns 06/15/2024 into 2024-06-15, drops the empty
    // location, and splits the tags into a list without the blank part. The order of the keys
    // stays as given; sorting them is left to the canonical form.
    const Json validated = standard.validateData(data);
    EXPECT_EQ(vexo::toCompactJson(validated),
        R"({"name":"Jane Doe Diploma","description":"Bachelor of Science in Physics","type":"degree",)"
        R"("recipient":"Jane Doe","issuer":"Example University","date":"2024-06-15",)"
        R"("event":"Spring Graduation","certificate_id":"CERT-0042","tags":["physics","2024"]})");

    const std::string canonical = Z5CertificateStandard::canonicalJson(validated);
    EXPECT_EQ(canonical,
        R"({"type":"degree","recipient":"Jane Doe","issuer":"Example University",)"
        R"("description":"Bachelor of Science in Physics","date":"2024-06-15",)"
        R"("event":"Spring Graduation","certificate_id":"CERT-0042"})");
    // The length and the hash are written out as fixed values. Comparing two calls with each other
    // would not notice a change to the canonical bytes, which would give every certificate a
    // different hash from the one recorded for it.
    EXPECT_EQ(canonical.size(), 194U);
    EXPECT_EQ(
        standard.computeHash(validated), "f59df016fb7a9b04aed6791d36c4915531941c807606f0bb5072826fabae45c3");
    EXPECT_EQ(standard.name(), "Z5-CERT-HASH");
}

struct Refusal {
    const char *what;
    Json data;
    std::string message;
};

TEST(CertificateStandard, RefusesWithTheFirstFailingRule)
{
    const std::string allowed
        = ". Allowed types: degree, attendance, appreciation, participation, completion, honor";
    // Fields are checked in a fixed order, so with description and date both blank the message
    // names description. An unknown type is quoted trimmed and in lower case, an unreadable date
    // exactly as given. A null date is read as the text "null" and is not reported as missing. The
    // value with a NUL is built with an explicit length of 29, 26 for the words and 3 for the
    // value, because a plain C string would end at the NUL.
    const std::vector<Refusal> cases {
        { "no type", Json::parse(R"({"recipient":"x"})"), "Missing or empty required field: type" },
        { "blank type", with(required(), { { "type", " \u3000 " } }),
            "Missing or empty required field: type" },
        { "unknown type", with(required(), { { "type", "Diploma " } }),
            "Invalid certificate type: diploma" + allowed },
        { "number as type", with(required(), { { "type", 5 } }), "Invalid certificate type: 5" + allowed },
        { "list as type", with(required(), { { "type", Json::array({ "degree" }) } }),
            R"(Invalid certificate type: ["degree"])" + allowed },
        { "no issuer",
            [] {
                Json d = required();
                d.erase("issuer");
                return d;
            }(),
            "Missing or empty required field: issuer" },
        { "blank recipient", with(required(), { { "recipient", "   " } }),
            "Missing or empty required field: recipient" },
        { "blank description and date", with(required(), { { "description", "" }, { "date", "" } }),
            "Missing or empty required field: description" },
        { "unreadable date, quoted untrimmed", with(required(), { { "date", " someday " } }),
            R"(Could not parse date: " someday ". Please use a valid date format.)" },
        { "type quoted whole, NUL included", with(required(), { { "type", std::string("x\0y", 3) } }),
            std::string("Invalid certificate type: x\0y", 29) + allowed },
        { "date quoted with its leading U+FEFF", with(required(), { { "date", "\ufeffsomeday" } }),
            "Could not parse date: \"\ufeffsomeday\". Please use a valid date format." },
        { "null date", with(required(), { { "date", nullptr } }),
            R"(Could not parse date: "null". Please use a valid date format.)" },
        { "not an object", Json::array({ "degree" }), "Missing or empty required field: type" },
    };
    for (const Refusal &c : cases)
        EXPECT_EQ(validationMessage(c.data), c.message) << c.what;
}

TEST(CertificateStandard, NormalisesTypeDateTextsAndTags)
{
    const Json input
        = Json::parse(R"({"type":"HONOR ","recipient":null,"issuer":"  Uni\u00a0","description":"d",)"
                      R"("date":"31/12/2024","name":" keep me ","count":7,"flag":false,"gone":null,)"
                      R"("empty":" \u2028 ","tags":[" x ","",5,null,true]})");
    const Json original = input;
    // Null members and texts of nothing but white space are dropped, while numbers and booleans
    // outside the tags keep their kind. 31/12/2024 can only be read with the day first, as there
    // is no month 31. In the tag list blanks go and the other values become texts, null included.
    const Json validated = standard.validateData(input);
    EXPECT_EQ(vexo::toCompactJson(validated),
        R"({"type":"honor","issuer":"Uni","description":"d","date":"2024-12-31","name":"keep me",)"
        R"("count":7,"flag":false,"tags":["x","5","null","true"]})");
    // Validation works on a copy, so the caller's data keeps its original spelling.
    EXPECT_EQ(input, original);

    // A text is split at commas, and one that holds no tag gives an empty list, not a missing key.
    // A value that is neither text nor list, such as 42, is passed through unchanged.
    const std::vector<std::pair<Json, Json>> tags {
        { "a, b,,c ", Json::array({ "a", "b", "c" }) },
        { "", Json::array() },
        { " , ,", Json::array() },
        { Json::array(), Json::array() },
        { "\u3000solo\u3000", Json::array({ "solo" }) },
        { 42, 42 },
    };
    for (const auto &[given, expected] : tags)
        EXPECT_EQ(standard.validateData(with(required(), { { "tags", given } }))["tags"], expected) << given;
}

TEST(CertificateStandard, HashIgnoresOrderTagsOtherKeysAndEmptyOptionals)
{
    const Json base = standard.validateData(with(required(), { { "event", "Gala" } }));
    const QString hash = standard.computeHash(base);

    Json reordered = Json::object();
    for (const char *key : { "event", "date", "issuer", "type", "description", "recipient" })
        reordered[key] = base[key];
    // These go to computeHash without being validated again, so the hashing itself has to put the
    // fields in order, leave out tags and unknown keys, and treat an empty or null optional field
    // as absent.
    const Json variants[] = {
        reordered,
        with(base, { { "tags", Json::array({ "a" }) }, { "name", "Diploma" }, { "rps", 3 } }),
        with(base, { { "location", "" }, { "duration", nullptr } }),
    };
    for (const Json &variant : variants)
        EXPECT_EQ(standard.computeHash(variant), hash) << variant;

    // The counterpart: an optional field with content does belong to the hash.
    EXPECT_NE(standard.computeHash(with(base, { { "location", "Hall" } })), hash);
    EXPECT_EQ(Z5CertificateStandard::canonicalJson(standard.validateData(required())),
        R"({"type":"degree","recipient":"Jane Doe","issuer":"Example University",)"
        R"("description":"BSc Physics","date":"2024-06-15"})");
}

TEST(CertificateStandard, CanonicalJsonEscapesExactlyTheRequiredCharacters)
{
    const std::string text = std::string("q\" b\\ s/ nl\n tab\t bs\b ff\f cr\r nul") + '\0'
        + " us\x1f del\x7f" + " \u00e7\u011f\u0130 \u0627\u0644 \U0001F393 \u2028";
    const Json data = with(
        required(), { { "recipient", text }, { "duration", 90 }, { "event", -3 }, { "location", true } });
    EXPECT_EQ(Z5CertificateStandard::canonicalJson(data),
        "{\"type\":\"degree\",\"recipient\":\"q\\\" b\\\\ s/ nl\\n tab\\t bs\\b ff\\f cr\\r nul\\u0000 "
        "us\\u001f del\x7f \u00e7\u011f\u0130 \u0627\u0644 \U0001F393 \u2028\",\"issuer\":\"Example "
        "University\","
        "\"description\":\"BSc Physics\",\"date\":\"2024-06-15\",\"duration\":90,\"event\":-3,"
        "\"location\":true}");
}

TEST(CertificateStandard, BytesThatAreNotUtf8NeverBreakValidationOrHashing)
{
    const Json data = with(required(), { { "recipient", "Ja\xffne\xe0\x80\xa0" }, { "type", "DEGREE\xc3" } });
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // What follows the type depends on the bad byte and is left open.
    EXPECT_EQ(validationMessage(data).rfind("Invalid certificate type: degree", 0), 0U);

    // The bytes E0 80 A0 would decode to U+0020, a space, if overlong forms were allowed. Trimming
    // must not take them for one, and the bad bytes stay in the validated data until the canonical
    // form is written.
    const Json validated
        = standard.validateData(with(required(), { { "recipient", "\xe0\x80\xa0Ja\xffne" } }));
    // An overlong encoding is no white space; a bad byte is written as U+FFFD.
    EXPECT_EQ(validated["recipient"], "\xe0\x80\xa0Ja\xffne");
    const std::string canonical = Z5CertificateStandard::canonicalJson(validated);
    EXPECT_NE(canonical.find("\"recipient\":\"\xef\xbf\xbd"), std::string::npos) << canonical;
    EXPECT_EQ(standard.computeHash(validated).size(), 64);
}

// Data that passes and data that breaks a rule, with every kind of value in the hash fields.
std::vector<Json> hashingCases()
{
    // Shared by the two tests that compare hashing routes. Besides valid data it has lists,
    // objects and numbers in hash fields, broken UTF-8, and data that fails at the type, the
    // issuer or the date, so that errors are compared as well as hashes.
    const std::string textWithEveryEscape
        = std::string("q\" b\\ nl\n nul") + '\0' + " us\x1f del\x7f \u0627 \U0001F393";
    return {
        Json::parse(R"({"name":"N","description":"Bachelor of Science","type":" Degree","recipient":"Jane ",)"
                    R"("issuer":"Example University","date":"06/15/2024","event":"","location":null,)"
                    R"("certificate_id":" CERT-0042 ","tags":"physics, , 2024"})"),
        with(required(),
            { { "recipient", textWithEveryEscape }, { "duration", 90 }, { "event", -3.5 },
                { "location", true } }),
        with(required(),
            { { "duration", Json::array({ "a", 1 }) }, { "event", Json::object({ { "k", "v" } }) } }),
        with(required(),
            { { "recipient", "\u00a0\u00e7\u011f\u0130\u3000" }, { "location", " \t " },
                { "type", "HONOR" } }),
        with(required(), { { "recipient", "\xe0\x80\xa0Ja\xffne" }, { "issuer", "\xed\xa0\x80 surrogate" } }),
        with(required(), { { "date", "June 15, 2024" }, { "certificate_id", 42 } }),
        with(required(), { { "type", "diploma" } }),
        with(required(), { { "issuer", " " } }),
        with(required(), { { "date", "someday" } }),
        with(required(),
            { { "recipient", nullptr }, { "notes", Json::array({ 1, "x" }) }, { "event", "\u2003" } }),
        with(required(), { { "type", nullptr } }),
        with(required(), { { "date", nullptr } }),
        Json::object({ { "type", "degree" } }),
    };
}

TEST(CertificateStandard, OnePassHashingGivesTheStepByStepBytesAndErrors)
{
    const std::vector<Json> cases = hashingCases();
    // One string serves all cases and starts out filled, so a hashData that appended to it, or
    // kept part of an earlier result, would give the wrong bytes.
    std::string canonical = "left over from an earlier call";
    for (const Json &data : cases) {
        std::string expectedCanonical;
        std::string expectedHash;
        try {
            // The step-by-step route, validation first and hashing after it, sets what the single
            // pass must reproduce.
            const Z5CertificateStandard::CanonicalHash expected
                = standard.computeCanonicalHash(standard.validateData(data));
            expectedCanonical = expected.canonical;
            expectedHash = expected.hash.toStdString();
        } catch (const vexo::VexoError &error) {
            // The inner handler compares the message and throws again, so that EXPECT_THROW still
            // sees the exception. Accepting data that the step-by-step route refuses fails here
            // too.
            EXPECT_THROW(
                try { standard.hashData(data, canonical); } catch (const vexo::VexoError &onePass) {
                    EXPECT_EQ(onePass.message(), error.message());
                    throw;
                },
                vexo::VexoError);
            continue;
        }
        const vexo::Sha256::Hex hash = standard.hashData(data, canonical);
        EXPECT_EQ(canonical, expectedCanonical);
        EXPECT_EQ(std::string(hash.data(), hash.size()), expectedHash) << expectedCanonical;
    }
}

// Hashing straight from the text of the data gives what hashing the value read from it gives,
// errors included; it answers at least whenever the hash fields hold only texts and nulls.
TEST(CertificateStandard, HashingTheTextGivesWhatHashingItsValueGives)
{
    std::string canonical = "left over from an earlier call";
    for (const Json &data : hashingCases()) {
        for (const bool escapeNonAscii : { false, true }) {
            const std::string text = data.dump(-1, ' ', escapeNonAscii, Json::error_handler_t::replace);
            // The comparison uses the value read back from the text and not the original, in which
            // broken bytes have not yet been replaced.
            const Json value = vexo::parseJson(text);
            std::string expectedCanonical;
            std::string expectedOutcome;
            try {
                const vexo::Sha256::Hex hash = standard.hashData(value, expectedCanonical);
                expectedOutcome = std::string(hash.data(), hash.size());
            } catch (const vexo::VexoError &error) {
                expectedOutcome = error.message().toStdString();
            }
            // Three outcomes are told apart: a hash, an error, and an empty optional that means
            // the text was left to the slower route. An exception leaves this flag true, because a
            // refusal is an answer too.
            bool answered = true;
            bool hashed = false;
            std::string outcome;
            try {
                const std::optional<vexo::Sha256::Hex> hash = standard.hashDataText(text, canonical);
                answered = hashed = hash.has_value();
                if (hash)
                    outcome = std::string(hash->data(), hash->size());
            } catch (const vexo::VexoError &error) {
                outcome = error.message().toStdString();
            }
            // Looks at every member, not just the hash fields, so it demands an answer in fewer
            // cases than it might. Data with a list of tags may be left unanswered without failing
            // the test.
            const bool onlyTexts = std::all_of(value.begin(), value.end(),
                [](const Json &member) { return member.is_string() || member.is_null(); });
            if (!answered) {
                EXPECT_FALSE(onlyTexts) << text;
                continue;
            }
            EXPECT_EQ(outcome, expectedOutcome) << text;
            // After a refusal the canonical text has no defined content to compare, so it is
            // checked only next to a hash.
            if (hashed)
                EXPECT_EQ(canonical, expectedCanonical) << text;
        }
    }
}

TEST(JsonWriter, TextsAreWrittenAsTheJsonLibraryWritesThem)
{
    // Control characters, escapes, non-ASCII, and byte strings that are not UTF-8 (a bad byte,
    // an overlong form, an encoded surrogate, a code point past U+10FFFF, a cut-off sequence).
    const std::vector<std::string> texts { "", "plain",
        std::string("\"\\/\b\f\n\r\t") + '\0' + "\x01\x1f\x7f", "\u00e7\u0627\u2028\U0001F393", "a\xff b",
        "\xc0\xaf", "\xe0\x80\xa0", "\xed\xa0\x80", "\xf4\x90\x80\x80", "end\xe2\x80",
        // Longer than the writer's block, with a bad byte after it.
        std::string(300, '"') + "\u00e7" + std::string(300, '\x01'), std::string(700, 'x') + "\xff" };
    for (const std::string &text : texts) {
        // Starting with some text shows that the function adds to the string and leaves what is
        // already there alone.
        std::string written = "prefix ";
        vexo::appendJsonString(written, text);
        EXPECT_EQ(written, "prefix " + vexo::toCompactJson(Json(text))) << text;
    }
}

// The plain run ends exactly at the first byte that JSON escapes or that starts a multi-byte
// sequence, wherever it lies in the blocks the search reads at once.
TEST(JsonWriter, PlainRunEndsAtTheFirstByteToEscapeOrDecode)
{
    // Tries every position in texts of up to 20 bytes, which puts the special byte before, on and
    // after offsets 8 and 16. The values include both ends of the control range, 0x00 and 0x1F,
    // and 0x80, the first byte beyond ASCII.
    for (std::size_t size = 0; size <= 20; ++size) {
        const std::string plain(size, 'a');
        EXPECT_EQ(vexo::plainJsonLength(plain), size);
        for (std::size_t at = 0; at < size; ++at) {
            for (const char special : { '"', '\\', '\0', '\x01', '\x1f', '\x80', '\xc3', '\xff' }) {
                std::string text = plain;
                text[at] = special;
                text += '"'; // a later special byte must not be taken for the first
                EXPECT_EQ(vexo::plainJsonLength(text), at) << size << " " << at << " " << int(special);
            }
            // DEL and space need no escape, so the run covers the whole text. At position 0 the
            // space overwrites the DEL and is tested alone.
            std::string text = plain;
            text[at] = '\x7f'; // written as it is, like space and the rest of ASCII
            text[0] = ' ';
            EXPECT_EQ(vexo::plainJsonLength(text), size);
        }
    }
}

// A Qt message handler is a plain function and cannot capture variables, so the list to fill is
// reached through this pointer. While it is null, messages are dropped.
QStringList *capturedTrace = nullptr;

// Keeps the messages of one logging category, so output from elsewhere cannot disturb the expected
// list of lines.
void captureTrace(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (capturedTrace && qstrcmp(context.category, "vexo.standard") == 0)
        capturedTrace->append(message);
}

TEST(CertificateStandard, TracesEachStep)
{
    QStringList trace;
    capturedTrace = &trace;
    QLoggingCategory::setFilterRules(QStringLiteral("vexo.standard.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(captureTrace);
    const Json validated = standard.validateData(with(required(), { { "tags", "a" } }));
    const QString hash = standard.computeHash(validated);
    // The one-pass hashing writes the same lines while the trace is on.
    QStringList onePassTrace;
    // From here on lines go to the second list, leaving the first with just those of the
    // step-by-step route.
    capturedTrace = &onePassTrace;
    std::string canonical;
    standard.hashData(with(required(), { { "tags", "a" } }), canonical);
    // Hashing from the text has no steps to trace: it leaves the data to hashData.
    EXPECT_FALSE(standard.hashDataText(vexo::toCompactJson(required()), canonical));
    // The handler is put back before the pointer is cleared and before any further check, so that
    // nothing writes to these local lists once the test is over.
    qInstallMessageHandler(previous);
    capturedTrace = nullptr;
    // The attempt to hash from the text was also made while the second list was being filled, so a
    // line written by it would show up here as a difference.
    EXPECT_EQ(onePassTrace, trace);

    // The two data lines differ: the one from validation shows the input with the tags as the text
    // "a", the one from hashing shows the validated data with the list ["a"].
    const QString data = QString::fromStdString(vexo::toCompactJson(validated));
    EXPECT_EQ(trace,
        (QStringList {
            QStringLiteral("\nValidating Z5-CERT-HASH data..."),
            QStringLiteral("Data: ")
                + QString::fromStdString(vexo::toCompactJson(with(required(), { { "tags", "a" } }))),
            QStringLiteral("Data validation successful"),
            QStringLiteral("\nComputing hash with data: ") + data,
            QStringLiteral("Canonical JSON: ")
                + QString::fromStdString(Z5CertificateStandard::canonicalJson(validated)),
            QStringLiteral("Computed certificate hash: ") + hash,
        }));
}

TEST(TextHelpers, TrimOnlyTheWhiteSpaceSet)
{
    for (const char32_t c : { 0x9, 0xA, 0xB, 0xC, 0xD, 0x20, 0x85, 0xA0, 0x1680, 0x2000, 0x2005, 0x200A,
             0x2028, 0x2029, 0x202F, 0x205F, 0x3000, 0xFEFF })
        EXPECT_TRUE(vexo::isTrimmedWhitespace(c)) << std::hex << static_cast<unsigned>(c);
    // Near misses: 0x8 and 0xE lie just outside the range 0x9 to 0xD, and U+200B comes right after
    // U+200A. Several of these look blank on screen and must still be kept.
    for (const char32_t c :
        { 0x0, 0x8, 0xE, 0x1F, 0x1C, 0x180E, 0x200B, 0x200C, 0x2060, 0x2800, 0x3164, 0xFFFD })
        EXPECT_FALSE(vexo::isTrimmedWhitespace(c)) << std::hex << static_cast<unsigned>(c);

    // Trimming works at the ends only, so the ideographic space between the letters stays.
    EXPECT_EQ(vexo::trimWhitespace("\u00a0\u205f a \u3000b \ufeff"), "a \u3000b");
    EXPECT_EQ(vexo::trimWhitespace("\u200b x \u200b"), "\u200b x \u200b");
    EXPECT_EQ(vexo::trimWhitespace(" \xe2\x80"), "\xe2\x80"); // a cut-off sequence is kept, not read past
    EXPECT_EQ(vexo::trimWhitespace(" \t\u2029 "), "");

    // A text comes back without quotes and untrimmed, other values as their JSON spelling.
    // 18446744073709551615 is 2^64 - 1, which a detour through a signed integer or a double would
    // not preserve.
    EXPECT_EQ(vexo::textForm(Json("x ")), "x ");
    EXPECT_EQ(vexo::textForm(Json(-12)), "-12");
    EXPECT_EQ(vexo::textForm(Json(18446744073709551615ULL)), "18446744073709551615");
    EXPECT_EQ(vexo::textForm(Json(nullptr)), "null");
    EXPECT_EQ(vexo::textForm(Json(false)), "false");
}

} // namespace
