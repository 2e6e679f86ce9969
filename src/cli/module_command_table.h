#pragma once

#include "command_modules.h"

#include <string_view>
#include <utility>

namespace vexo::cli {

// A module's commands by name, for its vexocertModuleCommand.
template <std::size_t N>
CommandFunction moduleCommand(
    const std::pair<std::string_view, CommandFunction> (&commands)[N], const char *name)
{
    for (const auto &[commandName, run] : commands)
        if (commandName == name)
            return run;
    return nullptr;
}

} // namespace vexo::cli
