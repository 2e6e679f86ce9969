#pragma once

#include "models/content_part.h"
#include "utils/date_time.h"
#include "utils/json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <string_view>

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
    explicit PortableContent(Fields fields);
    // Copied, never moved: a moved-from record would have no fields to read.
    PortableContent(const PortableContent &) = default;
    PortableContent &operator=(const PortableContent &) = default;

    // A copy of the fields, to build a changed record from.
    Fields fields() const;
    const QString &id() const { return kept().id; }
    const QString &name() const { return kept().name; }
    const QString &description() const { return kept().description; }
    const QString &standardName() const { return kept().standardName; }
    const QString &standardVersion() const { return kept().standardVersion; }
    // Parsed from the kept text on every call: read it once where several members are wanted.
    Json standardData() const;
    // The certificate data as compact JSON text, as kept.
    std::string_view standardDataText() const { return m_kept->dataText; }
    const QString &contentHash() const { return kept().contentHash; }
    const QList<ContentPart> &parts() const { return kept().parts; }
    const DateTime &createdAt() const { return kept().createdAt; }
    const DateTime &updatedAt() const { return kept().updatedAt; }
    const QString &owner() const { return kept().owner; }
    const QString &creator() const { return kept().creator; }
    qint64 rps() const { return kept().rps; }
    const QStringList &tags() const { return kept().tags; }

    // Whether this is a copy of that very record, not merely an equal one: cheap, for a caller
    // that keeps work done on a record.
    bool isCopyOf(const PortableContent &other) const { return m_kept == other.m_kept; }

    // The metadata JSON object: thirteen members in their fixed order.
    Json toJson() const;
    // The compact metadata text, as stored in "contents/{id}.json" and "metadata.json".
    std::string toJsonText() const { return toCompactJson(toJson()); }
    // Tolerant reader; throws VexoError at the first member that breaks the rules.
    static PortableContent fromJson(const Json &json);

private:
    // The fields with the certificate data taken out of its JSON tree and kept as its compact
    // text: a store holds many records while the screens read the data of a few, and the tree
    // takes three times the text's memory.
    struct Kept {
        Fields fields; // standardData left null
        std::string dataText;
    };
    const Fields &kept() const { return m_kept->fields; }
    void keep(Fields fields, std::string dataText);

    // Shared by every copy, as the record never changes: the store's cache, the window's list
    // and the lists handed between threads hold one set of fields, not a copy each.
    std::shared_ptr<const Kept> m_kept;
};

} // namespace vexo
