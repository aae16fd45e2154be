#pragma once

#include <QString>

namespace parvalo {
struct Recipe;
}

namespace parvalo::Engine {

// What files and pasted text are both held to. Each throws a Problem.
void checkTextSize(qint64 bytes);
void checkIsText(const QString& text);

/// A UTF-8 file of at most 16 MB after the workflow's steps. When the workflow draws a code, this is the text to
/// encode: only the changes have been applied.
QString textOfFile(const QString& file, const Recipe& recipe);
/// Runs the steps that follow the workflow's first output step over the text that step produced.
QString postprocess(const QString& text, const Recipe& recipe);

} // namespace parvalo::Engine
