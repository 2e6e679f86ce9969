#pragma once

#include "models/content_part.h"
#include "utils/date_time.h"
#include "utils/json.h"
#include "utils/packed_text.h"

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
    // Made on every call (kept as its 16 bytes when it is a canonical UUID); packedId() is the
    // same text as it is kept, for look-ups by id.
    QString id() const { return m_kept->id.text(); }
    const PackedUuid &packedId() const { return m_kept->id; }
    const QString &name() const { return m_kept->name; }
    const QString &description() const { return m_kept->description; }
    const QString &standardName() const { return m_kept->common->standardName; }
    const QString &standardVersion() const { return m_kept->common->standardVersion; }
    // Parsed from the kept text on every call: read it once where several members are wanted.
    Json standardData() const;
    // The certificate data as compact JSON text, as kept.
    std::string_view standardDataText() const { return m_kept->dataText; }
    // Made on every call (kept as its 32 bytes when it is plain lower-case hexadecimal).
    QString contentHash() const { return m_kept->contentHash.text(); }
    const PackedDigest &packedContentHash() const { return m_kept->contentHash; }
    const QList<ContentPart> &parts() const { return m_kept->extras->parts; }
    const DateTime &createdAt() const { return m_kept->createdAt; }
    const DateTime &updatedAt() const { return m_kept->updatedAt; }
    const QString &owner() const { return m_kept->common->owner; }
    const QString &creator() const { return m_kept->common->creator; }
    qint64 rps() const { return m_kept->rps; }
    const QStringList &tags() const { return m_kept->extras->tags; }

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
    // What nearly every record of a store has the same of: one copy serves a record and those
    // read after it that name the same.
    struct Common {
        QString standardName;
        QString standardVersion;
        QString owner;
        QString creator;
    };
    // Empty for most records: all those share one.
    struct Extras {
        QList<ContentPart> parts;
        QStringList tags;
    };
    // The fields as a store of many records holds them: the certificate data as its compact
    // JSON text (the screens read the data of a few, and the tree takes three times the text's
    // memory), the id and the certificate hash as their bytes.
    struct Kept {
        PackedUuid id;
        QString name;
        QString description;
        PackedDigest contentHash;
        DateTime createdAt;
        DateTime updatedAt;
        qint64 rps = 0;
        std::shared_ptr<const Common> common;
        std::shared_ptr<const Extras> extras;
        std::string dataText;
    };
    void keep(Fields fields, std::string dataText);
    // The copy of these texts a record takes: the one the record made before on this thread
    // when it names the same, otherwise a new one sharing the texts that are still the same.
    // One memory per thread, as a load reads on all cores.
    static std::shared_ptr<const Common> shared(Common common);
    static std::shared_ptr<const Extras> shared(Extras extras);

    // Shared by every copy, as the record never changes: the store's cache, the window's list
    // and the lists handed between threads hold one set of fields, not a copy each.
    std::shared_ptr<const Kept> m_kept;
};

} // namespace vexo
