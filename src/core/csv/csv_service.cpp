/*
 * Names encodings, words row problems, writes the certificate template and gathers a whole
 * certificate CSV into one result. Both parse methods build a CertificateCsvReader, over a file or
 * over bytes in memory, and hand it to contentOf, so the same rules apply to either source. The
 * reader settles how the file is read in its constructor; contentOf copies that first and then
 * pulls the rows one by one.
 */
#include "csv/csv_service.h"

#include "csv/certificate_csv_fields.h"
#include "csv/certificate_csv_reader.h"
#include "csv/csv_codec.h"
#include "csv/csv_text_stream.h"
#include "store/atomic_file.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace vexo {

// CsvTextStream also passes these names to its decoder, so a changed spelling must still be one
// the decoder knows.
QString csvEncodingName(CsvEncoding encoding)
{
    switch (encoding) {
    case CsvEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case CsvEncoding::Windows1254:
        return QStringLiteral("Windows-1254");
    case CsvEncoding::Windows1256:
        return QStringLiteral("Windows-1256");
    case CsvEncoding::Iso8859_9:
        return QStringLiteral("ISO-8859-9");
    }
    return {};
}

std::optional<CsvEncoding> csvEncodingFromName(const QString &name)
{
    // A new encoding must be added to this list as well, or its name is not found; "utf-8"
    // matches, "utf8" does not.
    for (const CsvEncoding encoding :
        { CsvEncoding::Utf8, CsvEncoding::Windows1254, CsvEncoding::Windows1256, CsvEncoding::Iso8859_9 }) {
        if (csvEncodingName(encoding).compare(name, Qt::CaseInsensitive) == 0)
            return encoding;
    }
    return std::nullopt;
}

QString CsvRowProblem::text() const
{
    switch (kind) {
    case Kind::ValueCount: {
        // "3/5" gives "It has 3 values but the header has 5."; value() yields an empty string
        // where a part is missing.
        const QStringList counts = value.split(QLatin1Char('/'));
        return QStringLiteral("It has %1 values but the header has %2.")
            .arg(counts.value(0), counts.value(1));
    }
    case Kind::MissingValue:
        return QStringLiteral("Missing required field: %1.").arg(column);
    case Kind::ShortYear:
        // Passing both texts to one arg call fills the places in a single pass, so a "%1" or "%2"
        // inside a cell stays as written.
        return QStringLiteral("The %1 \"%2\" has a two-digit year; write the year with four digits.")
            .arg(column, value);
    case Kind::NotADate:
        return QStringLiteral("The %1 \"%2\" is not a date.").arg(column, value);
    case Kind::NotInCalendar:
        return TypedDateReader::needsOrder(value)
            ? QStringLiteral("The %1 \"%2\" is not a day of the calendar in the column's day/month order.")
                  .arg(column, value)
            : QStringLiteral("The %1 \"%2\" is not a day of the calendar.").arg(column, value);
    case Kind::SampleRow:
        return QStringLiteral("This is the template's sample row.");
    }
    return {};
}

// Does not test for UTF-8, so the answer is one of the code pages even for UTF-8 bytes.
CsvEncoding CSVService::detectEncoding(const QByteArray &bytes)
{
    CodePageGuess guess;
    guess.add(bytes);
    return guess.encoding();
}

QString CSVService::templateFileName()
{
    return QStringLiteral("certificate_template.csv");
}

QString CSVService::createCertificateTemplate() const
{
    // Unique and 0700; kept after this call, since the user opens the file from there.
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("vexocert-template-XXXXXX")));
    if (!folder.isValid())
        throw VexoError(QStringLiteral("Cannot create a temporary folder: %1").arg(folder.errorString()));
    // Otherwise the destructor would delete the folder on return and the returned path would lead
    // nowhere.
    folder.setAutoRemove(false);
    return createCertificateTemplate(folder.filePath(templateFileName()));
}

QString CSVService::createCertificateTemplate(const QString &path) const
{
    const std::vector<CsvRow> rows { certificateCsvFields::templateHeaders, certificateCsvFields::sampleRow };
    const std::string text = CsvCodec::write(rows);
    writeFileAtomically(path, QByteArrayView(text.data(), qsizetype(text.size())));
    return path;
}

CertificateCsvContent CSVService::parseCertificateCSV(
    const QString &path, const CsvReadOptions &options) const
{
    // The temporary reader lives until the end of this full expression, so the reference stays
    // valid throughout contentOf.
    return contentOf(*CertificateCsvReader::open(path, options));
}

CertificateCsvContent CSVService::parseCertificateText(
    const QByteArray &bytes, const CsvReadOptions &options) const
{
    auto buffer = std::make_unique<QBuffer>();
    // QBuffer takes new data only while closed, so this comes before open; the reader then owns
    // the buffer.
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    CertificateCsvReader reader(std::move(buffer), options);
    return contentOf(reader);
}

CertificateCsvContent CSVService::contentOf(CertificateCsvReader &reader)
{
    CertificateCsvContent content;
    // Assigns just the CsvReading base, leaving the lists empty for the loop.
    static_cast<CsvReading &>(content) = reader.reading();
    for (CsvRecord record; reader.next(record);) {
        if (record.problem) {
            content.skippedRows.append(std::move(*record.problem));
            continue;
        }
        // These three lists grow together: if rows 2 and 4 are accepted and row 3 is not, index 1
        // in each belongs to row 4.
        content.certificates.append(std::move(record.certificate));
        content.rowNumbers.append(record.row);
        content.writtenDates.append(record.writtenDate);
    }
    return content;
}

} // namespace vexo
