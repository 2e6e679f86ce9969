#include "commands.h"

#include "store/content_service.h"
#include "standards/z5_certificate_standard.h"
#include "utils/errors.h"
#include "utils/json.h"
#include "utils/text.h"

#include <QFile>

#include <algorithm>
#include <iostream>

namespace vexo::cli {

namespace {

Json readDataFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VexoError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    const QByteArray text = file.readAll();
    Json data;
    try {
        data = parseJson(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    } catch (const VexoError &error) {
        throw VexoError(QStringLiteral("%1: %2").arg(path, error.message()));
    }
    if (!data.is_object())
        throw VexoError(QStringLiteral("%1 does not hold a JSON object of certificate data").arg(path));
    return data;
}

QString textOf(const Json &data, const char *key)
{
    const auto found = data.find(key);
    return found == data.end() ? QString() : QString::fromStdString(textForm(*found));
}

} // namespace

int runCreateCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Creates a certificate in the store from certificate data and attached files, and prints\n"
        "{\"id\":ID,\"contentHash\":HASH}. The name defaults to \"{recipient} - {date}\", the\n"
        "description to the data's description."));
    const QCommandLineOption dataOption(QStringLiteral("data"),
                                        QStringLiteral("The certificate data: a file holding one JSON object."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption nameOption(QStringLiteral("name"), QStringLiteral("The content's name."),
                                        QStringLiteral("TEXT"));
    const QCommandLineOption descriptionOption(QStringLiteral("description"),
                                               QStringLiteral("The content's description."), QStringLiteral("TEXT"));
    const QCommandLineOption fileOption(QStringLiteral("file"), QStringLiteral("A file to attach; may be repeated."),
                                        QStringLiteral("PATH"));
    parser.addOptions({dataOption, nameOption, descriptionOption, fileOption});
    if (!parseCommandLine(parser, arguments))
        return 0;
    if (!parser.isSet(dataOption))
        throw UsageError("--data FILE is required");
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("create takes no arguments; attach files with --file PATH");

    const Json data = readDataFile(parser.value(dataOption));
    ContentService store(context.documentsDir);
    const Json validated = store.certificateStandard()->validateData(data);
    const QString name = parser.isSet(nameOption)
        ? parser.value(nameOption)
        : textOf(validated, "recipient") + QStringLiteral(" - ") + textOf(validated, "date");
    const QString description =
        parser.isSet(descriptionOption) ? parser.value(descriptionOption) : textOf(validated, "description");

    const PortableContent content = store.createContent(name, description, parser.values(fileOption),
                                                        Z5CertificateStandard::standardName, data);
    // The same data may be created twice, but the user should know it is already stored.
    QStringList earlier;
    for (const StoredContent &stored : store.loadContentsWithHash(content.contentHash())) {
        if (stored.content.id() != content.id())
            earlier.append(stored.content.id());
    }
    Json reply = Json::object();
    reply["id"] = content.id().toStdString();
    reply["contentHash"] = content.contentHash().toStdString();
    if (!earlier.isEmpty()) {
        // The one the full load would list first.
        const QString existing = *std::min_element(earlier.begin(), earlier.end());
        reply["duplicateOf"] = existing.toStdString();
        std::cerr << "warning: a certificate with this hash is already stored: " << existing.toStdString() << '\n';
    }
    printLine(toCompactJson(reply));
    return 0;
}

} // namespace vexo::cli
