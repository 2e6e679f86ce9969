/*
 * Keeps the contents of a store in memory, in arrival order, and guards the store on disk with a
 * nestable lock. Entries sit in a deque, and a look-up by id maps each id to its position there,
 * reading the id back from the entry itself; m_cacheMutex covers both. Removing an entry leaves an
 * empty slot, a hole, so other positions stay valid and an entry can later return to its old
 * place.
 */
#include "store/content_service.h"

#include "standards/z5_certificate_standard.h"
#include "store/atomic_file.h"
#include "store/store_lock.h"
#include "utils/errors.h"
#include "utils/sha256.h"

#include <QDir>

namespace vexo {

// Touches no disk: an empty documents directory is accepted here and makes storageDir() throw when
// it is first needed.
ContentService::ContentService(QString documentsDir)
    : m_documentsDir(std::move(documentsDir))
    , m_lockPatience(StoreLock::defaultPatience)
{
    m_standards.emplace(Z5CertificateStandard::standardName, std::make_unique<Z5CertificateStandard>());
}

ContentService::~ContentService() = default;

void ContentService::initialize(const FolderReadHook &whenRead)
{
    loadContents(whenRead);
}

StoreLockHold::~StoreLockHold()
{
    if (m_store)
        m_store->unlockStore();
}

// Holds nest on one thread: the mutex stays locked as long as a hold lives, so only its owner can
// find the depth above 0. Two nested holds take the depth to 1 and 2, but the store lock is
// acquired once and released when the depth is back at 0.
StoreLockHold ContentService::lockStore() const
{
    std::unique_lock hold(m_lockMutex);
    if (m_lockDepth == 0) {
        if (!m_storeLock)
            m_storeLock = std::make_unique<StoreLock>(storageDir());
        // If this throws, the depth is still 0 and the mutex is unlocked on the way out, so a
        // later call can try again.
        m_storeLock->acquire(m_lockPatience);
    }
    ++m_lockDepth;
    hold.release(); // the mutex stays locked until the hold is given back
    return StoreLockHold(*this);
}

// Has to run on the thread that took the hold. The store lock is released before the mutex, so
// another thread never finds the depth at 0 with the lock still held.
void ContentService::unlockStore() const
{
    if (--m_lockDepth == 0)
        m_storeLock->release();
    m_lockMutex.unlock();
}

namespace {

// A hole equals a default-made content. Callers make that content once, outside their loop, and
// pass it in.
bool isHole(const StoredContent &entry, const PortableContent &hole)
{
    return entry.content.isCopyOf(hole);
}

// How the id look-up reads the id at an arrival position.
auto idsIn(const std::deque<StoredContent> &entries)
{
    // Refers to the deque itself, so it is to be used only while m_cacheMutex is held.
    return [&entries](qsizetype at) -> const PackedUuid & {
        return entries[static_cast<std::size_t>(at)].content.packedId();
    };
}

} // namespace

QList<PortableContent> ContentService::allContents() const
{
    const PortableContent hole;
    const std::lock_guard lock(m_cacheMutex);
    QList<PortableContent> contents;
    contents.reserve(m_arrivalById.size());
    for (const StoredContent &entry : m_contents) {
        if (!isHole(entry, hole))
            contents.append(entry.content);
    }
    return contents;
}

std::optional<StoredContent> ContentService::cachedContent(const QString &id) const
{
    const std::lock_guard lock(m_cacheMutex);
    const qsizetype found = m_arrivalById.find(PackedUuid(id), idsIn(m_contents));
    if (found < 0)
        return std::nullopt;
    // Returned as a copy, which stays valid after the mutex is released.
    return m_contents[static_cast<std::size_t>(found)];
}

qsizetype ContentService::cachedCount() const
{
    const std::lock_guard lock(m_cacheMutex);
    // The look-up's size, since the deque's own size counts holes too.
    return m_arrivalById.size();
}

// A known id is replaced where it stands, whatever position says. A new one goes into the given
// slot if that is still a hole, and otherwise to the end.
void ContentService::cacheContent(StoredContent entry, std::optional<quint64> position)
{
    const PortableContent hole;
    Q_ASSERT(!isHole(entry, hole));
    const std::lock_guard lock(m_cacheMutex);
    const qsizetype found = m_arrivalById.find(entry.content.packedId(), idsIn(m_contents));
    if (found >= 0) {
        m_contents[static_cast<std::size_t>(found)] = std::move(entry);
        return;
    }
    if (position && *position < m_contents.size() && isHole(m_contents[*position], hole)) {
        m_contents[*position] = std::move(entry);
        // The entry must be in its slot before this, because the look-up reads the id through the
        // position.
        m_arrivalById.insert(static_cast<qsizetype>(*position), idsIn(m_contents));
        return;
    }
    m_contents.push_back(std::move(entry));
    m_arrivalById.insert(static_cast<qsizetype>(m_contents.size()) - 1, idsIn(m_contents));
}

void ContentService::reserveCache(qsizetype count)
{
    const std::lock_guard lock(m_cacheMutex);
    m_arrivalById.reserve(count, idsIn(m_contents));
}

QStringList ContentService::cachedIds() const
{
    const PortableContent hole;
    const std::lock_guard lock(m_cacheMutex);
    QStringList ids;
    ids.reserve(m_arrivalById.size());
    for (const StoredContent &entry : m_contents) {
        if (!isHole(entry, hole))
            ids.append(entry.content.id());
    }
    return ids;
}

// Taken before uncacheContent(), the position can be given to cacheContent() to put the content
// back in its old place.
std::optional<quint64> ContentService::cachedPosition(const QString &id) const
{
    const std::lock_guard lock(m_cacheMutex);
    const qsizetype found = m_arrivalById.find(PackedUuid(id), idsIn(m_contents));
    return found < 0 ? std::nullopt : std::optional(static_cast<quint64>(found));
}

void ContentService::uncacheContent(const QString &id)
{
    const std::lock_guard lock(m_cacheMutex);
    const PackedUuid packed(id);
    const qsizetype found = m_arrivalById.find(packed, idsIn(m_contents));
    if (found < 0)
        return;
    // Taken out while the entry still carries its id, which the look-up reads.
    m_arrivalById.remove(packed, idsIn(m_contents));
    // Emptied rather than erased: with positions 0 to 3, removing 1 leaves 2 and 3 where the
    // look-up expects them.
    m_contents[static_cast<std::size_t>(found)] = {};
}

QString ContentService::computeHash(QByteArrayView bytes)
{
    return Sha256::hex(bytes);
}

const ContentStandard *ContentService::certificateStandard() const
{
    return standard(Z5CertificateStandard::standardName);
}

// Gives nullptr for an unknown name; the service keeps ownership of what it returns.
const ContentStandard *ContentService::standard(const QString &standardName) const
{
    const auto found = m_standards.find(standardName);
    return found == m_standards.end() ? nullptr : found->second.get();
}

QString ContentService::storageDir() const
{
    if (m_documentsDir.isEmpty())
        throw VexoError(QStringLiteral("No documents directory is available"));
    // Absolute, so the cached file paths stay right whatever the working directory becomes.
    const QString root = QDir(m_documentsDir).absolutePath() + QStringLiteral("/pcontent");
    makeFolder(root);
    return root;
}

} // namespace vexo
