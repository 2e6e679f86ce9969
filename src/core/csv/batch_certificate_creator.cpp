#include "csv/batch_certificate_creator.h"

#include "models/content_tags.h"
#include "store/content_service.h"
#include "standards/z5_certificate_standard.h"
#include "utils/errors.h"
#include "utils/text.h"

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
    if (duplicates.isEmpty())
        return QStringLiteral("Successfully created %1 certificate(s)").arg(processed);
    return QStringLiteral("Successfully created %1 certificate(s), skipped %2 duplicate(s)")
        .arg(created())
        .arg(duplicates.size());
}

QString BatchCertificateCreator::hashOf(Json data) const
{
    const ContentStandard *standard = m_store.certificateStandard();
    if (!standard)
        throw VexoError(QStringLiteral("Unknown standard: %1").arg(Z5CertificateStandard::standardName));
    data.erase("tags");
    return standard->computeHash(standard->validateData(data));
}

BatchCreationResult BatchCertificateCreator::processCertificates(const QList<Json> &rows, const QStringList &commonTags,
                                                                 const Progress &progress)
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

    // Compared row by row, each row would hash the stored certificates in order, stop at the
    // first equal hash, and fail at the first one whose data does not validate. Hashing them
    // once, up to that first failure, gives the same outcome for every row.
    QSet<QString> existingHashes;
    std::exception_ptr existingFailure;
    for (const PortableContent &content : m_store.allContents()) {
        try {
            existingHashes.insert(hashOf(content.standardData()));
        } catch (const std::exception &) {
            existingFailure = std::current_exception();
            break;
        }
    }

    for (const Json &source : rows) {
        try {
            Json row = source;
            const QString name = textOf(row, "recipient") + QStringLiteral(" - ") + textOf(row, "date");
            const QString description = textOf(row, "description");
            if (!commonTags.isEmpty()) {
                QStringList tags = readTags(row.value("tags", Json())) + commonTags;
                tags.removeDuplicates();
                row["tags"] = tagTextJson(tags);
            }
            const QString hash = hashOf(row);
            if (existingHashes.contains(hash)) {
                result.duplicates.append(result.processed);
            } else {
                if (existingFailure)
                    std::rethrow_exception(existingFailure);
                m_store.createContent(name, description, {}, Z5CertificateStandard::standardName, row);
            }
        } catch (const std::exception &error) {
            result.error = QStringLiteral("Failed to create certificates: %1").arg(errorText(error));
            return result;
        }
        ++result.processed;
        if (progress)
            progress(result.processed, result.total);
    }
    return result;
}

} // namespace vexo
