/*
 * Forwards each call to the free function of the same name in namespace vexo.
 */
#include "text_isolation.h"

#include "utils/bidi_isolation.h"

namespace vexo {

QString TextIsolation::isolated(const QString &text) const
{
    return vexo::isolated(text);
}

QString TextIsolation::leftToRight(const QString &text) const
{
    return vexo::leftToRight(text);
}

} // namespace vexo
