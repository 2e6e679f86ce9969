#pragma once

#include "models/portable_content.h"
#include "utils/date_time.h"
#include "utils/json.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <string>

namespace vexo {

// The CSV export of selected certificates: byte-order mark, header, one row per certificate.
// Columns: the template's (type, recipient, issuer, description, date, tags, duration, event,
// location, certificate_id), then name, certificate_hash, created, owner, creator,
// reputation_points and registered ("yes" when the reputation points are above 0). Read back,
// it gives every certificate's data and hash again.
class CertificateCsvExport {
public:
    // The export text of the contents of collection whose ids are selected, in the
    // collection's order. Throws VexoError when nothing is selected or nothing selected is
    // in the collection.
    static QByteArray exportSelectedCertificatesToCSV(
        const QList<PortableContent> &collection, const QStringList &selectedIds);

    // The tags cell: a stored text unchanged, a stored list joined with ",", otherwise empty.
    static std::string formatTagsForCSV(const Json &tags);

    // "certificates_export_{timestamp}.csv", the moment with every ":" and "." made "-".
    static QString exportFileName(const DateTime &moment);
};

} // namespace vexo
