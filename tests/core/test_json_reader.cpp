#include "utils/errors.h"
#include "utils/json.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexo;

namespace {

// The reader builds what the library's own reader builds: the same members in the same order,
// the later of two equal keys in the place of the first, the same numbers.
TEST(JsonReader, BuildsTheLibrarysValue)
{
    const std::string nested = std::string(40, '[') + "{\"deep\":true}" + std::string(40, ']');
    for (const std::string &text : std::initializer_list<std::string>{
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
    for (const char *text : {"{\"a\":1,}", "{\"a\":1} x", "[1,2", "{\"a\" 1}", "\"\\ud800\"", "1e999", ""}) {
        std::string expected;
        try {
            (void)Json::parse(text);
        } catch (const Json::parse_error &error) {
            expected = error.what();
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
    EXPECT_EQ(messageOf(std::string(64, '[') + std::string(64, ']')), "no error");
    EXPECT_EQ(messageOf(std::string(65, '[') + std::string(65, ']')), "JSON is nested more than 64 levels deep");
}

// One member read from the text is the member of the whole value when it is a plain value, and
// null otherwise: nested members of the same name and later members are not taken for it.
TEST(JsonReader, ReadsOneTopLevelMember)
{
    const Json object = Json::parse(R"({"inner":{"name":"nested","list":["name"]},"text":"a \"quoted\" é",)"
                                    R"("int":-3,"big":18446744073709551615,"real":1.5,"yes":true,"none":null,)"
                                    R"("list":[1,{"name":"in list"}],"map":{},"name":"top","last":0})");
    const std::string text = toCompactJson(object);
    for (const char *key : { "text", "int", "big", "real", "yes", "none", "list", "map", "inner", "name", "last",
             "absent", "" }) {
        const auto found = object.find(key);
        const Json expected = found == object.end() || found->is_structured() ? Json() : *found;
        EXPECT_EQ(scalarMember(text, key), expected) << key;
        EXPECT_EQ(scalarMember(text, key).dump(), expected.dump()) << key;
    }
}

} // namespace
