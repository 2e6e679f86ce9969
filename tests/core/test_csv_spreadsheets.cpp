// CSV files saved by LibreOffice Calc in the settings of several locales (see
// fixtures/csv/spreadsheets/make_spreadsheet_csvs.py): each reads to the right ISO dates or is
// refused with the right row, column and reason.
#include "csv/csv_codec.h"
#include "csv/csv_service.h"
#include "standards/z5_certificate_standard.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vexo;

namespace {

QByteArray sheet(const char *name)
{
    QFile file(
        QStringLiteral(VEXO_TEST_DATA_DIR "/fixtures/csv/spreadsheets/%1.csv").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << name;
    return file.readAll();
}

QStringList datesOf(const CertificateCsvContent &csv)
{
    QStringList dates;
    for (const Json &row : csv.certificates)
        dates.append(QString::fromStdString(row["date"].get<std::string>()));
    return dates;
}

QStringList problemsOf(const CertificateCsvContent &csv)
{
    QStringList problems;
    for (const CsvRowProblem &problem : csv.skippedRows)
        problems.append(QStringLiteral("%1 %2: %3").arg(problem.row).arg(problem.column, problem.text()));
    return problems;
}

QStringList hashesOf(const CertificateCsvContent &csv)
{
    QStringList hashes;
    const Z5CertificateStandard standard;
    for (const Json &row : csv.certificates)
        hashes.append(standard.computeHash(standard.validateData(row)));
    return hashes;
}

using S = ColumnDateOrder::Source;
constexpr auto dayFirst = DayMonthOrder::DayFirst;
constexpr auto monthFirst = DayMonthOrder::MonthFirst;

TEST(SpreadsheetCsv, EachLocalesFileReadsToTheRightDatesOrRowProblems)
{
    struct Case {
        const char *file;
        std::optional<DayMonthOrder> language; // the window's order; none: the command line
        CsvEncoding encoding;
        bool byteOrderMark;
        char separator;
        S orderSource;
        QStringList dates;
        QStringList problems;
    };
    const QStringList threeDates { "2024-06-15", "2024-07-01", "2024-01-05" };
    const Case cases[] = {
        { "en_us_two_digit_year", monthFirst, CsvEncoding::Utf8, false, ',', S::NotNeeded, {},
            { "2 date: The date \"06/15/24\" has a two-digit year; write the year with four digits.",
                "3 date: The date \"07/01/24\" has a two-digit year; write the year with four digits.",
                "4 date: The date \"01/05/24\" has a two-digit year; write the year with four digits." } },
        // 06/15/2024 settles the column month-first even in a day-first window.
        { "en_us_four_digit_year_crlf", dayFirst, CsvEncoding::Utf8, false, ',', S::Rows, threeDates, {} },
        { "de_de_semicolon_bom", monthFirst, CsvEncoding::Utf8, true, ';', S::Rows, threeDates, {} },
        { "tr_tr_semicolon_1254_crlf", monthFirst, CsvEncoding::Windows1254, false, ';', S::Rows, threeDates,
            {} },
        { "tr_tr_tab_slashes_1254", {}, CsvEncoding::Windows1254, false, '\t', S::Rows, threeDates, {} },
        { "ar_eg_comma_1256", {}, CsvEncoding::Windows1256, false, ',', S::Rows, threeDates, {} },
        // Nothing in the rows or the file tells 01/07/2024 apart from 7 January.
        { "en_gb_no_day_above_12", dayFirst, CsvEncoding::Utf8, false, ',', S::Language,
            { "2024-07-01", "2024-01-05" }, {} },
        { "en_gb_no_day_above_12", monthFirst, CsvEncoding::Utf8, false, ',', S::Language,
            { "2024-01-07", "2024-05-01" }, {} },
        { "en_gb_no_day_above_12", {}, CsvEncoding::Utf8, false, ',', S::Unsettled,
            { "2024-07-01", "2024-01-05" }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const CertificateCsvContent csv
            = CSVService().parseCertificateText(sheet(c.file), { {}, {}, c.language });
        EXPECT_EQ(csv.encoding, c.encoding);
        EXPECT_EQ(csv.byteOrderMark, c.byteOrderMark);
        EXPECT_EQ(csv.separator, c.separator);
        EXPECT_EQ(csv.dateOrder.source, c.orderSource);
        EXPECT_EQ(datesOf(csv), c.dates);
        EXPECT_EQ(problemsOf(csv), c.problems);
        EXPECT_TRUE(csv.ignoredColumns.isEmpty());
    }
}

TEST(SpreadsheetCsv, TextReadsTheSameFromEveryEncodingAndLineEnd)
{
    const CertificateCsvContent turkish = CSVService().parseCertificateText(sheet("tr_tr_semicolon_1254_lf"));
    ASSERT_EQ(turkish.certificates.size(), 3);
    EXPECT_EQ(turkish.certificates[0], Json::parse(R"({"type":"degree","recipient":"Ayşe Yılmaz",
        "issuer":"İstanbul Teknik Üniversitesi","description":"Bilgisayar Mühendisliği\nOnur Derecesi",
        "date":"2024-06-15"})"));
    EXPECT_EQ(turkish.certificates[1]["description"], "Yapay zekâ çalıştayı");

    const CertificateCsvContent arabic = CSVService().parseCertificateText(sheet("ar_eg_comma_1256"));
    ASSERT_EQ(arabic.certificates.size(), 3);
    EXPECT_EQ(arabic.certificates[1]["recipient"], "أحمد إبراهيم");

    // The user corrects the encoding: the bytes read as the code page asked for.
    const CertificateCsvContent asLatin = CSVService().parseCertificateText(
        sheet("tr_tr_semicolon_1254_lf"), { CsvEncoding::Iso8859_9, {}, {} });
    EXPECT_EQ(asLatin.encoding, CsvEncoding::Iso8859_9);
    EXPECT_EQ(asLatin.certificates[0]["recipient"], "Ayşe Yılmaz");
}

TEST(SpreadsheetCsv, TheSameSheetSavedWithCrLfAndWithLfGivesTheSameHashes)
{
    const CertificateCsvContent crlf = CSVService().parseCertificateText(sheet("tr_tr_semicolon_1254_crlf"));
    const CertificateCsvContent lf = CSVService().parseCertificateText(sheet("tr_tr_semicolon_1254_lf"));
    ASSERT_EQ(crlf.certificates.size(), 3);
    EXPECT_EQ(crlf.certificates, lf.certificates);
    EXPECT_EQ(hashesOf(crlf), hashesOf(lf));
}

// An export read back, as written and after LibreOffice opened and saved it in two locales (see
// make_resaved_export.sh): every row gives the hash its certificate_hash column recorded.
TEST(SpreadsheetCsv, AnExportReadBackReproducesEveryRecordedHash)
{
    for (const char *file :
        { "export_by_vexocert", "export_resaved_en_us_comma", "export_resaved_tr_tr_semicolon" }) {
        SCOPED_TRACE(file);
        const QByteArray bytes = sheet(file);
        const CertificateCsvContent csv = CSVService().parseCertificateText(bytes);
        EXPECT_TRUE(csv.skippedRows.isEmpty());
        EXPECT_TRUE(csv.ignoredColumns.isEmpty());

        std::string_view text(bytes.constData(), std::size_t(bytes.size()));
        if (text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        const std::vector<CsvRow> rows = CsvCodec::parse(text, CsvCodec::detectSeparator(text));
        const auto hashColumn
            = std::find(rows.front().begin(), rows.front().end(), "certificate_hash") - rows.front().begin();
        QStringList recorded;
        for (std::size_t row = 1; row < rows.size(); ++row)
            recorded.append(QString::fromStdString(rows[row][std::size_t(hashColumn)]));
        ASSERT_EQ(recorded.size(), 3);
        EXPECT_EQ(hashesOf(csv), recorded);
        EXPECT_EQ(csv.certificates[0]["recipient"], "-Ann"); // the export's formula guard is gone again
    }
}

} // namespace
