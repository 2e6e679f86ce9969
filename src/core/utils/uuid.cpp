/*
 * Makes random ids and checks, character by character, that a text has the form they are written
 * in.
 */
#include "utils/uuid.h"

#include <QUuid>

namespace vexo {

QString newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool isCanonicalUuid(QStringView text)
{
    if (text.size() != 36)
        return false;
    for (qsizetype i = 0; i < 36; ++i) {
        const char16_t c = text[i].unicode();
        // Dashes stand at these zero-based positions; anywhere else an uppercase digit is refused.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != u'-')
                return false;
        } else if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) {
            return false;
        }
    }
    return true;
}

} // namespace vexo
