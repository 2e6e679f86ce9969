/*
 * Builds failure values and turns them into words: kindName() gives the key that QML sees, text()
 * the English sentence. The arguments are kept as plain strings and put into the sentence only
 * when text() is called. A converter registered during static initialization lets QVariant use
 * that same text() wherever a string is wanted.
 */
#include "operation_failure.h"

#include "utils/errors.h"

#include <QMetaEnum>

namespace vexo {

namespace {

// Read as a text wherever one is asked for (a QVariant turned into a string, a spy's argument).
const bool convertsToText = QMetaType::registerConverter<OperationFailure, QString>(&OperationFailure::text);

} // namespace

OperationFailure::OperationFailure(Kind kind, QStringList arguments)
    : m_kind(kind)
    , m_arguments(std::move(arguments))
{
}

OperationFailure OperationFailure::of(const std::exception &error)
{
    // The message is stored bare, and text() adds the prefix: "disk full" reads as "Exception:
    // disk full".
    return { Exception, { errorMessage(error) } };
}

QString OperationFailure::kindName() const
{
    // valueToKey() gives null for a number outside the enum, which becomes an empty name. The
    // check below keeps name[0] from reading past its end. FolderNotWritable becomes
    // "folderNotWritable".
    QString name = QString::fromLatin1(QMetaEnum::fromType<Kind>().valueToKey(m_kind));
    if (!name.isEmpty())
        name[0] = name[0].toLower();
    return name;
}

QString OperationFailure::text() const
{
    const auto exception
        = [](const QString &message) { return QStringLiteral("Exception: %1").arg(message); };
    // There is no default label, so a compiler that checks enum switches can point out a new kind
    // that has no wording yet.
    switch (m_kind) {
    case None:
        return {};
    case Exception:
        // value(0) gives an empty string when the failure was made without arguments, where at(0)
        // would need one to exist.
        return exception(m_arguments.value(0));
    case NoFileSelected:
        return exception(QStringLiteral("No file selected"));
    case NotAnArchiveName:
        return exception(QStringLiteral("Please select a .pcontent file"));
    case ContentNotFound:
        return exception(QStringLiteral("Content not found"));
    case NothingSelectedForExport:
        return exception(QStringLiteral("No certificates selected for export"));
    case NothingFoundForExport:
        return exception(QStringLiteral("No certificates found for export"));
    case FolderNotWritable:
        return exception(QStringLiteral("Cannot write to the folder %1").arg(m_arguments.value(0)));
    // From here on the sentences stand without the "Exception: " prefix.
    case ChangedElsewhere:
        return QStringLiteral(
            "\"%1\" was changed by another program meanwhile, so your change was not saved. Its "
            "stored version is shown now: make your change again if it is still needed.")
            .arg(m_arguments.value(0));
    case DeletedElsewhere:
        return QStringLiteral(
            "\"%1\" was deleted by another program meanwhile, so your change was not saved.")
            .arg(m_arguments.value(0));
    case SeveralChangedElsewhere:
        return QStringLiteral(
            "%1 certificate(s) were changed or deleted by another program meanwhile and were left "
            "as stored: make your change to them again if it is still needed.")
            .arg(m_arguments.value(0));
    case ArchiveAltered:
        // Joins the whole list, unlike the kinds above that use just the first argument: "a" and
        // "b" end the sentence as "a; b".
        return QStringLiteral("This archive failed its check, so it was not imported: %1")
            .arg(m_arguments.join(QStringLiteral("; ")));
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

} // namespace vexo
