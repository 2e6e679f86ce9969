/*
 * Reads a certificate CSV file on a worker thread, keeps its rows, and hands them to the content
 * provider for creation. readFile() and rereadFile() both lead to read(), whose answer counts only
 * while m_readGeneration is unchanged; setContent() then replaces rows, row numbers, written dates
 * and reading details together. createCertificates() works on those rows and collects duplicates
 * and refusals in m_runSkips, which skippedRows() merges with the rows the reader left out. Enum
 * values leave here as fixed strings, which the window's code can compare.
 */
#include "batch_upload_provider.h"

#include "content_provider.h"
#include "csv/batch_certificate_creator.h"
#include "local_path.h"
#include "standards/z5_certificate_standard.h"
#include "utils/errors.h"
#include "variant_json.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace vexo {

namespace {

// What a read on the worker thread hands back; errors travel as text, not as exceptions.
struct ReadOutcome {
    // errorKind and detail are filled only for a CsvFileError; any other exception leaves them
    // empty and sets error alone.
    CertificateCsvContent content;
    QString error;
    QString errorKind;
    QString detail;
};

struct TemplateOutcome {
    QString path;
    QString error;
};

// The creator reports "Failed to create certificates: {error}"; the screen words that message
// in the user's language, so it wants the error alone.
QString bareCreationError(const QString &message)
{
    // Only a message that starts with the prefix is shortened; any other passes unchanged.
    static const QString prefix = QStringLiteral("Failed to create certificates: ");
    return message.startsWith(prefix) ? message.mid(prefix.size()) : message;
}

// These strings are part of the interface the header describes, so renaming one breaks its users.
// The switch has no default, which lets compilers warn when a new kind is not handled. "Duplicate"
// and "Refused" are missing here because createCertificates() adds them itself.
QString kindName(CsvRowProblem::Kind kind)
{
    switch (kind) {
    case CsvRowProblem::Kind::ValueCount:
        return QStringLiteral("ValueCount");
    case CsvRowProblem::Kind::MissingValue:
        return QStringLiteral("MissingValue");
    case CsvRowProblem::Kind::ShortYear:
        return QStringLiteral("ShortYear");
    case CsvRowProblem::Kind::NotADate:
        return QStringLiteral("NotADate");
    case CsvRowProblem::Kind::NotInCalendar:
        return QStringLiteral("NotInCalendar");
    case CsvRowProblem::Kind::SampleRow:
        return QStringLiteral("SampleRow");
    }
    return {};
}

// read() compares the result with "NotText", so that name has to stay the same in both places.
QString kindName(CsvFileError::Kind kind)
{
    switch (kind) {
    case CsvFileError::Kind::Unreadable:
        return QStringLiteral("Unreadable");
    case CsvFileError::Kind::Empty:
        return QStringLiteral("Empty");
    case CsvFileError::Kind::MissingColumn:
        return QStringLiteral("MissingColumn");
    case CsvFileError::Kind::UnclosedQuote:
        return QStringLiteral("UnclosedQuote");
    case CsvFileError::Kind::NotText:
        return QStringLiteral("NotText");
    }
    return {};
}

// NotNeeded becomes "none", which is also the default of BatchReading, so a file without a date to
// settle looks the same here as one not read yet.
QString sourceName(ColumnDateOrder::Source source)
{
    switch (source) {
    case ColumnDateOrder::Source::NotNeeded:
        return QStringLiteral("none");
    case ColumnDateOrder::Source::Rows:
        return QStringLiteral("rows");
    case ColumnDateOrder::Source::File:
        return QStringLiteral("file");
    case ColumnDateOrder::Source::Language:
        return QStringLiteral("language");
    case ColumnDateOrder::Source::Unsettled:
        return QStringLiteral("unsettled");
    case ColumnDateOrder::Source::Chosen:
        return QStringLiteral("chosen");
    }
    return {};
}

// Any character other than a semicolon or a tab is reported as a comma.
QString separatorName(char separator)
{
    return separator == ';' ? QStringLiteral("semicolon")
        : separator == '\t' ? QStringLiteral("tab")
                            : QStringLiteral("comma");
}

} // namespace

BatchUploadProvider::BatchUploadProvider(QObject *parent)
    : QObject(parent)
{
}

void BatchUploadProvider::setContentProvider(ContentProvider *provider)
{
    if (provider == m_contentProvider)
        return;
    // Cuts the former provider's connections to this object; otherwise progress would still be
    // passed on from its runs.
    if (m_contentProvider)
        disconnect(m_contentProvider, nullptr, this, nullptr);
    m_contentProvider = provider;
    if (provider)
        connect(provider, &ContentProvider::batchProgress, this, &BatchUploadProvider::progress);
    emit contentProviderChanged();
}

void BatchUploadProvider::setLanguageCode(const QString &code)
{
    if (code == m_languageCode)
        return;
    m_languageCode = code;
    emit languageCodeChanged();
}

// The rows are kept as Json, the form creation and validation take, and converted anew at each
// call.
QVariantList BatchUploadProvider::certificates() const
{
    QVariantList list;
    list.reserve(m_rows.size());
    for (const Json &row : m_rows)
        list.append(variantFromJson(row));
    return list;
}

QVariantList BatchUploadProvider::rowNumbers() const
{
    QVariantList list;
    for (const qsizetype row : m_rowNumbers)
        list.append(qint64(row));
    return list;
}

QVariantList BatchUploadProvider::skippedRows() const
{
    // Run skips hold all duplicates before all refusals, so the joined list needs sorting: read
    // skips 4 and 9, duplicate 7 and refusal 3 come out as 3, 4, 7, 9. The stable sort keeps read
    // skips ahead of run skips for the same row.
    QList<SkippedRow> all = m_readSkips + m_runSkips;
    std::stable_sort(
        all.begin(), all.end(), [](const SkippedRow &a, const SkippedRow &b) { return a.row < b.row; });
    QVariantList list;
    for (const SkippedRow &skipped : all) {
        list.append(QVariantMap { { QStringLiteral("row"), qint64(skipped.row) },
            { QStringLiteral("kind"), skipped.kind }, { QStringLiteral("column"), skipped.column },
            { QStringLiteral("value"), skipped.value }, { QStringLiteral("reason"), skipped.reason },
            { QStringLiteral("duplicate"), skipped.kind == QLatin1String("Duplicate") },
            { QStringLiteral("refused"), skipped.kind == QLatin1String("Refused") },
            { QStringLiteral("ordered"), TypedDateReader::needsOrder(skipped.value) } });
    }
    return list;
}

QString BatchUploadProvider::rowProblem(int index) const
{
    // An index outside the rows gives the same empty text as a row without a problem.
    if (index < 0 || index >= m_rows.size())
        return {};
    try {
        // validateData() reports a refusal by throwing, so getting past it means the row is
        // accepted.
        Z5CertificateStandard().validateData(m_rows.at(index));
        return {};
    } catch (const std::exception &error) {
        return errorMessage(error);
    }
}

QStringList BatchUploadProvider::encodings() const
{
    QStringList names;
    for (const CsvEncoding encoding :
        { CsvEncoding::Utf8, CsvEncoding::Windows1254, CsvEncoding::Windows1256, CsvEncoding::Iso8859_9 })
        names.append(csvEncodingName(encoding));
    return names;
}

// Keeps m_path, so rereadFile() still works after a failed read, and leaves m_readGeneration
// alone, since read() calls this while handling the current answer.
void BatchUploadProvider::clear()
{
    m_rows.clear();
    m_rowNumbers.clear();
    m_writtenDates.clear();
    m_readSkips.clear();
    m_runSkips.clear();
    m_reading = {};
    emit certificatesChanged();
    emit skippedRowsChanged();
}

// Both signals come after every field is replaced, because listeners read several of these lists
// by the same index.
void BatchUploadProvider::setContent(const CertificateCsvContent &content)
{
    m_rows = content.certificates;
    m_rowNumbers = content.rowNumbers;
    m_writtenDates = content.writtenDates;
    m_readSkips.clear();
    for (const CsvRowProblem &problem : content.skippedRows)
        m_readSkips.append(
            { problem.row, kindName(problem.kind), problem.column, problem.value, problem.text() });
    // Duplicates and refusals refer to the rows just replaced.
    m_runSkips.clear();
    m_reading = BatchReading { csvEncodingName(content.encoding), content.byteOrderMark,
        separatorName(content.separator),
        content.dateOrder.order == DayMonthOrder::DayFirst ? QStringLiteral("day-first")
                                                           : QStringLiteral("month-first"),
        sourceName(content.dateOrder.source), content.ignoredColumns };
    emit certificatesChanged();
    emit skippedRowsChanged();
}

void BatchUploadProvider::createTemplate(const QString &targetFile)
{
    // The path is converted before the worker starts, and the lambda does not capture this. An
    // empty target leaves the choice of place to the CSV service, whose returned path is what
    // templateFinished reports.
    QtConcurrent::run([target = localPath(targetFile)] {
        TemplateOutcome outcome;
        try {
            const CSVService csv;
            outcome.path
                = target.isEmpty() ? csv.createCertificateTemplate() : csv.createCertificateTemplate(target);
        } catch (const std::exception &error) {
            outcome.error = errorText(error);
        }
        return outcome;
    }).then(this, [this](const TemplateOutcome &outcome) {
        emit templateFinished(outcome.error.isEmpty(), outcome.path, outcome.error);
    });
}

void BatchUploadProvider::clearCertificates()
{
    // Makes a read still under way stale, so its rows cannot reappear after the clearing; no
    // readFinished follows for it.
    ++m_readGeneration;
    clear();
}

void BatchUploadProvider::readFile(const QString &fileUrlOrPath)
{
    const QString path = localPath(fileUrlOrPath);
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
        // Also drops a read still running, so its answer cannot follow this refusal. The rows
        // shown and m_path stay as they were.
        ++m_readGeneration;
        emit readFinished(
            false, 0, errorText(VexoError(QStringLiteral("Selected file is not a CSV file"))), {}, {});
        return;
    }
    // Remembered before the outcome is known, so a file that failed in one encoding can be read
    // again in another.
    m_path = path;
    emit fileSelected(QFileInfo(path).fileName());
    read(path, {});
}

void BatchUploadProvider::rereadFile(const QString &encoding, const QString &dateOrder)
{
    if (m_path.isEmpty())
        return;
    CsvReadOptions options;
    options.encoding = csvEncodingFromName(encoding);
    // Any other text, "" included, leaves the option at its default.
    if (dateOrder == QLatin1String("day-first"))
        options.dateOrder = DayMonthOrder::DayFirst;
    else if (dateOrder == QLatin1String("month-first"))
        options.dateOrder = DayMonthOrder::MonthFirst;
    read(m_path, options);
}

void BatchUploadProvider::read(const QString &path, const CsvReadOptions &given)
{
    // Each read takes its own number: if one file starts as 5 and the next as 6, the answer of 5
    // is dropped however late it arrives. The counter needs no lock, because the comparison runs
    // in the continuation on this object's thread.
    const quint64 generation = ++m_readGeneration;
    CsvReadOptions options = given;
    // Taken when the read starts, so a later language change affects only the next read.
    options.languageOrder = TypedDateReader::orderOfLanguage(m_languageCode);
    QtConcurrent::run([path, options] {
        ReadOutcome outcome;
        try {
            outcome.content = CSVService().parseCertificateCSV(path, options);
        } catch (const CsvFileError &error) {
            // This handler has to stand before the general one, which would lose the kind and the
            // detail.
            outcome.error = errorText(error);
            outcome.errorKind = kindName(error.kind());
            outcome.detail = error.detail();
        } catch (const std::exception &error) {
            outcome.error = errorText(error);
        }
        return outcome;
    }).then(this, [this, generation](const ReadOutcome &outcome) {
        if (generation != m_readGeneration)
            return;
        if (!outcome.error.isEmpty()) {
            // A failed read also removes the rows of the file before it, so they cannot be created
            // by mistake under the new file's name.
            clear();
            // Text that is not in the encoding tried: the user picks another one.
            if (outcome.errorKind == QLatin1String("NotText")) {
                m_reading = {};
                // For this kind the detail is the encoding that was tried. It is the only field
                // set, and dateOrderSource keeps its default "none".
                m_reading.encoding = outcome.detail;
                // clear() has already announced an empty reading, so the encoding needs a signal
                // of its own.
                emit certificatesChanged();
            }
            emit readFinished(false, 0, outcome.error, outcome.errorKind, outcome.detail);
            return;
        }
        setContent(outcome.content);
        emit readFinished(true, int(m_rows.size()), {}, {}, {});
    });
}

void BatchUploadProvider::createCertificates(const QStringList &commonTags)
{
    if (!m_contentProvider) {
        emit creationFinished(false, 0, 0, 0, 0, errorText(VexoError(QStringLiteral("No content provider"))));
        return;
    }
    // Results of the previous run would otherwise add up with those of this one.
    if (!m_runSkips.isEmpty()) {
        m_runSkips.clear();
        emit skippedRowsChanged();
    }
    // The run's results are indexes into the rows handed over now. Another read may replace
    // m_rowNumbers before the run ends, so the continuation works with this copy.
    const QList<qsizetype> rowNumbers = m_rowNumbers;
    m_contentProvider->createCertificatesInBatch(m_rows, commonTags)
        .then(this,
            [this, rowNumbers](const BatchCreationResult &result) {
                // Without a row number for the index, index + 2 stands in, which counts from 1 and
                // leaves a line for the header: index 0 is row 2, index 3 is row 5.
                for (const qsizetype index : result.duplicates)
                    m_runSkips.append(
                        { rowNumbers.value(index, index + 2), QStringLiteral("Duplicate"), {}, {}, {} });
                for (const RefusedRow &refused : result.refused)
                    m_runSkips.append({ rowNumbers.value(refused.index, refused.index + 2),
                        QStringLiteral("Refused"), {}, {}, refused.error });
                if (!m_runSkips.isEmpty())
                    emit skippedRowsChanged();
                // The row the run stopped at; an empty run stops at none.
                const qint64 stoppedAt = result.failed() && result.processed < rowNumbers.size()
                    ? rowNumbers.at(result.processed)
                    : 0;
                // The number of rows processed serves as the index of the row the run stopped at:
                // after 5 rows it is the sixth entry, rowNumbers.at(5). A failure with all rows
                // processed has no such entry and reports 0.
                emit creationFinished(!result.failed(), result.processed, result.duplicates.size(),
                    result.refused.size(), stoppedAt,
                    result.failed() ? bareCreationError(result.error) : QString());
            })
        .onFailed(this, [this](const std::exception &error) {
            // Reached when the future itself carries an exception, as opposed to a failure
            // described in the result; no counts are known then, so all are 0.
            emit creationFinished(false, 0, 0, 0, 0, errorText(error));
        });
}

} // namespace vexo
