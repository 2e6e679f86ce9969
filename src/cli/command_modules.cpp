/*
 * Loads a command library on demand, finds an exported function in it by symbol name and calls
 * that function through a pointer type from the header. Both entry points go through resolve(),
 * which gets the library from loadedModule(); a failed load or lookup becomes a VexoError carrying
 * QLibrary's own error text.
 */
#include "command_modules.h"

#include "utils/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace vexo::cli {

namespace {

// In the folder beside the program's, found from the running binary itself: the document module
// is loaded before the application object that would know the program's folder exists.
QLibrary &loadedModule(CommandModule module)
{
    // The loader objects are static, so a library is opened once per run. QLibrary's destructor
    // does not unload, so resolved function pointers stay usable.
    static QLibrary settings;
    static QLibrary documents;
    QLibrary &library = module == CommandModule::Settings ? settings : documents;
    // After a failed load this stays false, so a later call tries again.
    if (library.isLoaded())
        return library;
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    library.setFileName(QFileInfo(program).absolutePath() + QStringLiteral("/" VEXO_MODULE_DIR "/")
        + (module == CommandModule::Settings ? QStringLiteral("vexocert-settings.so")
                                             : QStringLiteral("vexocert-documents.so")));
    if (!library.load())
        throw VexoError(QStringLiteral("Cannot load the command module: %1").arg(library.errorString()));
    return library;
}

template <typename Function> Function resolve(CommandModule module, const char *symbol)
{
    QLibrary &library = loadedModule(module);
    // The cast is unchecked: Function must be the exact type the module exports under this symbol.
    const auto function = reinterpret_cast<Function>(library.resolve(symbol));
    if (!function)
        throw VexoError(QStringLiteral("Cannot load the command module: %1").arg(library.errorString()));
    return function;
}

} // namespace

int runModuleCommand(
    CommandModule module, const QString &name, const CliContext &context, const QStringList &arguments)
{
    // The Latin-1 bytes are a temporary that lives until the end of this statement, long enough
    // for the lookup but no longer.
    const CommandFunction run
        = resolve<ModuleCommandLookup>(module, kModuleCommandSymbol)(name.toLatin1().constData());
    if (!run)
        throw VexoError(QStringLiteral("The command module has no command %1").arg(name));
    return run(context, arguments);
}

std::unique_ptr<QCoreApplication> makeDocumentApplication(int &argc, char *argv[])
{
    return std::unique_ptr<QCoreApplication>(resolve<DocumentApplicationFactory>(
        CommandModule::Documents, kDocumentApplicationSymbol)(argc, argv));
}

} // namespace vexo::cli
