/*
 * Builds PDFs from pictures and has them examined by outside programs: qpdf checks the structure,
 * pdftoppm the pixels and pdftotext the hidden words. PictureWriter hands its bytes to a callback
 * as it goes, and the file is complete after finish(); fileOfPictures returns the whole file at
 * once.
 */
#include "platform/pdf/PictureWriter.h"

#include "support/Support.h"

#include <QBuffer>
#include <QImage>

using namespace parvalo;
using testing::HasSubstr;

namespace {

QByteArray jpegOf(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "JPEG");
    return buffer.data();
}

QImage filled(QSize size, QColor colour, QImage::Format format)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

} // namespace

TEST(PictureWriter, WritesAPageForEachPictureAndKeepsTransparency)
{
    const Scratch scratch;
    const QByteArray jpeg = jpegOf(filled({30, 20}, Qt::gray, QImage::Format_Grayscale8));
    const QImage faintRed = filled({7, 5}, QColor(255, 0, 0, 128), QImage::Format_ARGB32_Premultiplied);
    const QByteArray file = Pdf::fileOfPictures({Pdf::Picture::fromImage(faintRed), *Pdf::Picture::fromJpeg(jpeg)});
    const QString path = scratch.write(u"pictures.pdf"_s, file);

    EXPECT_EQ(runProgram(u"qpdf"_s, {u"--check"_s, path}).status, 0);
    // The JPEG must go into the file byte for byte, without being encoded again.
    EXPECT_TRUE(file.contains(jpeg));
    // At 72 dots per inch a pixel is a point, so the rendered page has the size of its picture.
    const auto page = [&](const QString& number) {
        return QImage::fromData(
            runProgram(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-f"_s, number, u"-l"_s, number, path}).output);
    };
    EXPECT_EQ(page(u"1"_s).size(), QSize(7, 5));
    // Red at alpha 128 over white leaves 255 - 128 = 127 of green and blue, which is 7f.
    EXPECT_EQ(page(u"1"_s).pixelColor(3, 2).name(), u"#ff7f7f"_s);
    EXPECT_EQ(page(u"2"_s).size(), QSize(30, 20));
}

TEST(PictureWriter, RefusesWhatIsNotAJpeg)
{
    const QByteArray jpeg = jpegOf(filled({8, 8}, Qt::red, QImage::Format_RGB32));
    // The last one begins as a real JPEG but breaks off after 30 bytes.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\x89PNG"), jpeg.left(30)})
        EXPECT_FALSE(Pdf::Picture::fromJpeg(bytes));
}

TEST(PictureWriter, HiddenWordsFillTheirBoxesInAnyScript)
{
    const Scratch scratch;
    QByteArray file;
    Pdf::PictureWriter writer([&](QByteArrayView bytes) { file.append(bytes); });
    // The box spans x 20 to 120 and y 40 to 60, which pdftotext must report within rounding. The
    // last letter takes two UTF-16 units and must come back as one character.
    writer.addPage(Pdf::Picture::fromImage(filled({4, 4}, Qt::white, QImage::Format_RGB32)), {300, 200},
                   {{u"Привет𝒳"_s, {20, 40, 100, 20}}});
    writer.finish();
    const QString path = scratch.write(u"words.pdf"_s, file);

    EXPECT_EQ(runProgram(u"qpdf"_s, {u"--check"_s, path}).status, 0);
    const std::string words = runProgram(u"pdftotext"_s, {u"-bbox"_s, path, u"-"_s}).output.toStdString();
    EXPECT_THAT(words, testing::ContainsRegex(
                           R"(xMin="20.0+" yMin="40.0+" xMax="(120.00|119.99)[0-9]*" yMax="(60.0|59.9)[0-9]*")"));
    EXPECT_THAT(words, HasSubstr(">Привет𝒳<"));
    EXPECT_EQ(runProgram(u"pdftoppm"_s, {path}).errors, "");
}
