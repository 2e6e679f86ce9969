#pragma once

#include "models/portable_content.h"

#include <QVariant>
#include <QVariantMap>

namespace vexo {

// QML hands JSON-like values over as QVariant and reads them back the same way.
Json jsonFromVariant(const QVariant &value);
QVariant variantFromJson(const Json &value);

// A timestamp as the screens show it: "YYYY-MM-DD HH:MM:SS.mmm", three more digits when the
// microseconds are not zero, and "Z" for UTC.
QString displayDateTime(const DateTime &moment);

// The whole record for a screen: id, name, description, standardName, standardVersion,
// standardData (map), contentHash, parts (list of maps), createdAt, updatedAt (display texts),
// owner, creator, rps, tags (the record's own list) and certificateTags (getContentTags).
QVariantMap contentToVariantMap(const PortableContent &content);

} // namespace vexo
