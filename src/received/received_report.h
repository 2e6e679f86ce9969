#pragma once

#include "received_check.h"
#include "utils/json.h"

#include <QByteArray>
#include <QList>

namespace vexo {

// The rows as a spreadsheet reads them: a header, then one row per certificate with the file,
// where in it the certificate was found, its name, recipient and hash, the verdict and the
// reasons for it (separated by "; "). UTF-8 with a byte-order mark, as spreadsheets expect.
QByteArray receivedReportCsv(const QList<ReceivedCertificate> &rows);

// One row as JSON: the same members, plus the verdict's text, the data a code carries and every
// step (as checkStepsJson() gives them).
Json receivedCertificateJson(const ReceivedCertificate &row);

} // namespace vexo
