#include "csv/batch_certificate_creator.h"

#include "models/content_tags.h"
#include "standards/z5_certificate_standard.h"
#include "store/content_service.h"
#include "utils/errors.h"
#include "utils/text.h"

#include <QHash>
#include <QSet>

#include <exception>
#include <optional>

namespace vexo {

namespace {

QString textOf(const Json &row, const char *key)
{
    const auto it = row.find(key);
    return it == row.end() || it->is_null() ? QString() : QString::fromStdString(textForm(*it));
}

} // namespace

QString BatchCreationResult::message() const
{
    if (failed())
        return error;
    QString text = created() == 0 ? QStringLiteral("No certificate was created")
                                  : QStringLiteral("Successfully created %1 certificate(s)").arg(created());
    if (!duplicates.isEmpty())
        text += QStringLiteral(", skipped %1 duplicate(s)").arg(duplicates.size());
    if (!refused.isEmpty())
        text += QStringLiteral(", refused %1 row(s)").arg(refused.size());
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
    BatchCreationResult result;
    result.total = rows.size();
    if (rows.isEmpty()) {
        result.error = QStringLiteral("No certificates to process");
        return result;
    }

    // Held for the whole run, so that no other program adds a certificate between a row's
    // duplicate check and its creation.
    std::optional<StoreLockHold> lock;
    try {
        lock.emplace(m_store.lockStore());
    } catch (const std::exception &error) {
        result.error = QStringLiteral("Failed to create certificates: %1").arg(errorText(error));
        return result;
    }

    // A row is a duplicate of what was stored when the run began: the store's hash index names
    // the few certificates that may hold its hash, and those created by this run do not count.
    // The lock keeps the answer for a hash valid for the whole run.
    QSet<QString> createdIds;
    QHash<QString, bool> storedBefore;
    const auto isStoredBefore = [&](const QString &hash) {
        if (const auto known = storedBefore.constFind(hash); known != storedBefore.constEnd())
            return *known;
        bool found = false;
        for (const StoredContent &stored : m_store.loadContentsWithHash(hash))
            found = found || !createdIds.contains(stored.content.id());
        storedBefore.insert(hash, found);
        return found;
    };

    for (const Json &source : rows) {
        QString hash;
        Json row = source;
        try {
            if (!commonTags.isEmpty()) {
                QStringList tags = readTags(row.value("tags", Json())) + commonTags;
                tags.removeDuplicates();
                row["tags"] = tagTextJson(tags);
            }
            hash = hashOf(row);
        } catch (const std::exception &error) {
            result.refused.append({ result.processed, errorMessage(error) });
        }
        if (!hash.isEmpty()) {
            try {
                if (isStoredBefore(hash)) {
                    result.duplicates.append(result.processed);
                } else {
                    const QString name
                        = textOf(row, "recipient") + QStringLiteral(" - ") + textOf(row, "date");
                    createdIds.insert(m_store
                                          .createContent(name, textOf(row, "description"), {},
                                              Z5CertificateStandard::standardName, row)
                                          .id());
                }
            } catch (const std::exception &error) {
                result.error = QStringLiteral("Failed to create certificates: %1").arg(errorText(error));
                return result;
            }
        }
        ++result.processed;
        if (progress)
            progress(result.processed, result.total);
    }
    return result;
}

} // namespace vexo
