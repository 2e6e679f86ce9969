#include "commands.h"
#include "document_module.h"

#include <QGuiApplication>

#include <string_view>
#include <type_traits>
#include <utility>

using namespace vexo::cli;

extern "C" {

Q_DECL_EXPORT CommandFunction vexocertDocumentCommand(const char *name)
{
    static constexpr std::pair<std::string_view, CommandFunction> commands[] = {
        { "check", runCheckCommand },
        { "design", runDesignCommand },
        { "pdf", runPdfCommand },
        { "qr", runQrCommand },
    };
    for (const auto &[commandName, run] : commands)
        if (commandName == name)
            return run;
    return nullptr;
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
static_assert(std::is_same_v<decltype(&vexocertDocumentCommand), DocumentCommandLookup>);
static_assert(std::is_same_v<decltype(&vexocertDocumentApplication), DocumentApplicationFactory>);
