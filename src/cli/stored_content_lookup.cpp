/*
 * Gives the commands one way to pick an id and load from the store, turning a missing content or a
 * failed load into an exception with a message for the user. Callers therefore never handle an
 * empty result.
 */
#include "stored_content_lookup.h"

#include "cli_command.h"
#include "utils/errors.h"

namespace vexo::cli {

QString contentIdArgument(const QCommandLineParser &parser)
{
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 1)
        throw UsageError("expected one content ID");
    return arguments.first();
}

namespace {

// Shared by both lookups, so a missing id reads the same in every command that uses them.
VexoError noContent(const ContentService &store, const QString &id)
{
    return VexoError(QStringLiteral("No content with id %1 in the store %2 (see 'vexocert list')")
                         .arg(id, store.storageDir()));
}

} // namespace

StoredContent loadStoredContent(ContentService &store, const QString &id)
{
    std::optional<StoredContent> stored = store.loadContent(id);
    if (!stored)
        throw noContent(store, id);
    // Moves the content out of the optional, which would otherwise be copied.
    return std::move(*stored);
}

PortableContent loadStoredRecord(ContentService &store, const QString &id)
{
    std::optional<PortableContent> record = store.loadRecord(id);
    if (!record)
        throw noContent(store, id);
    return std::move(*record);
}

void loadStore(ContentService &store)
{
    store.initialize();
    // initialize() leaves its failure in loadError(), so it has to be asked after the load.
    if (!store.loadError().isEmpty())
        throw VexoError(QStringLiteral("Cannot read the store: %1").arg(store.loadError()));
}

} // namespace vexo::cli
