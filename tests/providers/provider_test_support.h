#pragma once

// Shared by the provider tests: a temporary store filled directly on disk and waiting for the
// provider's store thread (through the event loop of qt_event_loop.h) without sleeping.

#include "content_provider.h"
#include "models/portable_content.h"
#include "qt_event_loop.h"
#include "utils/uuid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <ostream>

// Readable failure messages for Qt texts (found by argument-dependent lookup).
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace vexo::testing {

struct ContentSeed {
    QString name;
    QString createdAt = QStringLiteral("2024-01-01T00:00:00.000");
    Json standardData = Json::object();
    QString contentHash = QStringLiteral("00");
    QString description;
    QString standardName = QStringLiteral("Z5-CERT-HASH");
    qint64 rps = 0;
};

inline PortableContent makeContent(const ContentSeed &seed)
{
    PortableContent::Fields fields;
    fields.id = newUuid();
    fields.name = seed.name;
    fields.description = seed.description;
    fields.standardName = seed.standardName;
    fields.standardVersion = QStringLiteral("1.0.0");
    fields.standardData = seed.standardData;
    fields.contentHash = seed.contentHash;
    fields.createdAt = *DateTime::fromIso8601(seed.createdAt.toStdString());
    fields.updatedAt = fields.createdAt;
    fields.rps = seed.rps;
    return PortableContent(std::move(fields));
}

// A documents folder whose store is written straight to disk, as a previous run would leave it.
class TemporaryStore {
public:
    TemporaryStore() { QDir().mkpath(contentsFolder()); }

    QString documentsDir() const { return m_dir.path(); }
    QString contentsFolder() const { return m_dir.path() + QStringLiteral("/pcontent/contents"); }
    QString metadataPath(const QString &id) const
    {
        return contentsFolder() + QLatin1Char('/') + id + QStringLiteral(".json");
    }

    // A content without parts: its metadata file is all the store needs.
    PortableContent add(const ContentSeed &seed)
    {
        const PortableContent content = makeContent(seed);
        QFile file(metadataPath(content.id()));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(content.toJsonText()));
        return content;
    }

private:
    QTemporaryDir m_dir;
};

// The provider with its start-up load finished.
inline std::unique_ptr<ContentProvider> loadedProvider(const TemporaryStore &store)
{
    auto provider = std::make_unique<ContentProvider>(store.documentsDir());
    EXPECT_TRUE(processEventsUntil([&] { return !provider->isLoading(); }));
    return provider;
}

// The NOTIFY signals an object emitted, by property name, one entry per emission and sorted;
// a signal shared by two properties counts for both.
class NotifySpy {
public:
    explicit NotifySpy(const QObject *object)
    {
        const QMetaObject *meta = object->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.hasNotifySignal())
                m_spies.emplace_back(
                    property.name(), std::make_unique<QSignalSpy>(object, property.notifySignal()));
        }
    }

    // The announcements since the last call.
    QStringList take()
    {
        QStringList names;
        for (auto &[name, spy] : m_spies) {
            for (qsizetype i = 0; i < spy->count(); ++i)
                names.append(QString::fromLatin1(name));
            spy->clear();
        }
        names.sort();
        return names;
    }

private:
    std::vector<std::pair<const char *, std::unique_ptr<QSignalSpy>>> m_spies;
};

inline QStringList names(const QList<PortableContent> &contents)
{
    QStringList result;
    for (const PortableContent &content : contents)
        result.append(content.name());
    return result;
}

} // namespace vexo::testing
