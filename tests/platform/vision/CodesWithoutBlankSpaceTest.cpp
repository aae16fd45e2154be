#include "support/Pictures.h"

#include "platform/vision/Barcodes.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QPainter>

namespace parvalo {
namespace {

/// A code cut off at its outer modules, with no blank space around it, each module a square of pixels. Bars are as
/// many modules high as asked.
QImage bareCode(ZXing::BarcodeFormat format, const QString& text, int module, int barsHigh = 0)
{
    const ZXing::BitMatrix modules =
        ZXing::MultiFormatWriter(format).setMargin(0).encode(text.toStdWString(), 0, barsHigh);
    QImage code(modules.width() * module, modules.height() * module, QImage::Format_RGB32);
    for (int y = 0; y < code.height(); ++y) {
        for (int x = 0; x < code.width(); ++x)
            code.setPixelColor(x, y, modules.get(x / module, y / module) ? Qt::black : Qt::white);
    }
    return code;
}

/// The longest kind of Data Matrix, 8 modules high and 32 long, holding "DM-NO-QUIET", cut off at its modules.
QImage longMatrix(int module)
{
    const char* const rows[] = {
        "#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.", "#...##..#..#.#.####.####.##..#.#", "#.#...##.#...##.###.....#.#.#...",
        "#...###.##..########..##..#..#.#", "######..#.###...##..#####..##...", "##.#.###.##.#.####..#.###.######",
        "###...##.#..#.#.#...#.##..#...#.", "################################",
    };
    QImage code(32 * module, int(std::size(rows)) * module, QImage::Format_RGB32);
    for (int y = 0; y < code.height(); ++y) {
        for (int x = 0; x < code.width(); ++x)
            code.setPixelColor(x, y, rows[y / module][x / module] == '#' ? Qt::black : Qt::white);
    }
    return code;
}

QImage bareCode128(const QString& text)
{
    constexpr int quietSpace = 10;
    const QImage code = Vision::code128(text);
    return Vision::enlargedCode(code.copy(code.rect().adjusted(quietSpace, 0, -quietSpace, 0)), 0, {3, 3});
}

QImage placed(QImage ground, const QImage& code, const QList<QPoint>& places, double degrees = 0)
{
    ground.convertTo(QImage::Format_RGB32);
    QPainter painter(&ground);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QPoint place : places) {
        painter.resetTransform();
        painter.translate(place);
        painter.rotate(degrees);
        painter.drawImage(0, 0, code);
    }
    return ground;
}

struct Case {
    const char* what;
    QImage picture;
    QStringList texts;
};

TEST(Barcodes, ReadsCodesPrintedWithoutTheirBlankSpace)
{
    using ZXing::BarcodeFormat;
    const QImage matrix = bareCode(BarcodeFormat::DataMatrix, u"Parvalo DM"_s, 4);
    const QImage aztec = bareCode(BarcodeFormat::Aztec, u"Parvalo Aztec"_s, 3);
    const QImage photograph = QImage(photo(u"coffee")).scaledToWidth(1200, Qt::SmoothTransformation);
    const QImage grey = plainPicture({420, 300}, QColor(0x77, 0x77, 0x77));
    const QImage white = plainPicture({1200, 900}, Qt::white);
    const QImage interleaved = bareCode(BarcodeFormat::ITF, u"12345678"_s, 2, 50);
    const Case cases[] = {
        {"a Data Matrix cut off at its modules", matrix, {u"Parvalo DM"_s}},
        {"a long Data Matrix cut off at its modules", longMatrix(8), {u"DM-NO-QUIET"_s}},
        {"a small long Data Matrix on white", placed(white, longMatrix(4), {{300, 200}}), {u"DM-NO-QUIET"_s}},
        {"two small Data Matrix codes in a large picture",
         placed(white, matrix, {{60, 60}, {800, 600}}),
         {u"Parvalo DM"_s, u"Parvalo DM"_s}},
        {"a small Aztec code on a photograph", placed(photograph, aztec, {{500, 260}}), {u"Parvalo Aztec"_s}},
        {"a Data Matrix turned on grey", placed(grey, matrix, {{150, 60}}, 12), {u"Parvalo DM"_s}},
        {"a QR code without a margin on a photograph",
         placed(photograph, bareCode(BarcodeFormat::QRCode, u"Parvalo QR"_s, 4), {{500, 260}}),
         {u"Parvalo QR"_s}},
        {"a PDF417 cut off at its modules turned on grey",
         placed(grey, bareCode(BarcodeFormat::PDF417, u"Parvalo PDF417"_s, 1), {{40, 20}}, 12),
         {u"Parvalo PDF417"_s}},
        {"a Code 128 without quiet space turned on grey",
         placed(grey, bareCode128(u"SKU-1"_s), {{60, 40}}, 8),
         {u"SKU-1"_s}},
        {"a Code 128 without quiet space turned further",
         placed(grey, bareCode128(u"SKU-1"_s), {{80, 20}}, 25),
         {u"SKU-1"_s}},
        // Lines that cross it near a corner read a part of it as a shorter code.
        {"an Interleaved 2 of 5 turned on grey", placed(grey, interleaved, {{80, 10}}, 30), {u"12345678"_s}},
        {"an Interleaved 2 of 5 turned on a photograph",
         placed(photograph, interleaved, {{500, 260}}, 12),
         {u"12345678"_s}},
        {"two Interleaved 2 of 5 codes near each other, one with a part of the other's text",
         placed(placed(white, interleaved, {{100, 100}}), bareCode(BarcodeFormat::ITF, u"123456"_s, 2, 50),
                {{100, 260}}),
         {u"12345678"_s, u"123456"_s}},
        {"a photograph", photograph, {}},
    };
    for (const Case& code : cases)
        EXPECT_EQ(Vision::barcodes(Image(code.picture)), code.texts) << code.what;
}

} // namespace
} // namespace parvalo
