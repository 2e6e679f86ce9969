#pragma once

#include <QString>
#include <QStringView>

namespace vexo {

// A random version-4 UUID in lowercase canonical form (8-4-4-4-12).
QString newUuid();

// True only for 36 characters of lowercase hex in 8-4-4-4-12 groups: the only ids
// from outside (metadata files, archives) that may name a file or folder.
bool isCanonicalUuid(QStringView text);

} // namespace vexo
