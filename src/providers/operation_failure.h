#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <exception>

namespace vexo {

// How an operation a screen started failed, as a value: its kind and the facts that go into its
// wording. Each screen words it in the window's language (FailureText.qml); text() is the
// English wording the console and the command line use ("Exception: {message}" for a failure
// of the store), and what the value reads as where a text is expected. A default-made value is
// no failure.
class OperationFailure {
    Q_GADGET
    QML_VALUE_TYPE(operationFailure)
    // The kind's name with a lower-case first letter ("exception", "folderNotWritable", ...).
    Q_PROPERTY(QString kind READ kindName CONSTANT)
    Q_PROPERTY(QStringList arguments READ arguments CONSTANT)
    Q_PROPERTY(bool failed READ failed CONSTANT)

public:
    enum Kind {
        None,
        Exception, // arguments: the store's message, worded "Exception: {message}"
        NoFileSelected,
        NotAnArchiveName, // the file's name does not end in .pcontent
        ContentNotFound,
        NothingSelectedForExport,
        NothingFoundForExport,
        FolderNotWritable, // arguments: the folder
        // An edit not written because another program changed or deleted the certificate after
        // the edit was made on it. arguments: the certificate's name; for several, their count.
        ChangedElsewhere,
        DeletedElsewhere,
        SeveralChangedElsewhere,
        // An import not written, because the archive's check failed where it does not stop an
        // import (its data, an ambiguity, its signature): the user is asked first. arguments: what
        // failed, one check step each, in the check report's words.
        ArchiveAltered,
    };
    Q_ENUM(Kind)

    OperationFailure() = default;
    OperationFailure(Kind kind, QStringList arguments = {});
    // A failure of the store: its message as the one argument.
    static OperationFailure of(const std::exception &error);

    Kind kind() const { return m_kind; }
    QString kindName() const;
    QStringList arguments() const { return m_arguments; }
    bool failed() const { return m_kind != None; }
    // The English wording; "" for no failure.
    QString text() const;
    Q_INVOKABLE QString toString() const { return text(); }

    bool operator==(const OperationFailure &) const = default;

private:
    Kind m_kind = None;
    QStringList m_arguments;
};

} // namespace vexo
