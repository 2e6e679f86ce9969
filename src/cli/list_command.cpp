#include "commands.h"

#include "services/content_service.h"

namespace vexo::cli {

int runListCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Loads the store (verifying every file and repairing from the backups) and prints one line\n"
        "per content: id, certificate hash and name separated by tabs."));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Print a JSON array of the metadata objects instead."));
    parser.addOption(jsonOption);
    if (!parseCommandLine(parser, arguments))
        return 0;
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("list takes no arguments");

    ContentService store(context.documentsDir);
    store.initialize();
    const QList<PortableContent> contents = store.getAllContents();
    if (parser.isSet(jsonOption)) {
        Json list = Json::array();
        for (const PortableContent &content : contents)
            list.push_back(content.toJson());
        printLine(toCompactJson(list));
        return 0;
    }
    for (const PortableContent &content : contents)
        printFields({content.id(), content.contentHash(), content.name()});
    return 0;
}

} // namespace vexo::cli
