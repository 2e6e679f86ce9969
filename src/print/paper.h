#pragma once

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

namespace vexo {

// US Letter in the territories whose printers hold it, A4 everywhere else.
QPageSize::PageSizeId paperForLocale(const QLocale &locale);

// "a4" or "letter" (any case); throws VexoError for anything else.
QPageSize::PageSizeId paperFromName(const QString &name);

// The layout a certificate is drawn on by default: landscape, the paper edge to edge (the page
// draws its own margins, so printers and PDF files show the same thing).
QPageLayout certificatePageLayout(QPageSize::PageSizeId paper);

} // namespace vexo
