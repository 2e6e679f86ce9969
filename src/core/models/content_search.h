#pragma once

#include "models/portable_content.h"

#include <QString>
#include <array>

namespace vexo {

// The text form of a certificate field (recipient, issuer, date, ...): empty when the data lacks
// it or holds a list or a map there.
QString certificateText(const Json &data, const char *key);
// The same of a record's data, read from its text up to that field.
QString certificateText(const PortableContent &content, const char *key);

// The texts a free-text search looks in: the certificate hash, and the name, standard name,
// description, then the certificate's recipient, issuer and certificate id (the text form of
// each, empty when the data lacks it).
struct SearchableTexts {
    QString contentHash;
    std::array<QString, 6> words;
};
// data: content.standardData(), read once by the caller that wants more of it.
SearchableTexts searchableTexts(const PortableContent &content, const Json &data);

// The form a search compares texts in: letter case, Latin diacritics and Arabic tashkeel and
// tatweel left out, so that "İstanbul", "istanbul" and "ISTANBUL" are one, İ, I, ı and i all are
// i, "Şahin" is "sahin", and the hamza seats أ إ آ ٱ are ا, ؤ is و, ئ and ى are ي. Arabic-Indic
// digits become ASCII ones. Folding a folded text changes nothing, and folding a lower-cased
// text gives what folding the text gives.
QString searchFold(const QString &text);

// Whether query, folded, is part of any searchable text, folded. An empty query matches nothing.
bool matchesSearch(const PortableContent &content, const QString &query);

} // namespace vexo
