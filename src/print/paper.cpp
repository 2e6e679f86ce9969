/*
 * Picks the sheet for a certificate, from a locale or from a given name, and turns it into a page
 * layout. Both choosers return Letter or A4, the id certificatePageLayout takes; nothing is stored
 * between calls.
 */
#include "paper.h"

#include "utils/errors.h"

#include <QMarginsF>

#include <algorithm>
#include <array>

namespace vexo {

QPageSize::PageSizeId paperForLocale(const QLocale &locale)
{
    // The territories where Letter is the usual paper size.
    static constexpr std::array letterTerritories {
        QLocale::UnitedStates,
        QLocale::Canada,
        QLocale::Mexico,
        QLocale::Belize,
        QLocale::Chile,
        QLocale::Colombia,
        QLocale::CostaRica,
        QLocale::Guatemala,
        QLocale::Nicaragua,
        QLocale::Panama,
        QLocale::Philippines,
        QLocale::PuertoRico,
        QLocale::ElSalvador,
        QLocale::Venezuela,
    };
    // Only the territory decides, not the language: es_US gives Letter like en_US, while es_ES is
    // not in the list and gets A4.
    return std::ranges::find(letterTerritories, locale.territory()) != letterTerritories.end()
        ? QPageSize::Letter
        : QPageSize::A4;
}

QPageSize::PageSizeId paperFromName(const QString &name)
{
    const QString lower = name.toLower();
    if (lower == QLatin1String("a4"))
        return QPageSize::A4;
    if (lower == QLatin1String("letter"))
        return QPageSize::Letter;
    // Spaces are not trimmed, so "a4 " ends here too.
    throw VexoError(QStringLiteral("Unknown paper %1 (a4 or letter)").arg(name));
}

QPageLayout certificatePageLayout(QPageSize::PageSizeId paper)
{
    return QPageLayout(QPageSize(paper), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
}

} // namespace vexo
