/*
 * Exports contents built in memory and compares the bytes with the expected CSV, then feeds an
 * export back to the CSV reader. Rows consist of ten certificate columns followed by seven from
 * the store. The helpers content and storeColumns belong together: the second spells out the cells
 * that follow from the fixed values the first sets, so a change to one needs the same change in
 * the other.
 */
#include "csv/certificate_csv_export.h"
#include "csv/csv_service.h"
#include "standards/z5_certificate_standard.h"
#include "utils/errors.h"

#include <gtest/gtest.h>

using namespace vexo;

namespace {

// Derives the name and hash from the id, so "a" gives "hash-a", and leaves owner, creator and
// points at their defaults. The description is the record's own, separate from the one in the
// standard data.
PortableContent content(const QString &id, const char *standardData, const QString &description = {})
{
    PortableContent::Fields fields;
    fields.id = id;
    fields.name = id;
    fields.description = description;
    fields.standardName = QStringLiteral("Z5-CERT-HASH");
    fields.standardData = Json::parse(standardData);
    fields.createdAt = *DateTime::fromIso8601("2024-05-01T10:00:00.000");
    fields.contentHash = QStringLiteral("hash-") + id;
    return PortableContent(std::move(fields));
}

// Returns the message of the failure, or a fixed text that matches no expected message when the
// export succeeds.
QString exportError(const QList<PortableContent> &collection, const QStringList &ids)
{
    try {
        CertificateCsvExport::exportSelectedCertificatesToCSV(collection, ids);
    } catch (const VexoError &error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

const QByteArray exportHeader
    = "\xEF\xBB\xBFtype,recipient,issuer,description,date,tags,duration,event,location,"
      "certificate_id,name,certificate_hash,created,owner,creator,reputation_points,registered";

// The store's columns of a content made by content(id, ...).
QByteArray storeColumns(const char *id)
{
    // Seven cells: name, hash, creation time, empty owner, empty creator, 0 points and "no" for
    // registered.
    return QByteArray(id) + ",hash-" + id + ",2024-05-01T10:00:00.000,,,0,no";
}

} // namespace

TEST(CsvExport, WritesBomHeaderAndOneRowPerSelectedCertificateInCollectionOrder)
{
    // The contents differ in what they lack: b has no description in its data, so the record's is
    // written; c has null tags and event, which become empty cells; d is never selected.
    const QList<PortableContent> collection {
        content("a", R"({"type":"degree","recipient":"Ann","issuer":"U","description":"Said \"hi\"",
                        "date":"2024-06-15","tags":["x","y"],"certificate_id":7})"),
        content("b", R"({"type":"honor","recipient":"Bob","date":"2024-01-02","tags":"kept, as is"})",
            "from the record"),
        content("c", R"({"type":"honor","recipient":"Cy","tags":null,"event":null})"),
        content("d", R"({"type":"honor","recipient":"Dee"})"),
    };
    // The ids are given in reverse with one unknown among them. The rows still come out as a, b,
    // c, and "gone" is passed over without an error.
    const QByteArray text
        = CertificateCsvExport::exportSelectedCertificatesToCSV(collection, { "c", "gone", "b", "a" });
    // The tags of a are joined to x,y and therefore quoted, while the number 7 is written bare. No
    // line end follows the last row.
    EXPECT_EQ(text,
        exportHeader
            + "\r\n"
              "degree,Ann,U,\"Said \"\"hi\"\"\",2024-06-15,\"x,y\",,,,7,"
            + storeColumns("a") + "\r\nhonor,Bob,,from the record,2024-01-02,\"kept, as is\",,,,,"
            + storeColumns("b") + "\r\nhonor,Cy,,,,,,,,," + storeColumns("c"));
}

TEST(CsvExport, FailsWhenNothingIsSelectedOrFound)
{
    const QList<PortableContent> collection { content("a", R"({"type":"degree"})") };
    // An empty selection and a selection of which nothing exists any more have separate messages.
    EXPECT_EQ(exportError(collection, {}), "No certificates selected for export");
    EXPECT_EQ(exportError(collection, { "deleted" }), "No certificates found for export");
}

TEST(CsvExport, FormatsTags)
{
    EXPECT_EQ(CertificateCsvExport::formatTagsForCSV(Json::parse(R"(["a b",5,"c"])")), "a b,5,c");
    // Tags stored as text are written untouched, blanks included; only a list is joined with
    // commas. Null or an object gives an empty cell.
    EXPECT_EQ(CertificateCsvExport::formatTagsForCSV(Json::parse(R"(" a , b ")")), " a , b ");
    EXPECT_EQ(CertificateCsvExport::formatTagsForCSV(Json::array()), "");
    EXPECT_EQ(CertificateCsvExport::formatTagsForCSV(Json()), "");
    EXPECT_EQ(CertificateCsvExport::formatTagsForCSV(Json::parse(R"({"a":1})")), "");
}

TEST(CsvExport, NamesTheFileAfterTheMomentDownToTheMicrosecond)
{
    // Colons and the dot before the fraction become hyphens, as a colon is not allowed in Windows
    // file names.
    EXPECT_EQ(CertificateCsvExport::exportFileName(*DateTime::fromIso8601("2025-06-30T14:05:09.123456")),
        "certificates_export_2025-06-30T14-05-09-123456.csv");
    // A time read with three decimals keeps three in the name and is not padded to six.
    EXPECT_EQ(CertificateCsvExport::exportFileName(*DateTime::fromIso8601("2025-06-30T14:05:09.120")),
        "certificates_export_2025-06-30T14-05-09-120.csv");
}

TEST(CsvExport, ReadsBackAsTheSameCertificatesWithTheSameHashes)
{
    const QList<Json> certificates {
        Json::parse(R"({"type":"degree","recipient":"Ayşe Yılmaz","issuer":"İTÜ, Maslak",
                       "description":"Çok satırlı\naçıklama, \"alıntı\"","date":"2024-06-15",
                       "duration":" 4 yıl","event":"Mezuniyet","location":"İstanbul","certificate_id":"007",
                       "tags":["mühendislik","2024"]})"),
        Json::parse(R"({"type":"attendance","recipient":"محمد العلي","issuer":"جامعة القاهرة",
                       "description":"ورشة عمل\nالذكاء الاصطناعي","date":"2024-01-02","certificate_id":"1.50"})"),
        // Guarded against running as formulas in the export, and unguarded when read back.
        Json::parse(
            R"({"type":"honor","recipient":"-Ann","issuer":"=U","description":"+1","date":"2024-01-03",
                       "event":"@home"})"),
    };
    QList<PortableContent> collection;
    QStringList ids;
    for (const Json &data : certificates) {
        // The id is the content's position, taken before it is appended: "0", "1", "2".
        ids.append(QString::number(collection.size()));
        collection.append(content(ids.last(), data.dump().c_str()));
    }

    // Each id is selected, so the rows follow the order of certificates and can be compared by
    // index below.
    const CertificateCsvContent csv = CSVService().parseCertificateText(
        CertificateCsvExport::exportSelectedCertificatesToCSV(collection, ids));
    ASSERT_EQ(csv.certificates.size(), 3);
    EXPECT_TRUE(csv.ignoredColumns.isEmpty()); // the store's own columns are known
    const Z5CertificateStandard standard;
    for (qsizetype i = 0; i < 3; ++i) {
        Json want = certificates[i];
        if (want.contains("duration"))
            want["duration"] = "4 yıl"; // cells are read trimmed
        // Compares each wanted key; the size check after it makes sure that blank cells and the
        // store's columns added no further keys.
        for (const auto &[key, value] : want.items())
            EXPECT_EQ(csv.certificates[i].value(key, Json()), value) << key;
        EXPECT_EQ(csv.certificates[i].size(), want.size());
        // The hash is compared after validation on both sides. The first certificate's duration
        // lost its leading blank on the way, and its hash is still the same.
        EXPECT_EQ(standard.computeHash(standard.validateData(csv.certificates[i])),
            standard.computeHash(standard.validateData(certificates[i])));
    }
}

// Fields from an imported archive must not run as formulas when a spreadsheet opens the export.
TEST(CsvExport, CellsThatStartLikeFormulasAreWrittenAsText)
{
    struct Case {
        const char *value;
        const char *cell; // as written in the export
    };
    // An apostrophe goes before a value that starts with =, +, -, @, tab or CR. The CR case is
    // also quoted, because CR needs quoting in CSV. A sign later in the text changes nothing, and
    // a value that already starts with an apostrophe gets no second one.
    const Case cases[] = {
        { "=HYPERLINK(\"http://x.example\",\"click\")",
            "\"'=HYPERLINK(\"\"http://x.example\"\",\"\"click\"\")\"" },
        { "+1+1", "'+1+1" },
        { "-2+3", "'-2+3" },
        { "@SUM(A1)", "'@SUM(A1)" },
        { "\t=cmd|' /C calc'!A0", "'\t=cmd|' /C calc'!A0" },
        { "\r=1", "\"'\r=1\"" },
        { "a=1", "a=1" },
        { "'quoted", "'quoted" },
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.value);
        Json data = Json::parse(R"({"type":"degree","date":"2024-06-15"})");
        // The same value goes into seven text fields, so a column left unguarded would show up in
        // the comparison.
        for (const char *key :
            { "recipient", "issuer", "description", "event", "location", "certificate_id", "tags" })
            data[key] = testCase.value;
        const QByteArray text = CertificateCsvExport::exportSelectedCertificatesToCSV(
            { content("a", data.dump().c_str()) }, { "a" });
        const QByteArray cell(testCase.cell);
        // The two commas after the tags cell enclose the duration, the one optional field that is
        // not set here.
        EXPECT_EQ(text,
            exportHeader + "\r\ndegree," + cell + ',' + cell + ',' + cell + ",2024-06-15," + cell + ",,"
                + cell + ',' + cell + ',' + cell + ',' + storeColumns("a"));
    }
}
