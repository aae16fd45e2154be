#pragma once

#include "platform/vision/TextReader.h"

#include <QTransform>

namespace parvalo::Vision {

using Reading = QList<TextReader::Line>;

/// Grows with how much a line says, and faster with how surely.
double merit(const TextReader::Line& line);
/// Its letters or numbers, if every character of the word was read surely; otherwise none.
qsizetype sureLetters(const TextReader::Line& line, qsizetype word);
/// Whether the recogniser is sure of the word, of its letters or of it as a whole.
bool isSure(const TextReader::Line& line, qsizetype word);
/// What several readings of one picture saw, line by line by place: a line that only one of them read is kept, and one
/// that several read is taken once, from its best reading, which must keep every word the other is sure of. The best
/// reading as a whole gives the order. The first is the picture as the recogniser alone reads it: a line of it comes
/// back in place of those that left out a word it is sure of, such as "first" after a bullet that another reading
/// took for a smudge; unless they are several and sure of a word that it lacks in turn, where the text was cut into
/// lines another way, as across columns or aslant.
Reading combined(const QList<Reading>& readings);
/// With every box moved as the transform moves the picture.
Reading moved(Reading reading, const QTransform& transform);

} // namespace parvalo::Vision
