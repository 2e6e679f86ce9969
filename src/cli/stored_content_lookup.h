#pragma once

#include "services/content_service.h"

#include <QCommandLineParser>

namespace vexo::cli {

// The single ID argument of show, verify and delete; UsageError otherwise.
QString contentIdArgument(const QCommandLineParser &parser);

// Runs the start-up load (the store is only known after it) and gives the cached content with
// that id; throws VexoError when the store holds none.
StoredContent loadStoredContent(ContentService &store, const QString &id);

} // namespace vexo::cli
