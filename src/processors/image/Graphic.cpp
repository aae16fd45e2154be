/*
 * Encodes a finished picture in the format that the recipe asks for. The formats are tried in a
 * fixed order and the first one present decides, so the order matters when a recipe holds several.
 * Most go straight to an encoder; a size cap needs a search over qualities, and WebP takes a
 * detour through temporary files and a helper program.
 */
#include "processors/image/Graphic.h"

#include "files/HelperPrograms.h"
#include "files/TemporaryFolders.h"
#include "model/OpCases.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Files.h"
#include "platform/base/Problem.h"
#include "platform/imaging/ImageEncoder.h"
#include "platform/pdf/PictureWriter.h"
#include "processors/image/Geometry.h"

namespace parvalo::Engine {
namespace {

using ImageEncoder::encode;

// A budget of 200 thus allows 200,000 bytes.
constexpr qint64 bytesPerKilobyte = 1000;
constexpr int iconSides[] = {16, 32, 128, 256, 512};

/// Searched from the top. Of these, only AVIF takes the step's quality.
constexpr std::pair<Op, ImageFormat> otherFormats[] = {
    {Op::tiff, ImageFormat::tiff}, {Op::bmp, ImageFormat::bmp},   {Op::gifImage, ImageFormat::gif},
    {Op::ico, ImageFormat::ico},   {Op::avif, ImageFormat::avif},
};

/// At the highest quality that fits.
QByteArray jpegWithin(const Image& image, qint64 cap)
{
    // Flattened and rendered once, as the search encodes the same bitmap up to seven times.
    const Image bitmap = image.flattened().rendered();
    QByteArray best;
    for (int lowest = 1, highest = 100; lowest <= highest;) {
        checkCancellation();
        const int quality = (lowest + highest) / 2;
        // A binary search, which counts on the size growing with the quality. It starts at 50 and
        // goes on to 75 if that fits or 25 if not. Each trial that fits has a higher quality than
        // the one before it that did, so the last one kept is the best.
        if (const QByteArray trial = encode(bitmap, ImageFormat::jpeg, quality); trial.size() <= cap) {
            best = trial;
            lowest = quality + 1;
        } else {
            highest = quality - 1;
        }
    }
    // Nothing was kept, so even quality 1 is over the cap.
    if (best.isEmpty())
        throw Problem(u"Cannot meet the size cap at these dimensions. Add a Resize step first."_s);
    return best;
}

QByteArray webp(const Image& image, qint64 quality)
{
    // The folder has to stay in scope until the output has been read into memory.
    const PrivateFolder folder = Engine::temporaryFolder();
    const QString input = folder.file(u"in.png"_s);
    const QString output = folder.file(u"out.webp"_s);
    Files::write(input, ImageEncoder::quickPng(image));
    Media::invoke(u"cwebp"_s, {u"-quiet"_s, u"-q"_s, QString::number(quality), input, u"-o"_s, output});
    return Files::read(output);
}

QByteArray inOtherFormat(const Image& image, Op op, ImageFormat format, const Recipe& recipe)
{
    // Asked before encoding, so that a format that can't be written here gives a Problem naming
    // the step.
    if (!ImageEncoder::canWrite(format))
        throw Problem(op.rawValue() + u" is unavailable."_s);
    return encode(image, format, format == ImageFormat::avif ? int(recipe.number(op)) : 100);
}

} // namespace

QByteArray graphic(const Image& image, const Recipe& recipe)
{
    // Comes before every other format, so a PDF wins over any of them.
    if (recipe.has(Op::photoPDF))
        return Pdf::fileOfPictures({Pdf::Picture::fromImage(image.toQImage())});
    if (recipe.has(Op::budget))
        return jpegWithin(image, recipe.number(Op::budget) * bytesPerKilobyte);
    if (recipe.has(Op::webp))
        return webp(image, recipe.number(Op::webp));
    if (recipe.has(Op::heic))
        return encode(image, ImageFormat::heic, int(recipe.number(Op::heic)));
    if (recipe.has(Op::icns))
        return icns(image);
    for (const auto& [op, format] : otherFormats) {
        if (recipe.has(op))
            return inOtherFormat(image, op, format, recipe);
    }
    // A favicon is written as a PNG; its size is not set here.
    if (recipe.png() || recipe.has(Op::favicon))
        return encode(image, ImageFormat::png);
    return encode(image, ImageFormat::jpeg, int(recipe.quality()));
}

QByteArray icns(const Image& image)
{
    // Squared first, so that no size is distorted. Each size is then made from this full square,
    // not from the next larger one, which would add up the losses.
    const Image square = Geometry::centreSquare(image).rendered();
    QList<Image> sizes;
    for (const int side : iconSides)
        sizes.append(square.resized({side, side}));
    return ImageEncoder::icns(sizes);
}

} // namespace parvalo::Engine
