/*
 * Declares the table of function pointers that VisionModule.cpp fills, in the same order, with
 * functions of parvalo::Vision.
 */
#pragma once

#include "platform/vision/Barcodes.h"
#include "platform/vision/DocumentOutline.h"
#include "platform/vision/Faces.h"
#include "platform/vision/SubjectMask.h"
#include "platform/vision/TextRecognition.h"

namespace parvalo::Modules {

/// What is in a picture: OpenCV, Tesseract, ZXing and ZBar, which resizing and converting pictures don't need.
struct Vision {
    QStringList (*barcodes)(const Image& image);
    QImage (*qrCode)(const QString& text);
    // Has the same type as qrCode, so a table that mixed up the two functions would still compile.
    QImage (*code128)(const QString& text);
    QImage (*enlargedCode)(const QImage& code, int margin, QSize moduleSize);
    // Plain Vision would mean this struct, so types from the other Vision need parvalo:: in front.
    std::optional<parvalo::Vision::DocumentOutline> (*documentOutline)(const Image& image);
    Image (*perspectiveCorrected)(const Image& image, const parvalo::Vision::Corners& corners);
    Image (*paperColour)(const Image& image);
    QList<QRectF> (*faces)(const Image& image);
    std::optional<Image> (*subjectMask)(const Image& image);
    bool (*canFindSubjects)();
    QList<parvalo::Vision::TextLine> (*recogniseText)(const Image& image);
    QList<QList<parvalo::Vision::TextLine>> (*textReadings)(const Image& image);
};

} // namespace parvalo::Modules
