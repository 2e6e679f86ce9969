#pragma once

#include <QString>

namespace vexo {

// True for the characters that set or change the order in which text is shown: the marks
// (U+061C, U+200E, U+200F), embeddings and overrides (U+202A..U+202E) and isolates
// (U+2066..U+2069).
bool isBidiControl(char16_t c);

// Outside text (a name, a label, a description) placed among text of ours, as a bidirectional
// isolate (FSI ... PDI) that takes its direction from its own first letter. Whatever it holds,
// it cannot reorder what is around it: a PDI that would end the isolate early is left out,
// isolates it opens are closed, each of its lines is isolated on its own (a line end would end
// the isolate), and embeddings or overrides it leaves open end with it.
QString isolated(const QString &text);

// A value that reads left to right in every language (a path, a hash, a date) as a left-to-right
// isolate (LRI ... PDI), hardened as isolated() is.
QString leftToRight(const QString &text);

// A value that reads left to right in every language (a hash, an id, a fingerprint, an address,
// a path, a date) inside `sentence`, a translated sentence of ours: isolated left to right
// (LRI ... PDI) where the sentence reads right to left or the value holds anything that could
// reorder the sentence; as it is otherwise, so that an English line stays plain text.
QString leftToRightIn(const QString &sentence, const QString &value);

// Outside text inside `sentence` where isolating it everywhere would put controls into plain
// lines (the command line's): isolated() where the sentence reads right to left or the text
// could reorder it, as it is otherwise.
QString isolatedIn(const QString &sentence, const QString &text);

} // namespace vexo
