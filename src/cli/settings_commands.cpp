#include "commands.h"
#include "module_command_table.h"

#include <type_traits>

using namespace vexo::cli;

extern "C" Q_DECL_EXPORT CommandFunction vexocertModuleCommand(const char *name)
{
    static constexpr std::pair<std::string_view, CommandFunction> commands[] = {
        { "export", runExportCommand },
        { "key", runKeyCommand },
        { "profile", runProfileCommand },
        { "settings", runSettingsCommand },
        { "trust", runTrustCommand },
        { "verify-archive", runVerifyArchiveCommand },
    };
    return moduleCommand(commands, name);
}

// The loader calls this through the interface's type; a change on one side only fails here.
static_assert(std::is_same_v<decltype(&vexocertModuleCommand), ModuleCommandLookup>);
