#pragma once

#include "utils/json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vexo {

class ContentService;

// A row the standard refused when the run came to it (an unknown type, say).
struct RefusedRow {
    qsizetype index = 0;
    QString error; // the bare message
};

struct BatchCreationResult {
    qsizetype total = 0;
    // Rows handled, created, skipped or refused; at a failure, the index of the first row of the
    // group that failed: every row before it is settled, none from it on.
    qsizetype processed = 0;
    qsizetype duplicateCount = 0;
    qsizetype refusedCount = 0;
    // The rows themselves, in order, kept only by a run over a list (a stream hands them on).
    QList<qsizetype> duplicates; // indexes of the rows skipped as duplicates
    QList<RefusedRow> refused; // rows the standard refused; the run goes on after them
    QString error; // set when the store failed and the run stopped; certificates created before stay

    bool failed() const { return !error.isEmpty(); }
    qsizetype created() const { return processed - duplicateCount - refusedCount; }
    // The closing message: the error when the run failed, a success text only when something
    // was created.
    QString message() const;
};

// Creates one certificate per row of certificate data, in order, skipping every row whose
// certificate hash equals that of a certificate in the store when the run starts. Rows created
// during the run are not looked at, so two equal rows both go in. A row the standard refuses is
// listed and the run goes on; only a failing store stops it.
//
// The certificates are stored in groups, each with one flush (ContentService::saveContentGroup);
// a row counts as processed, and its outcome is told, only once its group is stored. A failure
// or a crash loses at most the group under way, which was never told. Memory holds one group.
class BatchCertificateCreator {
public:
    using Progress = std::function<void(qsizetype processed, qsizetype total)>;
    // Gives the next row; false when there is none.
    using NextRow = std::function<bool(Json &row)>;
    enum class Outcome { Created, Duplicate, Refused };
    // Called in row order once a row's group is stored; error is the refusal's bare message.
    using RowSettled = std::function<void(qsizetype index, Outcome outcome, const QString &error)>;

    explicit BatchCertificateCreator(ContentService &store)
        : m_store(store)
    {
    }

    // Whether created certificates go into the store's cache (a window shows them; a command
    // that ends with the run need not hold them). On by default.
    void setCaching(bool cache) { m_cache = cache; }

    // commonTags are added to every row's own tags. progress is called after each group.
    // Never throws: a failure ends the run and is reported in the result.
    BatchCreationResult processCertificates(
        const QList<Json> &rows, const QStringList &commonTags, const Progress &progress = {});
    // The same over rows read one at a time; total is only passed on to progress.
    BatchCreationResult processStream(const NextRow &next, qsizetype total, const QStringList &commonTags,
        const RowSettled &settled, const Progress &progress = {});

private:
    // The certificate hash of data without its tags, validated under "Z5-CERT-HASH"; throws
    // VexoError when the data is not acceptable.
    QString hashOf(Json data) const;

    ContentService &m_store;
    bool m_cache = true;
};

} // namespace vexo
