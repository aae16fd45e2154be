#pragma once

#include "model/Recipe.h"

namespace parvalo::Modules {

/// Pictures and what is in them: libvips, OpenCV, Tesseract, ZXing and ZBar.
struct Pictures {
    QByteArray (*picture)(const QString& file, const Recipe& recipe);
    QString (*textOfImage)(const QString& file, const Recipe& recipe);
    QByteArray (*fittedJpeg)(const QString& file, int edge, int quality);
    QByteArray (*preparedJpeg)(const QString& file, const Recipe& recipe, int edge, int quality);
    QByteArray (*code)(const QString& file, const Recipe& recipe);
    QString (*captureDate)(const QString& path);
};

} // namespace parvalo::Modules
