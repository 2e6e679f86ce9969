#pragma once

#include "utils/json.h"

#include <QString>

namespace vexo {

// One attached file of a content. Immutable: changes build a new record.
class ContentPart {
public:
    ContentPart() = default;
    ContentPart(QString id, QString name, QString hash, QString mimeType, qint64 size);

    const QString &id() const { return m_id; }
    const QString &name() const { return m_name; }
    const QString &hash() const { return m_hash; }
    const QString &mimeType() const { return m_mimeType; }
    qint64 size() const { return m_size; }

    // {"id","name","hash","mimeType","size"} in this order.
    Json toJson() const;
    // Throws VexoError naming the expected and the found type.
    static ContentPart fromJson(const Json &json);

    friend bool operator==(const ContentPart &, const ContentPart &) = default;

private:
    QString m_id;
    QString m_name;
    QString m_hash;
    QString m_mimeType;
    qint64 m_size = 0;
};

} // namespace vexo
