#pragma once

#include <QLoggingCategory>

// A temporary documents directory with a store in it, and a capture of the store's console.

#include "standards/z5_certificate_standard.h"
#include "store/content_hash_index.h"
#include "store/content_service.h"
#include "store/metadata_files.h"
#include "utils/sha256.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace vexo::test {

// Collects the lines of the vexo.store category while it lives; other categories pass through.
class StoreConsole {
public:
    StoreConsole()
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(&capture);
        QLoggingCategory::setFilterRules(
            QStringLiteral("vexo.*.debug=true")); // trace lines are debug messages
    }
    ~StoreConsole()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(s_previous);
    }
    StoreConsole(const StoreConsole &) = delete;
    StoreConsole &operator=(const StoreConsole &) = delete;

    const QStringList &lines() const { return s_lines; }
    bool has(const QString &line) const { return s_lines.contains(line); }
    bool hasStartingWith(const QString &prefix) const
    {
        return std::any_of(
            s_lines.begin(), s_lines.end(), [&](const QString &l) { return l.startsWith(prefix); });
    }
    qsizetype count(const QString &line) const { return s_lines.count(line); }
    void clear() { s_lines.clear(); }

private:
    static void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (qstrcmp(context.category, "vexo.store") == 0)
            s_lines.append(message);
        else if (s_previous && qstrncmp(context.category, "vexo.", 5) != 0)
            s_previous(type, context, message);
    }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline Json certificateData(const std::string &recipient = "Jane Doe")
{
    Json data = Json::object();
    data["type"] = "degree";
    data["recipient"] = recipient;
    data["issuer"] = "Example University";
    data["description"] = "Bachelor of Science in Physics";
    data["date"] = "06/15/2024";
    data["tags"] = "physics, 2024";
    return data;
}

// Files outside the store that links planted in it point at. Whatever the store does, the
// checksums of everything here stay the same.
class SentinelFolder {
public:
    explicit SentinelFolder(const QString &path)
        : m_path(path)
    {
        writeBytes(file(), "a file of the user's, outside the store\n");
        writeBytes(m_path + "/folder/inner.txt", "inside a folder outside the store\n");
        m_before = checksums();
    }
    QString path() const { return m_path; }
    QString file() const { return m_path + "/file.txt"; }
    QString folder() const { return m_path + "/folder"; }
    bool unchanged() const { return checksums() == m_before; }

private:
    std::map<QString, QString> checksums() const
    {
        std::map<QString, QString> sums;
        QDirIterator it(m_path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            sums[path] = Sha256::hexOfFile(path);
        }
        return sums;
    }
    QString m_path;
    std::map<QString, QString> m_before;
};

// A documents directory of its own per test; the store lives in its "pcontent" folder.
class TempStore {
public:
    TempStore() { EXPECT_TRUE(m_dir.isValid()); }

    QString documents() const { return m_dir.path() + QStringLiteral("/Documents"); }
    // A folder of the same test beside the documents directory, outside the store.
    QString outside() const { return m_dir.path() + QStringLiteral("/outside"); }
    QString root() const { return documents() + QStringLiteral("/pcontent"); }
    QString metadataFile(const QString &id) const
    {
        return root() + QStringLiteral("/contents/") + id + ".json";
    }
    QString storedFile(const PortableContent &c, int part) const
    {
        return root() + QStringLiteral("/files/") + c.id() + '/' + c.parts()[part].id();
    }
    QString backupFile(const PortableContent &c, int part) const
    {
        return root() + QStringLiteral("/backup/") + c.id() + '/' + c.parts()[part].id();
    }
    // A source file outside the store.
    QString source(const QString &name, const QByteArray &bytes) const
    {
        const QString path = m_dir.path() + QStringLiteral("/sources/") + name;
        writeBytes(path, bytes);
        return path;
    }

    // Creates a content through a store of its own, as an earlier run of the application would.
    PortableContent create(const std::string &recipient, const QList<QByteArray> &files = {}) const
    {
        ContentService store(documents());
        QStringList sources;
        for (qsizetype i = 0; i < files.size(); ++i)
            sources << source(
                QStringLiteral("%1-%2.pdf").arg(QString::fromStdString(recipient)).arg(i), files[i]);
        return store.createContent(QString::fromStdString(recipient), QStringLiteral("A certificate"),
            sources, Z5CertificateStandard::standardName, certificateData(recipient));
    }

    // The ids a fresh store caches at start-up.
    QStringList loadedIds() const
    {
        ContentService store(documents());
        store.initialize();
        QStringList ids;
        for (const PortableContent &content : store.allContents())
            ids << content.id();
        return ids;
    }

private:
    QTemporaryDir m_dir;
};

// Every file and folder under the store's root by its path inside it, with the SHA-256 of each
// file. The hash index is left out: each metadata write appends its entries and the contents
// folder's new stamp, so its bytes grow with every change even when the store comes back to
// what it was; whether it is current is a check of its own (indexCoversStore).
inline QMap<QString, QString> storeSnapshot(const QString &root)
{
    QMap<QString, QString> snapshot;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString inside = path.mid(root.size());
        if (inside != QLatin1String("/hash-index"))
            snapshot.insert(
                inside, it.fileInfo().isDir() ? QStringLiteral("folder") : Sha256::hexOfFile(path));
    }
    return snapshot;
}

// Whether the store's hash index is current; when it is, it must name every readable metadata
// file under the hash that file holds.
inline bool indexCoversStore(const TempStore &store)
{
    const ContentHashIndex index(store.root());
    if (!index.isCurrent())
        return false;
    const QString contentsFolder = store.root() + QStringLiteral("/contents");
    const metadataFiles::Names names = metadataFiles::names(contentsFolder);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = names.at(i);
        PortableContent content;
        try {
            content = metadataFiles::read(metadataFiles::pathOf(contentsFolder, name));
        } catch (const VexoError &) {
            continue;
        }
        const std::optional<QStringList> ids = index.candidates(content.contentHash());
        EXPECT_TRUE(ids && ids->contains(content.id())) << content.id().toStdString();
    }
    return true;
}

} // namespace vexo::test
