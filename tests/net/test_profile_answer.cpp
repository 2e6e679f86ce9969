/*
 * Runs profileAnswerProblem over a table of JSON answers for one asked hash. A row holds the
 * answer text and the start of the message expected for it. The loop parses the text, and an empty
 * expected start demands an empty message, which is how an answer is accepted.
 */
#include "profile_answer.h"

#include <gtest/gtest.h>

using namespace vexo;

namespace {

TEST(ProfileAnswer, OnlyAnswersShapedLikeAProfileOfTheHashAskedForPass)
{
    // Written in lower case, while one accepted row carries the same hash in upper case: the
    // comparison has to ignore case.
    const QString asked = QStringLiteral("5f2b9c0e8d7a6b5c4d3e2f1a0b9c8d7e6f5a4b3c2d1e0f9a8b7c6d5e4f3a2b1c");
    const struct {
        const char *answer;
        const char *problem; // start of the reason, "" for a profile
    } cases[] = {
        { R"({"owner":"RXo","creator":"RXc","rps":"12"})", "" },
        { R"({"rps":12,"height":81234})", "" },
        { R"({"owner":null,"creator":null,"rps":null})", "" },
        { R"({"hash":"5F2B9C0E8D7A6B5C4D3E2F1A0B9C8D7E6F5A4B3C2D1E0F9A8B7C6D5E4F3A2B1C"})", "" },
        { R"({"scripthash":"5f2b9c0e8d7a6b5c4d3e2f1a0b9c8d7e6f5a4b3c2d1e0f9a8b7c6d5e4f3a2b1c","rps":"0x10"})",
            "" },
        { R"({"hash":"00","owner":"RXo","rps":12})", "The answer is the profile of 00, not of 5f2b" },
        { R"({"scripthash":7,"rps":12})", "The answer is the profile of 7, not of" },
        { R"({})", "The answer has none of the members of a profile" },
        { R"({"registered":true})", "The answer has none of the members of a profile" },
        { R"({"rps":12.5,"owner":{"name":"x"}})", "" },
        { R"("registered")", "The profile is not a JSON object" },
        { R"([{"rps":12}])", "The profile is not a JSON object" },
    };
    for (const auto &c : cases) {
        const QString problem = profileAnswerProblem(Json::parse(c.answer), asked);
        // Empty starts need their own branch: startsWith is true for an empty prefix, so a refused
        // answer would pass.
        if (*c.problem == '\0')
            EXPECT_EQ(problem, QString()) << c.answer;
        else
            EXPECT_TRUE(problem.startsWith(QString::fromUtf8(c.problem)))
                << c.answer << " -> " << problem.toStdString();
    }
}

} // namespace
