/*
 * Prints the stored contents as tab-separated lines or as one JSON array. Filter dates are checked
 * before the store is loaded, while the sort key is checked only in listedContents, after the
 * load. That function filters first and sorts what is left, and both output forms print its result
 * in the order it returns.
 */
#include "commands.h"
#include "filter_options.h"
#include "stored_content_lookup.h"

#include "models/content_order.h"
#include "store/content_service.h"

#include <iostream>
#include <string>
#include <string_view>

namespace vexo::cli {

namespace {

// The stored contents that pass the filter, in the order asked for; neither --sort nor --reverse
// keeps the store's own order.
QList<PortableContent> listedContents(const QList<PortableContent> &stored, const QCommandLineParser &parser,
    const QCommandLineOption &sortOption, const QCommandLineOption &reverseOption,
    const CertificateFilter &filter)
{
    QList<PortableContent> contents;
    for (const PortableContent &content : stored) {
        // With no filter option given, the test of each content is skipped.
        if (filter.isEmpty() || filter.matches(content))
            contents.append(content);
    }
    // Leaves before a sort key is chosen, so the "created" default below applies only to --reverse
    // without --sort.
    if (!parser.isSet(sortOption) && !parser.isSet(reverseOption))
        return contents;

    const QString keyName = parser.isSet(sortOption) ? parser.value(sortOption) : QStringLiteral("created");
    const std::optional<ContentSortKey> key = contentSortKeyFromName(keyName);
    if (!key) {
        throw UsageError(QStringLiteral("--sort takes one of %1, not %2")
                             .arg(contentSortKeyNames().join(QStringLiteral(", ")), keyName)
                             .toStdString());
    }
    // Each key has its own natural direction, and --reverse flips that one. By the help text
    // "created" runs newest first, so --reverse alone gives oldest first, while "--sort name
    // --reverse" runs from Z to A.
    Qt::SortOrder order = defaultSortOrder(*key);
    if (parser.isSet(reverseOption))
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    QList<PortableContent> sorted;
    sorted.reserve(contents.size());
    // sortedPositions gives indexes into contents, not the contents themselves: positions 2, 0, 1
    // put the third content first. The list must therefore not change until the loop ends.
    // QLocale() is the default locale, by whose rules names are compared.
    for (const qsizetype position : sortedPositions(contents, *key, order, QLocale()))
        sorted.append(contents.at(position));
    return sorted;
}

} // namespace

int runListCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Loads the store (verifying every file and repairing from the backups) and prints one line\n"
        "per content: id, certificate hash and name separated by tabs."));
    const QCommandLineOption jsonOption(
        QStringLiteral("json"), QStringLiteral("Print a JSON array of the metadata objects instead."));
    const QCommandLineOption sortOption(QStringLiteral("sort"),
        QStringLiteral(
            "Order by KEY: created (newest first), name, date (the certificate's), recipient or "
            "certificate-id (A to Z and oldest first), names compared as the system's language sorts them."),
        QStringLiteral("KEY"));
    const QCommandLineOption reverseOption(QStringLiteral("reverse"),
        QStringLiteral("Reverse the order (with no --sort: oldest created first)."));
    parser.addOptions({ jsonOption, sortOption, reverseOption });
    const FilterOptions filterOptions;
    filterOptions.addTo(parser);
    if (!parseCommandLine(parser, arguments))
        return 0;
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("list takes no arguments");

    const CertificateFilter filter = filterOptions.filter(parser);
    ContentService store(context.documentsDir);
    loadStore(store);
    const QList<PortableContent> contents
        = listedContents(store.allContents(), parser, sortOption, reverseOption, filter);
    if (parser.isSet(jsonOption)) {
        // The array is written an object at a time: built whole, a large store's list would take
        // several times the store's own memory.
        std::cout.put('[');
        // The comma goes before each object but the first, so two contents give [a,b] and an empty
        // list gives a valid [].
        for (qsizetype i = 0; i < contents.size(); ++i) {
            if (i > 0)
                std::cout.put(',');
            // Holds the text of one object at a time and is freed before the next is made.
            const std::string object = contents.at(i).toJsonText();
            std::cout.write(object.data(), static_cast<std::streamsize>(object.size()));
        }
        printLine(std::string_view("]"));
        return 0;
    }
    // When nothing passes the filter no line is printed and the exit code is still 0, whereas
    // export-csv treats an empty filter result as an error.
    for (const PortableContent &content : contents)
        printFields({ content.id(), content.contentHash(), content.name() });
    return 0;
}

} // namespace vexo::cli
