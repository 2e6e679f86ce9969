/*
 * Opens the document commands' library when first needed and calls into it through two exported
 * symbols, one that finds a command by name and one that makes the application object. resolve()
 * fetches both, and a library or symbol that cannot be found ends in a VexoError.
 */
#include "document_module.h"

#include "utils/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace vexo::cli {

namespace {

// Beside the program, found from the running binary itself: this may run before the application
// object that would know its folder exists.
QLibrary &documentModule()
{
    static QLibrary module;
    // Once loaded, the same static object is handed out again; a failed attempt leaves it unloaded
    // and is repeated on the next call.
    if (module.isLoaded())
        return module;
    // /proc/self/exe is Linux's link to the running binary, so the result does not depend on the
    // working directory or on how the program was called.
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    module.setFileName(
        QFileInfo(program).absolutePath() + QLatin1Char('/') + QStringLiteral(VEXO_DOCUMENT_MODULE));
    if (!module.load())
        throw VexoError(QStringLiteral("Cannot load the document commands: %1").arg(module.errorString()));
    return module;
}

template <typename Function> Function resolve(const char *symbol)
{
    QLibrary &module = documentModule();
    const auto function = reinterpret_cast<Function>(module.resolve(symbol));
    if (!function)
        throw VexoError(QStringLiteral("Cannot load the document commands: %1").arg(module.errorString()));
    return function;
}

} // namespace

int runDocumentCommand(const QString &name, const CliContext &context, const QStringList &arguments)
{
    const auto lookup = resolve<DocumentCommandLookup>(kDocumentCommandSymbol);
    // The lookup answers null for a name it does not have, so run has to be tested before it is
    // called.
    const auto run = lookup(name.toLatin1().constData());
    if (!run)
        throw VexoError(QStringLiteral("The document commands have no command %1").arg(name));
    return run(context, arguments);
}

std::unique_ptr<QCoreApplication> makeDocumentApplication(int &argc, char *argv[])
{
    // The module returns a bare pointer; wrapping it at once makes the caller its owner.
    return std::unique_ptr<QCoreApplication>(
        resolve<DocumentApplicationFactory>(kDocumentApplicationSymbol)(argc, argv));
}

} // namespace vexo::cli
