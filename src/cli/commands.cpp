#include "cli_command.h"
#include "commands.h"

namespace vexo::cli {

const QList<CliCommand> &cliCommands()
{
    static const QList<CliCommand> commands{
        {QStringLiteral("hash"), QStringLiteral("Validate certificate data and print its certificate hash"), runHashCommand},
        {QStringLiteral("date"), QStringLiteral("Standardise a written date to yyyy-MM-dd"), runDateCommand},
    };
    return commands;
}

} // namespace vexo::cli
