/*
 * Writes the CSV template for certificates and prints where it went. The arguments and the target
 * file are checked before anything is written, and the path is printed only after the writing
 * succeeded.
 */
#include "commands.h"

#include "csv/csv_service.h"
#include "utils/errors.h"

#include <QFileInfo>

namespace vexo::cli {

int runTemplateCommand(const CliContext &, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the certificate CSV template (a header and one sample row) to fill in for\n"
                       "'vexocert batch', and prints its path."));
    const QCommandLineOption outOption({ QStringLiteral("o"), QStringLiteral("out") },
        QStringLiteral("Write to FILE instead of certificate_template.csv in the current folder."),
        QStringLiteral("FILE"));
    parser.addOption(outOption);
    const QCommandLineOption force = forceOption();
    parser.addOption(force);
    if (!parseCommandLine(parser, arguments))
        return 0;
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("template takes no arguments");

    const QString path = parser.isSet(outOption) ? parser.value(outOption) : CSVService::templateFileName();
    // Must come before the template is created, while a file already at that path is still intact;
    // --force is passed on to allow replacing it.
    refuseToReplace(path, parser.isSet(force));
    try {
        CSVService().createCertificateTemplate(path);
    } catch (const std::exception &error) {
        throw VexoError(QStringLiteral("Failed to create template: %1").arg(errorText(error)));
    }
    // Absolute, so the printed path also works from another folder when --out was relative.
    printLine(QFileInfo(path).absoluteFilePath());
    return 0;
}

} // namespace vexo::cli
