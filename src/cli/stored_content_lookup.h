#pragma once

#include "store/content_service.h"

#include <QCommandLineParser>

namespace vexo::cli {

// The single ID argument of show, verify and delete; UsageError otherwise.
QString contentIdArgument(const QCommandLineParser &parser);

// Loads that one content as the start-up load would (verified, repaired from its backups where
// needed) without reading the rest of the store; throws VexoError when the store holds none.
StoredContent loadStoredContent(ContentService &store, const QString &id);

// That one content's record alone (see ContentService::loadRecord), for a command that proves
// the files itself; throws VexoError as loadStoredContent does.
PortableContent loadStoredRecord(ContentService &store, const QString &id);

// The full start-up load; throws VexoError when the store cannot be read at all, so that an
// unreadable store never passes for an empty one.
void loadStore(ContentService &store);

} // namespace vexo::cli
