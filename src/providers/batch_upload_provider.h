#pragma once

#include "csv/csv_service.h"
#include "utils/json.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace vexo {

class ContentProvider;

// The work behind the batch upload screen: writes the CSV template, reads a filled-in file and
// creates its certificates through the content provider. File work runs on a worker thread and
// creation on the store's thread, so the window stays responsive; each step answers with a
// signal. Error texts are the error's text, "Exception: {message}".
class BatchUploadProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("content_provider.h")
    Q_MOC_INCLUDE("content_provider.h")
    Q_PROPERTY(vexo::ContentProvider *contentProvider READ contentProvider WRITE setContentProvider NOTIFY
                   contentProviderChanged)
    // The rows read, one map of certificate data each (values as read).
    Q_PROPERTY(QVariantList certificates READ certificates NOTIFY certificatesChanged)
    // Rows left out, in file order: {row, reason, duplicate}. The reader's skips come with the file;
    // the duplicates of the latest run follow them (reason "" for those).
    Q_PROPERTY(QVariantList skippedRows READ skippedRows NOTIFY skippedRowsChanged)
    // Rows kept although the calendar does not have their date: {row, written, stored}.
    Q_PROPERTY(QVariantList dateWarnings READ dateWarnings NOTIFY certificatesChanged)

public:
    explicit BatchUploadProvider(QObject *parent = nullptr);

    ContentProvider *contentProvider() const { return m_contentProvider; }
    void setContentProvider(ContentProvider *provider);
    QVariantList certificates() const;
    QVariantList skippedRows() const;
    QVariantList dateWarnings() const;
    // Why the row at index would be refused when it is created (the standard's words), or "".
    Q_INVOKABLE QString rowProblem(int index) const;

    // Writes the template to targetFile (a file URL or path), or as certificate_template.csv into
    // a temporary directory without one; templateFinished tells where, or why not.
    Q_INVOKABLE void createTemplate(const QString &targetFile = {});
    // Forgets the rows read and the rows skipped.
    Q_INVOKABLE void clearCertificates();
    // Reads a file picked by the user (a file URL or a path). A name that does not end in .csv,
    // in any letter case, is refused before anything is read. Otherwise fileSelected(fileName)
    // comes first; readFinished gives the number of rows read, or why none were.
    Q_INVOKABLE void readFile(const QString &fileUrlOrPath);
    // Creates one certificate per row read, common tags added, skipping duplicates of the
    // collection as it is when the run starts. progress(processed, total) after each row, then
    // creationFinished, ok when every row was handled; stoppedAtRow is the file row the run
    // stopped at, 0 when it stopped at none.
    Q_INVOKABLE void createCertificates(const QStringList &commonTags);

signals:
    void contentProviderChanged();
    void certificatesChanged();
    void skippedRowsChanged();
    void templateFinished(bool ok, const QString &path, const QString &error);
    void fileSelected(const QString &fileName);
    void readFinished(bool ok, int count, const QString &error);
    void progress(qint64 processed, qint64 total);
    void creationFinished(bool ok, qint64 processed, qint64 skipped, qint64 stoppedAtRow, const QString &error);

private:
    struct SkippedRow {
        qsizetype row;
        QString reason;
        bool duplicate;
    };
    void setRows(QList<Json> rows, QList<qsizetype> rowNumbers, QList<SkippedRow> skipped,
                 QList<CsvDateWarning> dateWarnings = {});

    QPointer<ContentProvider> m_contentProvider;
    QList<Json> m_rows;
    QList<qsizetype> m_rowNumbers; // the file row of each entry of m_rows
    QList<SkippedRow> m_readSkips;
    QList<CsvDateWarning> m_dateWarnings;
    QList<SkippedRow> m_duplicates;
    quint64 m_readGeneration = 0; // a newer pick makes the answer of an older read stale
};

} // namespace vexo
