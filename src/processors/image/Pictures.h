#pragma once

#include "model/Recipe.h"

/// What the rest of the program asks of pictures, in its own types: it reaches them in a module loaded on first use.
namespace parvalo::Engine {

/// The file that an Images workflow makes of a picture: its image steps, then its output step.
QByteArray picture(const QString& file, const Recipe& recipe);
/// What an Images workflow that writes text reads in a file, after all of its steps. Finding nothing is a Problem.
QString textOfImage(const QString& file, const Recipe& recipe);
/// A JPEG of the picture in a file, at most `edge` pixels long. Throws a Problem when it can't be read or encoded.
QByteArray fittedJpeg(const QString& file, int edge, int quality);
/// The same after the image steps of the workflow.
QByteArray preparedJpeg(const QString& file, const Recipe& recipe, int edge, int quality);

} // namespace parvalo::Engine
