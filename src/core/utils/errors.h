#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace vexo {

// Every failure of the core is one of these, carrying the message a user may see.
class VexoError : public std::runtime_error {
public:
    explicit VexoError(const QString &message);
    QString message() const;

private:
    // what() is a C string and stops at the first NUL; a message may quote text that holds one.
    QString m_message;
};

// The text shown wherever an error is displayed: "Exception: " followed by its message.
QString errorText(const std::exception &error);

// The bare message of any caught error, without the "Exception: " prefix.
QString errorMessage(const std::exception &error);

} // namespace vexo
