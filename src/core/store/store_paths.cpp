/*
 * Refuses a content at its first id that is not a canonical UUID, its own before its parts', and
 * names that id in the error.
 */
#include "store/store_paths.h"

#include "models/portable_content.h"
#include "utils/errors.h"
#include "utils/uuid.h"

namespace vexo::storePaths {

void requireCanonicalIds(const PortableContent &content)
{
    if (!isCanonicalUuid(content.id()))
        throw VexoError(QStringLiteral("Content id is not a canonical UUID: %1").arg(content.id()));
    for (const ContentPart &part : content.parts()) {
        if (!isCanonicalUuid(part.id()))
            throw VexoError(QStringLiteral("Part id is not a canonical UUID: %1").arg(part.id()));
    }
}

} // namespace vexo::storePaths
