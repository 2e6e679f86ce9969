#include "batch_upload_provider.h"

#include "content_provider.h"
#include "local_path.h"
#include "csv/batch_certificate_creator.h"
#include "csv/csv_service.h"
#include "standards/z5_certificate_standard.h"
#include "utils/errors.h"
#include "variant_json.h"

#include <QFileInfo>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace vexo {

namespace {

// What a read on the worker thread hands back; errors travel as text, not as exceptions.
struct ReadOutcome {
    CertificateCsvContent content;
    QString error;
};

struct TemplateOutcome {
    QString path;
    QString error;
};

// The creator reports "Failed to create certificates: {error}"; the screen words that message
// in the user's language, so it wants the error alone.
QString bareCreationError(const QString &message)
{
    static const QString prefix = QStringLiteral("Failed to create certificates: ");
    return message.startsWith(prefix) ? message.mid(prefix.size()) : message;
}

} // namespace

BatchUploadProvider::BatchUploadProvider(QObject *parent) : QObject(parent) {}

void BatchUploadProvider::setContentProvider(ContentProvider *provider)
{
    if (provider == m_contentProvider)
        return;
    if (m_contentProvider)
        disconnect(m_contentProvider, nullptr, this, nullptr);
    m_contentProvider = provider;
    if (provider)
        connect(provider, &ContentProvider::batchProgress, this, &BatchUploadProvider::progress);
    emit contentProviderChanged();
}

QVariantList BatchUploadProvider::certificates() const
{
    QVariantList list;
    list.reserve(m_rows.size());
    for (const Json &row : m_rows)
        list.append(variantFromJson(row));
    return list;
}

QVariantList BatchUploadProvider::skippedRows() const
{
    QVariantList list;
    for (const QList<SkippedRow> *part : {&m_readSkips, &m_duplicates}) {
        for (const SkippedRow &skipped : *part) {
            list.append(QVariantMap{{QStringLiteral("row"), skipped.row},
                                    {QStringLiteral("reason"), skipped.reason},
                                    {QStringLiteral("duplicate"), skipped.duplicate}});
        }
    }
    return list;
}

QVariantList BatchUploadProvider::dateWarnings() const
{
    QVariantList list;
    for (const CsvDateWarning &warning : m_dateWarnings)
        list.append(QVariantMap{{QStringLiteral("row"), warning.row},
                                {QStringLiteral("written"), warning.written},
                                {QStringLiteral("stored"), warning.stored}});
    return list;
}

QString BatchUploadProvider::rowProblem(int index) const
{
    if (index < 0 || index >= m_rows.size())
        return {};
    try {
        Z5CertificateStandard().validateData(m_rows.at(index));
        return {};
    } catch (const std::exception &error) {
        return errorMessage(error);
    }
}

void BatchUploadProvider::setRows(QList<Json> rows, QList<qsizetype> rowNumbers, QList<SkippedRow> skipped,
                                  QList<CsvDateWarning> dateWarnings)
{
    m_rows = std::move(rows);
    m_rowNumbers = std::move(rowNumbers);
    m_readSkips = std::move(skipped);
    m_dateWarnings = std::move(dateWarnings);
    m_duplicates.clear();
    emit certificatesChanged();
    emit skippedRowsChanged();
}

void BatchUploadProvider::createTemplate(const QString &targetFile)
{
    QtConcurrent::run([target = localPath(targetFile)] {
        TemplateOutcome outcome;
        try {
            const CSVService csv;
            outcome.path = target.isEmpty() ? csv.createCertificateTemplate() : csv.createCertificateTemplate(target);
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
    ++m_readGeneration;
    setRows({}, {}, {});
}

void BatchUploadProvider::readFile(const QString &fileUrlOrPath)
{
    const quint64 generation = ++m_readGeneration;
    const QString path = localPath(fileUrlOrPath);
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
        emit readFinished(false, 0, errorText(VexoError(QStringLiteral("Selected file is not a CSV file"))));
        return;
    }
    emit fileSelected(QFileInfo(path).fileName());

    QtConcurrent::run([path] {
        ReadOutcome outcome;
        try {
            outcome.content = CSVService().parseCertificateCSV(path);
        } catch (const std::exception &error) {
            outcome.error = errorText(error);
        }
        return outcome;
    }).then(this, [this, generation](const ReadOutcome &outcome) {
        if (generation != m_readGeneration)
            return;
        if (!outcome.error.isEmpty()) {
            setRows({}, {}, {});
            emit readFinished(false, 0, outcome.error);
            return;
        }
        QList<SkippedRow> skipped;
        for (const CsvRowWarning &warning : outcome.content.skippedRows)
            skipped.append({warning.row, warning.reason, false});
        setRows(outcome.content.certificates, outcome.content.rowNumbers, std::move(skipped),
                outcome.content.dateWarnings);
        emit readFinished(true, int(m_rows.size()), {});
    });
}

void BatchUploadProvider::createCertificates(const QStringList &commonTags)
{
    if (!m_contentProvider) {
        emit creationFinished(false, 0, 0, 0, errorText(VexoError(QStringLiteral("No content provider"))));
        return;
    }
    if (!m_duplicates.isEmpty()) {
        m_duplicates.clear();
        emit skippedRowsChanged();
    }
    const QList<qsizetype> rowNumbers = m_rowNumbers;
    m_contentProvider->createCertificatesInBatch(m_rows, commonTags)
        .then(this,
              [this, rowNumbers](const BatchCreationResult &result) {
                  for (qsizetype index : result.duplicates)
                      m_duplicates.append({rowNumbers.value(index, index + 1), QString(), true});
                  if (!result.duplicates.isEmpty())
                      emit skippedRowsChanged();
                  // The row the run stopped at; an empty run stops at none.
                  const qint64 stoppedAt = result.failed() && result.processed < rowNumbers.size()
                      ? rowNumbers.at(result.processed) : 0;
                  emit creationFinished(!result.failed(), result.processed, result.duplicates.size(), stoppedAt,
                                        result.failed() ? bareCreationError(result.error) : QString());
              })
        .onFailed(this, [this](const std::exception &error) { emit creationFinished(false, 0, 0, 0, errorText(error)); });
}

} // namespace vexo
