#pragma once

#include <QByteArray>

namespace vexo {

class PortableContent;

// The bytes an issuer signs for a certificate: what identifies it and its files, and nothing a
// holder may change (its name, description, tags and profile stay outside). Compact JSON as
// toCompactJson writes it, members in this order:
//   {"id":…,"standardName":…,"standardVersion":…,"standardData":{…as stored…},"contentHash":…,
//    "parts":[{"id":…,"name":…,"mimeType":…,"size":…,"hash":…},…]}
// The README shows how to rebuild it from an archive's metadata.json with jq.
QByteArray signedForm(const PortableContent &content);

} // namespace vexo
