/*
 * Parses one line of JSON into an id with an error text or a result, and throws VexoError on
 * malformed JSON, a non-object or a non-integer id.
 */
#include "electrum_reply_line.h"

#include "utils/errors.h"
#include "utils/text.h"

namespace vexo {

ElectrumReplyLine decodeElectrumReplyLine(QByteArrayView line)
{
    const Json message = parseJson(std::string_view(line.data(), static_cast<std::size_t>(line.size())));
    if (!message.is_object())
        throw VexoError(QStringLiteral("The message is not a JSON object"));
    ElectrumReplyLine reply;
    const auto id = message.find("id");
    // A message without an id returns a default reply, and its other members are not read.
    if (id == message.end() || id->is_null())
        return reply;
    if (!id->is_number_integer())
        throw VexoError(QStringLiteral("The message id is not an integer"));
    reply.id = id->get<qint64>();
    const auto error = message.find("error");
    // A null error counts as none; any other error hides a result in the same message.
    if (error != message.end() && !error->is_null())
        reply.error = QString::fromStdString(textForm(*error));
    else if (const auto result = message.find("result"); result != message.end())
        reply.result = *result;
    return reply;
}

} // namespace vexo
