// Feeds arbitrary bytes to the decoding of the lines an ElectrumX server sends back.

#include "electrum_reply_line.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The client splits the stream at line feeds; each piece is one reply line.
    QByteArrayView rest(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        try {
            const vexo::ElectrumReplyLine reply = vexo::decodeElectrumReplyLine(line);
            if (reply.error && reply.error->isNull())
                std::terminate();
        } catch (const std::exception &) {
            // A line that is no JSON-RPC message is refused, and the client logs it.
        }
    }
    return 0;
}
