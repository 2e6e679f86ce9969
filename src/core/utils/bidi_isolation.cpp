/*
 * Wraps text in Unicode isolates so that its direction and that of the sentence around it do not
 * disturb each other. isolatedAs does the wrapping and keeps the isolates balanced within each
 * paragraph. The variants that take a sentence wrap only when it runs right to left or the value
 * may reorder, and otherwise return the value unchanged.
 */
#include "utils/bidi_isolation.h"

#include <QList>

namespace vexo {

namespace {

constexpr QChar firstStrongIsolate(0x2068);
constexpr QChar leftToRightIsolate(0x2066);
constexpr QChar popIsolate(0x2069);

QString isolatedAs(QChar opening, const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += opening;
    qsizetype open = 0; // isolates the text itself opened and has not closed yet
    const auto closeAll = [&out, &open] {
        // One more than the text left open, for our own: two unclosed isolates get three closings.
        out += QString(open + 1, popIsolate);
        open = 0;
    };
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            ++open;
            break;
        case QChar::DirPDI:
            if (open == 0)
                continue; // it would close ours
            --open;
            break;
        case QChar::DirB:
            // A paragraph separator ends every open isolate, so each paragraph gets its own pair:
            // "a", newline, "b" becomes two wrapped letters with the bare newline between them.
            closeAll();
            out += c;
            out += opening;
            continue;
        default:
            break;
        }
        out += c;
    }
    closeAll();
    return out;
}

// Anything that takes part in ordering beyond left-to-right letters, digits and punctuation.
bool mayReorder(const QString &text)
{
    // Goes by code points, since a right-to-left letter beyond U+FFFF is two surrogates in UTF-16,
    // and neither half has the letter's direction.
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirB:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

bool isBidiControl(char16_t c)
{
    // Three single marks, then the embeddings and overrides with their closing character, then the
    // isolates with theirs.
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2066 && c <= 0x2069);
}

QString isolated(const QString &text)
{
    // The text's first strong character sets the direction inside, whereas leftToRight() fixes it.
    return isolatedAs(firstStrongIsolate, text);
}

QString leftToRight(const QString &text)
{
    return isolatedAs(leftToRightIsolate, text);
}

QString leftToRightIn(const QString &sentence, const QString &value)
{
    // "abc" stays bare in an English sentence but is wrapped in an Arabic one.
    return sentence.isRightToLeft() || mayReorder(value) ? leftToRight(value) : value;
}

QString isolatedIn(const QString &sentence, const QString &text)
{
    return sentence.isRightToLeft() || mayReorder(text) ? isolated(text) : text;
}

} // namespace vexo
