#pragma once

#include "utils/json.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace vexo {

// One line a server sent: a JSON-RPC message. Notifications carry no id.
struct ElectrumReplyLine {
    std::optional<qint64> id;
    Json result; // null when the message has none
    std::optional<QString> error; // the server's error, in its text form
};

// Decodes a line as the client reads it. Throws VexoError for a line that is not a JSON object
// or whose id is neither null nor an integer.
ElectrumReplyLine decodeElectrumReplyLine(QByteArrayView line);

} // namespace vexo
