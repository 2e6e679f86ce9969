#include "commands.h"
#include "module_command_table.h"

#include <QGuiApplication>

#include <type_traits>

using namespace vexo::cli;

extern "C" {

Q_DECL_EXPORT CommandFunction vexocertModuleCommand(const char *name)
{
    static constexpr std::pair<std::string_view, CommandFunction> commands[] = {
        { "check", runCheckCommand },
        { "design", runDesignCommand },
        { "pdf", runPdfCommand },
        { "qr", runQrCommand },
    };
    return moduleCommand(commands, name);
}

// Text is drawn with the fonts of a GUI application, on the offscreen platform unless another is
// asked for, so no display is needed.
Q_DECL_EXPORT QCoreApplication *vexocertDocumentApplication(int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
}

} // extern "C"

// The loader calls these through the interface's types; a change on one side only fails here.
static_assert(std::is_same_v<decltype(&vexocertModuleCommand), ModuleCommandLookup>);
static_assert(std::is_same_v<decltype(&vexocertDocumentApplication), DocumentApplicationFactory>);
