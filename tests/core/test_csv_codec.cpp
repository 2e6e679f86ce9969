/*
 * Checks the splitting of CSV text into rows of raw values, the writing of such rows, and the
 * splitter that takes its text in pieces. No value is trimmed or converted at this level. The
 * whole-text parse serves as the yardstick for the splitter, which must give the same rows or the
 * same error.
 */
#include "csv/csv_codec.h"
#include "utils/errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vexo;
using ::testing::HasSubstr;
using Rows = std::vector<CsvRow>;

struct ParseCase {
    // Becomes the end of the test's name, so GoogleTest needs it to be unique and made of letters,
    // digits or underscores.
    const char *name;
    std::string text;
    Rows rows;
};

class CsvCodecParse : public ::testing::TestWithParam<ParseCase> { };

TEST_P(CsvCodecParse, SplitsRowsAndValues)
{
    EXPECT_EQ(CsvCodec::parse(GetParam().text), GetParam().rows);
}

// A quote opens a quoted value only as the first character; later in a bare value it is text. A
// final line end adds no row, whereas an empty line between rows is a row with one empty value.
INSTANTIATE_TEST_SUITE_P(Cases, CsvCodecParse,
    ::testing::Values(ParseCase { "Empty", "", {} },
        ParseCase { "CrLf", "a,b\r\nc,d", { { "a", "b" }, { "c", "d" } } },
        ParseCase { "BareLf", "a,b\nc,d\n", { { "a", "b" }, { "c", "d" } } },
        ParseCase { "FinalLineEndAddsNoRow", "a\r\n", { { "a" } } },
        ParseCase { "EmptyLineIsOneEmptyValue", "a\r\n\r\nb", { { "a" }, { "" }, { "b" } } },
        ParseCase { "LoneCrIsText", "a\rb,c", { { "a\rb", "c" } } },
        ParseCase { "EmptyValues", ",\n,x,", { { "", "" }, { "", "x", "" } } },
        ParseCase { "BlanksKept", " a , 007 ,1.50,1e3", { { " a ", " 007 ", "1.50", "1e3" } } },
        ParseCase { "QuotedDelimiters", "\"a,b\",\"say \"\"hi\"\"\",\"x\r\ny\nz\"\r\nnext",
            { { "a,b", "say \"hi\"", "x\r\ny\nz" }, { "next" } } },
        ParseCase { "QuotedEmpty", "\"\",\"\"", { { "", "" } } },
        ParseCase { "QuoteInsideBareValueIsText", "5\" disk,a\"b", { { "5\" disk", "a\"b" } } },
        ParseCase { "TextAfterClosingQuoteKept", "\"ab\"cd,e", { { "abcd", "e" } } },
        ParseCase { "Utf8PassesThrough", "Ayşe,\"محمد, علي\"", { { "Ayşe", "محمد, علي" } } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CsvCodec, UnclosedQuoteFailsNamingItsLine)
{
    try {
        CsvCodec::parse("a,b\nc,\"d\ne\nf,g\n");
        FAIL() << "no error";
    } catch (const VexoError &error) {
        EXPECT_EQ(error.message(), "CSV has an unclosed quoted value starting on line 2");
    }
}

TEST(CsvCodec, WritesQuotesOnlyWhereNeeded)
{
    const Rows rows { { "plain", " blanks kept ", "a,b", "say \"hi\"", "cr\rlf\n", "" }, { "Ayşe", "محمد" } };
    // Commas, quotes, CR and LF cause quoting; blanks at the edges do not. CR LF stands between
    // rows and not after the last.
    EXPECT_EQ(
        CsvCodec::write(rows), "plain, blanks kept ,\"a,b\",\"say \"\"hi\"\"\",\"cr\rlf\n\",\r\nAyşe,محمد");
    EXPECT_EQ(CsvCodec::parse(CsvCodec::write(rows)), rows);
    EXPECT_EQ(CsvCodec::write({}), "");
}

// A file is split a block at a time, anywhere: between CR and LF, inside a doubled quote, in the
// middle of a UTF-8 character. Every cut gives the rows of the whole text, and an unclosed quote
// the same line.
TEST(CsvRowSplitter, RowsAreTheSameWhereverTheTextIsCut)
{
    const std::vector<std::string> texts { "a,\"b \"\"c\"\"\r\nd\",e\r\nf\rg,\"\"\r\n\r\nAyşe,\"x\"y\n",
        "a;b\r", "\"q\"\"\"", "x,\"y\nz\n" };
    for (const std::string &text : texts) {
        // The separator changes what a text means: in the last one the quote opens a value after a
        // comma, but with a semicolon it sits inside a bare value and is no error.
        for (const char separator : { ',', ';' }) {
            // Keeps the error of the whole-text parse; empty means that it succeeded.
            std::string whole;
            Rows expected;
            try {
                expected = CsvCodec::parse(text, separator);
            } catch (const VexoError &error) {
                whole = error.message().toStdString();
            }
            // Both ends are included, so one of the two pieces is also tried empty.
            for (std::size_t cut = 0; cut <= text.size(); ++cut) {
                SCOPED_TRACE(
                    testing::Message() << "text " << testing::PrintToString(text) << " cut at " << cut);
                CsvRowSplitter splitter(separator);
                Rows rows;
                try {
                    splitter.feed(std::string_view(text).substr(0, cut), rows);
                    splitter.feed(std::string_view(text).substr(cut), rows);
                    // The end of the text is known only here, so a last row without a line end and
                    // an unclosed quote are settled by this call.
                    splitter.finish(rows);
                    EXPECT_TRUE(whole.empty());
                    EXPECT_EQ(rows, expected);
                } catch (const VexoError &error) {
                    // If only the pieces fail, whole is still empty and this comparison reports
                    // it.
                    EXPECT_EQ(error.message().toStdString(), whole);
                }
            }
        }
    }
}
