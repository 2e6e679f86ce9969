#include "csv/batch_certificate_creator.h"

#include "models/content_tags.h"
#include "standards/z5_certificate_standard.h"
#include "store/content_service.h"
#include "utils/errors.h"
#include "utils/text.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

namespace vexo {

namespace {

// The first group is one row, so that a window shows progress at once; each next one is twice
// as large, up to a size at which the flush is a small part of a group's cost.
constexpr qsizetype firstGroupSize = 1;
constexpr qsizetype largestGroupSize = 4096;

QString textOf(const Json &row, const char *key)
{
    const auto it = row.find(key);
    return it == row.end() || it->is_null() ? QString() : QString::fromStdString(textForm(*it));
}

QString failureText(const std::exception &error)
{
    return QStringLiteral("Failed to create certificates: %1").arg(errorText(error));
}

// The rows of a group, waiting for the group to be stored before they are told.
struct PendingRow {
    BatchCertificateCreator::Outcome outcome;
    QString error;
};

} // namespace

QString BatchCreationResult::message() const
{
    if (failed())
        return error;
    QString text = created() == 0 ? QStringLiteral("No certificate was created")
                                  : QStringLiteral("Successfully created %1 certificate(s)").arg(created());
    if (duplicateCount > 0)
        text += QStringLiteral(", skipped %1 duplicate(s)").arg(duplicateCount);
    if (refusedCount > 0)
        text += QStringLiteral(", refused %1 row(s)").arg(refusedCount);
    return text;
}

QString BatchCertificateCreator::hashOf(Json data) const
{
    const ContentStandard *standard = m_store.certificateStandard();
    if (!standard)
        throw VexoError(QStringLiteral("Unknown standard: %1").arg(Z5CertificateStandard::standardName));
    data.erase("tags");
    return standard->computeHash(standard->validateData(data));
}

BatchCreationResult BatchCertificateCreator::processCertificates(
    const QList<Json> &rows, const QStringList &commonTags, const Progress &progress)
{
    if (rows.isEmpty()) {
        BatchCreationResult result;
        result.error = QStringLiteral("No certificates to process");
        return result;
    }
    qsizetype read = 0;
    QList<qsizetype> duplicates;
    QList<RefusedRow> refused;
    BatchCreationResult result = processStream(
        [&](Json &row) {
            if (read == rows.size())
                return false;
            row = rows.at(read++);
            return true;
        },
        rows.size(), commonTags,
        [&](qsizetype index, Outcome outcome, const QString &error) {
            if (outcome == Outcome::Duplicate)
                duplicates.append(index);
            else if (outcome == Outcome::Refused)
                refused.append({ index, error });
        },
        progress);
    result.duplicates = std::move(duplicates);
    result.refused = std::move(refused);
    return result;
}

BatchCreationResult BatchCertificateCreator::processStream(const NextRow &next, qsizetype total,
    const QStringList &commonTags, const RowSettled &settled, const Progress &progress)
{
    BatchCreationResult result;
    result.total = total;

    // Held for the whole run, so that no other program adds a certificate between a row's
    // duplicate check and its creation.
    std::optional<StoreLockHold> lock;
    // A row is a duplicate of what was stored when the run began: the store's hashes as they
    // were then name the few certificates that may hold its hash, and those created by this run
    // are not among them.
    std::optional<ContentHashIndex::Snapshot> storedBefore;
    try {
        lock.emplace(m_store.lockStore());
        storedBefore.emplace(m_store.hashSnapshot());
    } catch (const std::exception &error) {
        result.error = failureText(error);
        return result;
    }
    const auto isStoredBefore
        = [&](const QString &hash) { return !m_store.loadContentsWithHash(hash, *storedBefore).isEmpty(); };

    std::vector<PendingRow> pending;
    QList<PortableContent> group;
    qsizetype groupSize = firstGroupSize;
    // Stores the group and tells its rows; false when the store failed.
    const auto commit = [&] {
        try {
            m_store.saveContentGroup(group, m_cache);
        } catch (const std::exception &error) {
            result.error = failureText(error);
            return false;
        }
        for (const PendingRow &row : pending) {
            if (row.outcome == Outcome::Duplicate)
                ++result.duplicateCount;
            else if (row.outcome == Outcome::Refused)
                ++result.refusedCount;
            if (settled)
                settled(result.processed, row.outcome, row.error);
            ++result.processed;
        }
        pending.clear();
        group.clear();
        groupSize = std::min(largestGroupSize, groupSize * 2);
        if (progress)
            progress(result.processed, result.total);
        return true;
    };

    try {
        for (Json row; next(row);) {
            QString hash;
            try {
                if (!commonTags.isEmpty()) {
                    QStringList tags = readTags(row.value("tags", Json())) + commonTags;
                    tags.removeDuplicates();
                    row["tags"] = tagTextJson(tags);
                }
                hash = hashOf(row);
            } catch (const std::exception &error) {
                pending.push_back({ Outcome::Refused, errorMessage(error) });
            }
            if (!hash.isEmpty()) {
                try {
                    if (isStoredBefore(hash)) {
                        pending.push_back({ Outcome::Duplicate, {} });
                    } else {
                        const QString name
                            = textOf(row, "recipient") + QStringLiteral(" - ") + textOf(row, "date");
                        group.append(m_store.buildContent(
                            name, textOf(row, "description"), {}, Z5CertificateStandard::standardName, row));
                        pending.push_back({ Outcome::Created, {} });
                    }
                } catch (const std::exception &error) {
                    // The rows before this one are whole: they go in, then the run stops here.
                    if (commit())
                        result.error = failureText(error);
                    return result;
                }
            }
            if (qsizetype(pending.size()) >= groupSize && !commit())
                return result;
        }
    } catch (const std::exception &error) {
        // The rows could not be read on: those read so far go in, and the run stops.
        if (commit())
            result.error = failureText(error);
        return result;
    }
    if (!pending.empty())
        commit();
    return result;
}

} // namespace vexo
