/*
 * Folds texts to a common form and looks for a query in a certificate's texts. The query and each
 * text go through the same searchFold(), after which a plain substring test decides. Certificate
 * fields come either from parsed data or from the record's JSON text, and both ways turn a scalar
 * into text by the same rule.
 */
#include "models/content_search.h"

#include "utils/text.h"

#include <algorithm>

namespace vexo {

namespace {

QString textOfScalar(const Json &value)
{
    return value.is_null() || value.is_structured() ? QString() : QString::fromStdString(textForm(value));
}

bool isAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// What one character of a decomposed text becomes: 0 to leave it out.
char16_t foldedChar(char16_t c)
{
    // Reached after decomposition and lower-casing, so only characters that those two leave
    // distinct need a case.
    switch (c) {
    case u'\u0131':
        return u'i'; // dotless ı
    case u'\u0640':
        return 0; // tatweel
    case u'\u0649':
        return u'\u064A'; // alef maksura: ya
    case u'\u0671':
        return u'\u0627'; // alef wasla: alef
    default:
        break;
    }
    // The digits of this block and the next run from 0 to 9 in order: U+0663 is 3 above U+0660 and
    // becomes '3'.
    if (c >= 0x0660 && c <= 0x0669)
        return char16_t(u'0' + (c - 0x0660));
    if (c >= 0x06F0 && c <= 0x06F9)
        return char16_t(u'0' + (c - 0x06F0));
    return c;
}

} // namespace

QString searchFold(const QString &text)
{
    // ASCII has no marks to strip and no letters to map, so lower-casing alone gives the same
    // result without the decomposition.
    if (isAscii(text))
        return text.toLower();
    // Decomposed, a letter with a diacritic or a hamza seat is the base letter and marks.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed.at(i);
        // A character beyond U+FFFF takes two units, and its category is known only from the pair.
        // A half without its partner is handled below as a single unit.
        if (c.isHighSurrogate() && i + 1 < decomposed.size() && decomposed.at(i + 1).isLowSurrogate()) {
            const char32_t codePoint = QChar::surrogateToUcs4(c, decomposed.at(i + 1));
            ++i;
            if (QChar::category(codePoint) != QChar::Mark_NonSpacing)
                folded.append(QString::fromUcs4(&codePoint, 1).toLower());
            continue;
        }
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const char16_t mapped = foldedChar(c.toLower().unicode());
        if (mapped != 0)
            folded.append(QChar(mapped));
    }
    return folded;
}

QString certificateText(const Json &data, const char *key)
{
    if (!data.is_object())
        return {};
    const auto found = data.find(key);
    return found == data.end() ? QString() : textOfScalar(*found);
}

QString certificateText(const PortableContent &content, const char *key)
{
    return textOfScalar(scalarMember(content.standardDataText(), key));
}

SearchableTexts searchableTexts(const PortableContent &content, const Json &data)
{
    return { content.contentHash(),
        { content.name(), content.standardName(), content.description(), certificateText(data, "recipient"),
            certificateText(data, "issuer"), certificateText(data, "certificate_id") } };
}

bool matchesSearch(const PortableContent &content, const QString &query)
{
    // Every text contains the empty text, so without this an empty query would match everything.
    if (query.isEmpty())
        return false;
    const QString foldedQuery = searchFold(query);
    const SearchableTexts texts = searchableTexts(content, content.standardData());
    // The hash is folded too, so one typed in upper case is found.
    return searchFold(texts.contentHash).contains(foldedQuery)
        || std::any_of(texts.words.begin(), texts.words.end(),
            [&foldedQuery](const QString &text) { return searchFold(text).contains(foldedQuery); });
}

} // namespace vexo
