#pragma once

#include "batch_reading.h"
#include "csv/csv_service.h"
#include "utils/json.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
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
    Q_PROPERTY(vexo::ContentProvider *contentProvider READ contentProvider WRITE setContentProvider NOTIFY
            contentProviderChanged)
    // The window's language: dates no row and no file settles are read in its order.
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY languageCodeChanged)
    // The rows read, one map of certificate data each (values as read, date as it will be stored).
    Q_PROPERTY(QVariantList certificates READ certificates NOTIFY certificatesChanged)
    // In step with certificates: the spreadsheet row number and the date cell as the sheet said it.
    Q_PROPERTY(QVariantList rowNumbers READ rowNumbers NOTIFY certificatesChanged)
    Q_PROPERTY(QStringList writtenDates READ writtenDates NOTIFY certificatesChanged)
    // Rows left out, in file order: {row, kind, column, value, reason, duplicate, refused,
    // ordered (the value is a date read in the column's day/month order)}. kind
    // is the reader's ("ValueCount", "MissingValue", "ShortYear", "NotADate", "NotInCalendar",
    // "SampleRow"), "Duplicate" or "Refused" (reason: the standard's words).
    Q_PROPERTY(QVariantList skippedRows READ skippedRows NOTIFY skippedRowsChanged)
    // How the file was read: {encoding, byteOrderMark, separator ("comma", "semicolon", "tab"),
    // dateOrder ("day-first", "month-first"), dateOrderSource ("none", "rows", "file",
    // "language", "unsettled", "chosen"), ignoredColumns}; empty before a file was read; only
    // {encoding, dateOrderSource: "none"} when the file is no text in the encoding tried.
    Q_PROPERTY(vexo::BatchReading reading READ reading NOTIFY certificatesChanged)

public:
    explicit BatchUploadProvider(QObject *parent = nullptr);

    ContentProvider *contentProvider() const { return m_contentProvider; }
    void setContentProvider(ContentProvider *provider);
    QString languageCode() const { return m_languageCode; }
    void setLanguageCode(const QString &code);
    QVariantList certificates() const;
    QVariantList rowNumbers() const;
    QStringList writtenDates() const { return m_writtenDates; }
    QVariantList skippedRows() const;
    BatchReading reading() const { return m_reading; }
    // Why the row at index would be refused when it is created (the standard's words), or "".
    Q_INVOKABLE QString rowProblem(int index) const;
    // The encodings a file can be read in, for the user to correct the detected one.
    Q_INVOKABLE QStringList encodings() const;

    // Writes the template to targetFile (a file URL or path), or as certificate_template.csv into
    // a temporary directory without one; templateFinished tells where, or why not.
    Q_INVOKABLE void createTemplate(const QString &targetFile = {});
    // Forgets the rows read and the rows skipped.
    Q_INVOKABLE void clearCertificates();
    // Reads a file picked by the user (a file URL or a path), its encoding and date order
    // decided from the file. A name that does not end in .csv, in any letter case, is refused
    // before anything is read. Otherwise fileSelected(fileName) comes first; readFinished gives
    // the number of rows read, or why none were (errorKind: "Unreadable", "Empty",
    // "MissingColumn", "UnclosedQuote", "NotText", or "" for another error; detail: the
    // column, line or encoding).
    Q_INVOKABLE void readFile(const QString &fileUrlOrPath);
    // Reads the same file again in the encoding and date order the user chose ("" keeps the
    // decided one).
    Q_INVOKABLE void rereadFile(const QString &encoding, const QString &dateOrder);
    // Creates one certificate per row read, common tags added, skipping duplicates of the
    // collection as it is when the run starts. A row the standard refuses is listed and the run
    // goes on. progress(processed, total) after each row, then creationFinished, ok unless the
    // store failed; stoppedAtRow is the file row the run stopped at, 0 when it stopped at none.
    Q_INVOKABLE void createCertificates(const QStringList &commonTags);

signals:
    void contentProviderChanged();
    void languageCodeChanged();
    void certificatesChanged();
    void skippedRowsChanged();
    void templateFinished(bool ok, const QString &path, const QString &error);
    void fileSelected(const QString &fileName);
    void readFinished(
        bool ok, int count, const QString &error, const QString &errorKind, const QString &detail);
    void progress(qint64 processed, qint64 total);
    void creationFinished(
        bool ok, qint64 processed, qint64 skipped, qint64 refused, qint64 stoppedAtRow, const QString &error);

private:
    struct SkippedRow {
        qsizetype row;
        QString kind;
        QString column;
        QString value;
        QString reason;
    };
    void read(const QString &path, const CsvReadOptions &options);
    void setContent(const CertificateCsvContent &content);
    void clear();

    QPointer<ContentProvider> m_contentProvider;
    QString m_languageCode = QStringLiteral("en");
    QString m_path;
    QList<Json> m_rows;
    QList<qsizetype> m_rowNumbers; // the file row of each entry of m_rows
    QStringList m_writtenDates;
    QList<SkippedRow> m_readSkips;
    QList<SkippedRow> m_runSkips; // duplicates and refused rows of the latest run
    BatchReading m_reading;
    quint64 m_readGeneration = 0; // a newer pick makes the answer of an older read stale
};

} // namespace vexo
