/*
 * Holds three ways of reading JSON text against the JSON library's own parser. parseJson must give
 * the library's value or its error, scalarMember must give one plain top-level member, and
 * scanJsonMembers must either agree with parseJson or decline. Expected values are computed from
 * the same input rather than written out, so a new text for the scan needs only a flag saying
 * whether an answer is due.
 */
#include "utils/errors.h"
#include "utils/json.h"
#include "utils/json_member_scan.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace vexo;

namespace {

// The reader builds what the library's own reader builds: the same members in the same order,
// the later of two equal keys in the place of the first, the same numbers.
TEST(JsonReader, BuildsTheLibrarysValue)
{
    const std::string nested = std::string(40, '[') + "{\"deep\":true}" + std::string(40, ']');
    for (const std::string &text : std::initializer_list<std::string> {
             R"({"b":1,"a":[1,2,{"c":null}],"d":{"x":"y","w":[]},"e":-3,"f":1.5,"g":18446744073709551615})",
             R"({"k":1,"j":{"m":[true,false]},"k":{"n":"later"},"z":"\u00e9\ud83d\ude00"})",
             R"([{"a":1,"a":2,"a":3},[],{},"",0,-0.0,1e-7])",
             R"("just a string")",
             R"(  42  )",
             nested,
         }) {
        const Json read = parseJson(text);
        const Json expected = Json::parse(text);
        EXPECT_EQ(read, expected) << text;
        // Equality alone is too loose: the library holds -0.0 equal to 0.0 and an integer equal to
        // a float of the same value, but writes them differently.
        EXPECT_EQ(read.dump(), expected.dump()) << text;
    }
}

TEST(JsonReader, RefusesWhatTheLibraryRefusesAndDeepNesting)
{
    const auto messageOf = [](const std::string &text) {
        try {
            parseJson(text);
        } catch (const VexoError &error) {
            return error.message().toStdString();
        }
        return std::string("no error");
    };
    // 1e999 is well-formed JSON whose value does not fit a double, so the library throws something
    // other than parse_error for it; the other texts are syntax errors.
    for (const char *text :
        { "{\"a\":1,}", "{\"a\":1} x", "[1,2", "{\"a\" 1}", "\"\\ud800\"", "1e999", "" }) {
        std::string expected;
        // parse_error derives from Json::exception, so its handler has to come first or the
        // general one would take the syntax errors as well.
        try {
            [[maybe_unused]] const Json parsed = Json::parse(text);
        } catch (const Json::parse_error &error) {
            expected = error.what();
            // what() begins with a bracketed name such as [json.exception.parse_error.101];
            // cutting after the first "] " keeps only the description that follows.
            expected = "Malformed JSON: " + expected.substr(expected.find("] ") + 2);
        } catch (const Json::exception &error) {
            expected = error.what(); // not a syntax error: passed on as the library threw it
        }
        try {
            parseJson(text);
            ADD_FAILURE() << text << ": no error";
        } catch (const VexoError &error) {
            EXPECT_EQ(error.message().toStdString(), expected) << text;
        } catch (const Json::exception &error) {
            EXPECT_EQ(error.what(), expected) << text;
        }
    }
    // The limit is inclusive: 64 levels pass and 65 fail. The brackets balance, so depth is the
    // only ground for refusal.
    EXPECT_EQ(messageOf(std::string(64, '[') + std::string(64, ']')), "no error");
    EXPECT_EQ(
        messageOf(std::string(65, '[') + std::string(65, ']')), "JSON is nested more than 64 levels deep");
}

// One member read from the text is the member of the whole value when it is a plain value, and
// null otherwise: nested members of the same name and later members are not taken for it.
TEST(JsonReader, ReadsOneTopLevelMember)
{
    const Json object
        = Json::parse(R"({"inner":{"name":"nested","list":["name"]},"text":"a \"quoted\" é",)"
                      R"("int":-3,"big":18446744073709551615,"real":1.5,"yes":true,"none":null,)"
                      R"("list":[1,{"name":"in list"}],"map":{},"name":"top","last":0})");
    const std::string text = toCompactJson(object);
    // The arrays and objects, the two absent keys and the real null all expect null, so a null
    // answer does not tell these cases apart.
    for (const char *key : { "text", "int", "big", "real", "yes", "none", "list", "map", "inner", "name",
             "last", "absent", "" }) {
        const auto found = object.find(key);
        const Json expected = found == object.end() || found->is_structured() ? Json() : *found;
        EXPECT_EQ(scalarMember(text, key), expected) << key;
        EXPECT_EQ(scalarMember(text, key).dump(), expected.dump()) << key;
    }
}

// Whenever the scan answers, its members are those of the value parseJson builds; it answers for
// plain objects, and leaves to parseJson what it cannot vouch for.
TEST(JsonMemberScan, FindsWhatTheReaderFindsOrLeavesTheTextToIt)
{
    const std::array<std::string_view, 3> names { "a", "b", "é" };
    // Twenty arrays inside an object make 21 levels. parseJson takes up to 64, so the scan
    // declines here on a text that is still valid.
    const std::string deep = "{\"a\":" + std::string(20, '[') + std::string(20, ']') + "}";
    struct Case {
        std::string text;
        bool answered;
    };
    // An 18-digit integer is answered but a 19-digit one is not, even though 1234567890123456789
    // fits 64 bits. The scan must also judge members nobody asked for: 1e999 or a bad byte under
    // "c" makes it decline. The NUL byte is added through std::string because a plain literal
    // would end there.
    const std::vector<Case> cases {
        { R"({"a":"x","b":null,"c":{"a":"nested","d":[1,-2,true,false,null,{}]}})", true },
        { " \t\r\n{ \"a\" : \" padded \" , \"b\" :\n[] } \r", true },
        { R"({"a":"q\" b\\ s\/ \b\f\n\r\t \u0000 \u00e9\u0130 \ud83c\udf93 \uD83D\uDE00","b":"é ğ ش 🎓"})",
            true },
        { R"({"\u0061":"escaped key","\u00e9":1,"a\u0000":"not a"})", true },
        { R"({"a":"first","b":1,"a":"later","b":null})", true },
        { R"({"a":123456789012345678,"b":-0,"c":0})", true },
        { "{}", true },
        { "{\"a\":\"x\"}" + std::string("\xef\xbb\xbf"), false },
        { "\xef\xbb\xbf{\"a\":\"x\"}", false },
        { R"({"a":1.5})", false },
        { R"({"a":1e2})", false },
        { R"({"a":1234567890123456789})", false },
        { R"({"c":1e999})", false },
        { deep, false },
        { R"(["a"])", false },
        { R"("a")", false },
        { "", false },
        { R"({"a":"x",})", false },
        { R"({"a":"x"} {})", false },
        { R"({"a":"x")", false },
        { R"({"a" "x"})", false },
        { R"({"a":01})", false },
        { R"({"a":-})", false },
        { R"({"a":tru})", false },
        { R"({"a":nul})", false },
        { R"({"a":"\x"})", false },
        { R"({"a":"\u12"})", false },
        { R"({"a":"\ud800"})", false },
        { R"({"a":"\udc00"})", false },
        { R"({"a":"\ud800\u0041"})", false },
        { "{\"a\":\"tab\there\"}", false },
        { "{\"a\":\"nul" + std::string(1, '\0') + "\"}", false },
        { "{\"a\":\"\xff\"}", false },
        { "{\"a\":\"\xc0\xaf\"}", false },
        { "{\"a\":\"\xed\xa0\x80\"}", false },
        { "{\"a\":\"\xf4\x90\x80\x80\"}", false },
        { "{\"a\":\"cut \xe2\x80\"}", false },
        { "{\"c\":[\"\xff\"]}", false },
    };
    // Shared by all cases and never cleared here, so each result has to be independent of what the
    // string held before.
    std::string decoded = "left over";
    for (const Case &c : cases) {
        std::array<JsonMemberView, names.size()> values;
        ASSERT_EQ(scanJsonMembers(c.text, names, values, decoded), c.answered) << c.text;
        if (!c.answered)
            continue;
        const Json data = parseJson(c.text);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto found = data.find(names[i]);
            // Numbers, booleans, arrays and objects all count as other. With equal keys the last
            // one decides: {"a":"first","b":1,"a":"later","b":null} expects the text "later" for a
            // and null for b.
            const JsonMemberView::Kind expected = found == data.end() ? JsonMemberView::Kind::absent
                : found->is_null()                                    ? JsonMemberView::Kind::null
                : found->is_string()                                  ? JsonMemberView::Kind::text
                                                                      : JsonMemberView::Kind::other;
            EXPECT_EQ(values[i].kind, expected) << c.text << " " << names[i];
            if (expected == JsonMemberView::Kind::text)
                EXPECT_EQ(values[i].text, found->get_ref<const std::string &>()) << c.text;
        }
    }
}

} // namespace
