/*
 * Keeps stored contents in a list in memory, with an index from id to list position, and owns the
 * registered standards. The methods here that touch the list or the index hold m_cacheMutex
 * throughout and return copies or a count, so no reference into the list escapes the lock. List
 * and index must agree after each change, since getContent() uses a found position as it is.
 */
#include "services/content_service.h"

#include "services/atomic_file.h"
#include "standards/z5_certificate_standard.h"
#include "utils/errors.h"
#include "utils/sha256.h"

#include <QDir>

namespace vexo {

ContentService::ContentService(QString documentsDir) : m_documentsDir(std::move(documentsDir))
{
    m_standards.emplace(Z5CertificateStandard::standardName, std::make_unique<Z5CertificateStandard>());
}

ContentService::~ContentService() = default;

void ContentService::initialize() { _loadContents(); }

QList<PortableContent> ContentService::getAllContents() const
{
    const std::lock_guard lock(m_cacheMutex);
    QList<PortableContent> contents;
    contents.reserve(m_contents.size());
    for (const StoredContent &entry : m_contents)
        contents.append(entry.content);
    return contents;
}

std::optional<StoredContent> ContentService::getContent(const QString &id) const
{
    const std::lock_guard lock(m_cacheMutex);
    const auto found = m_indexById.constFind(id);
    if (found == m_indexById.cend())
        return std::nullopt;
    return m_contents.at(*found);
}

qsizetype ContentService::_cachedCount() const
{
    const std::lock_guard lock(m_cacheMutex);
    return m_contents.size();
}

void ContentService::_cacheContent(StoredContent entry)
{
    const std::lock_guard lock(m_cacheMutex);
    const auto found = m_indexById.constFind(entry.content.id());
    // A known id is replaced where it stands, so no position changes.
    if (found != m_indexById.cend()) {
        m_contents[*found] = std::move(entry);
        return;
    }
    // The size before the append is the position the entry will get: 3 when three are cached. The
    // id must also be read before the entry is moved away.
    m_indexById.insert(entry.content.id(), m_contents.size());
    m_contents.append(std::move(entry));
}

void ContentService::_uncacheContent(const QString &id)
{
    const std::lock_guard lock(m_cacheMutex);
    const auto found = m_indexById.find(id);
    if (found == m_indexById.end())
        return;
    // Copied first, because erasing invalidates the iterator.
    const qsizetype position = *found;
    m_indexById.erase(found);
    m_contents.removeAt(position);
    // Later entries have moved down by one: removing position 1 of 4 leaves positions 1 and 2 to
    // be indexed again.
    for (qsizetype i = position; i < m_contents.size(); ++i)
        m_indexById[m_contents.at(i).content.id()] = i;
}

QString ContentService::computeHash(QByteArrayView bytes) { return Sha256::hex(bytes); }

const ContentStandard *ContentService::getStandard() const { return standard(Z5CertificateStandard::standardName); }

const ContentStandard *ContentService::standard(const QString &standardName) const
{
    const auto found = m_standards.find(standardName);
    // The map keeps ownership; the pointer is valid only while the service lives.
    return found == m_standards.end() ? nullptr : found->second.get();
}

QString ContentService::_getStorageDir() const
{
    if (m_documentsDir.isEmpty())
        throw VexoError(QStringLiteral("No documents directory is available"));
    // Absolute, so the cached file paths stay right whatever the working directory becomes.
    const QString root = QDir(m_documentsDir).absolutePath() + QStringLiteral("/pcontent");
    makeFolder(root);
    return root;
}

} // namespace vexo
