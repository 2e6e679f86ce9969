#pragma once

#include "models/content_part.h"
#include "utils/date_time.h"
#include "utils/json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace vexo {

// One certificate as the system keeps and exchanges it. Immutable: every change builds a
// new record from a copy of fields(); copies of a record are cheap.
class PortableContent {
public:
    struct Fields {
        QString id;
        QString name;
        QString description;
        QString standardName;
        QString standardVersion;
        Json standardData = Json::object();
        QString contentHash;
        QList<ContentPart> parts;
        DateTime createdAt;
        DateTime updatedAt;
        QString owner;
        QString creator;
        qint64 rps = 0;
        QStringList tags; // in memory only, never written to JSON
    };

    PortableContent();
    explicit PortableContent(Fields fields) : m_fields(std::make_shared<const Fields>(std::move(fields))) {}
    // Copied, never moved: a moved-from record would have no fields to read.
    PortableContent(const PortableContent &) = default;
    PortableContent &operator=(const PortableContent &) = default;

    const Fields &fields() const { return *m_fields; }
    const QString &id() const { return m_fields->id; }
    const QString &name() const { return m_fields->name; }
    const QString &description() const { return m_fields->description; }
    const QString &standardName() const { return m_fields->standardName; }
    const QString &standardVersion() const { return m_fields->standardVersion; }
    const Json &standardData() const { return m_fields->standardData; }
    const QString &contentHash() const { return m_fields->contentHash; }
    const QList<ContentPart> &parts() const { return m_fields->parts; }
    const DateTime &createdAt() const { return m_fields->createdAt; }
    const DateTime &updatedAt() const { return m_fields->updatedAt; }
    const QString &owner() const { return m_fields->owner; }
    const QString &creator() const { return m_fields->creator; }
    qint64 rps() const { return m_fields->rps; }
    const QStringList &tags() const { return m_fields->tags; }

    // The metadata JSON object: thirteen members in their fixed order.
    Json toJson() const;
    // The compact metadata text, as stored in "contents/{id}.json" and "metadata.json".
    std::string toJsonText() const { return toCompactJson(toJson()); }
    // Tolerant reader; throws VexoError at the first member that breaks the rules.
    static PortableContent fromJson(const Json &json);

private:
    // Shared by every copy, as the record never changes: the store's cache, the window's list
    // and the lists handed between threads hold one set of fields, not a copy of the
    // certificate data each.
    std::shared_ptr<const Fields> m_fields;
};

} // namespace vexo
