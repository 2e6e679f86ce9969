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
    qsizetype processed
        = 0; // rows handled, created, skipped or refused; at a failure, the failing row's index
    QList<qsizetype> duplicates; // indexes of the rows skipped as duplicates, in order
    QList<RefusedRow> refused; // rows the standard refused, in order; the run goes on after them
    QString error; // set when the store failed and the run stopped; certificates created before stay

    bool failed() const { return !error.isEmpty(); }
    qsizetype created() const { return processed - duplicates.size() - refused.size(); }
    // The closing message: the error when the run failed, a success text only when something
    // was created.
    QString message() const;
};

// Creates one certificate per row of certificate data, one row after the other, skipping
// every row whose certificate hash equals that of a certificate in the store when the run
// starts. Rows created during the run are not looked at, so two equal rows both go in. A row the
// standard refuses is listed and the run goes on; only a failing store stops it.
class BatchCertificateCreator {
public:
    using Progress = std::function<void(qsizetype processed, qsizetype total)>;

    explicit BatchCertificateCreator(ContentService &store)
        : m_store(store)
    {
    }

    // commonTags are added to every row's own tags. progress is called after each row.
    // Never throws: a failure ends the run and is reported in the result.
    BatchCreationResult processCertificates(
        const QList<Json> &rows, const QStringList &commonTags, const Progress &progress = {});

private:
    // The certificate hash of data without its tags, validated under "Z5-CERT-HASH"; throws
    // VexoError when the data is not acceptable.
    QString hashOf(Json data) const;

    ContentService &m_store;
};

} // namespace vexo
