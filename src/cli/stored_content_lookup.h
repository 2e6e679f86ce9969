#pragma once

#include "store/content_service.h"

#include <QCommandLineParser>

namespace vexo::cli {

// The single ID argument of show, verify and delete; UsageError otherwise.
QString contentIdArgument(const QCommandLineParser &parser);

// Loads that one content as the start-up load would (verified, repaired from its backups where
// needed) without reading the rest of the store; throws VexoError when the store holds none.
StoredContent loadStoredContent(ContentService &store, const QString &id);

} // namespace vexo::cli
