/*
 * Reads a picture and passes it through the recipe's steps in order, each working on the result of
 * the one before. The recipe is validated first, then the size is checked before decoding, so that
 * an oversized picture is refused without being read in full. Steps that choose an output format
 * pass through here as well: a few adapt the picture to the format, the others leave it alone, and
 * none encodes it.
 */
#include "processors/image/Prepare.h"

#include "model/OpCases.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Problem.h"
#include "platform/imaging/ImageSource.h"
#include "processors/image/DocScan.h"
#include "processors/image/Filters.h"
#include "processors/image/Geometry.h"
#include "processors/image/Sight.h"
#include "processors/image/Watermark.h"

namespace parvalo::Engine {
namespace {

constexpr int longestDecodedEdge = 32768;
constexpr QSize faviconSize(32, 32);

/// EXIF's numbers.
enum Orientation { mirrored = 2, upsideDown = 3, turnedRight = 6, turnedLeft = 8 };

/// A leading Resize happens while the file is read, which is what makes a huge picture affordable.
Image decode(const QString& file, const Recipe& recipe)
{
    // A recipe for another kind of job is treated like a file that can't be opened: both leave no
    // source and end in the same Problem.
    const auto source = recipe.job == Job::image ? ImageSource::open(file) : std::nullopt;
    if (!source || !source->isSingleFrame())
        throw Problem(u"Choose a single-frame image."_s);

    const QSize size = source->size();
    const int longest = std::max(size.width(), size.height());
    // Reads the first step, so the pipeline must not be empty by now. A Resize further down
    // doesn't count, because the steps before it need the picture at its full size.
    const bool resizesFirst = recipe.pipeline.first().op == Op::resize;
    // The smaller of the two, so that a limit above the picture's own size doesn't enlarge it.
    const int edge = resizesFirst ? std::min(longest, int(recipe.limit())) : longest;
    const double scale = double(edge) / longest;
    // Judges the size after scaling. A picture of 12,000 by 9,000 has 108 million pixels and is
    // refused, but with a leading Resize to 4,000 it counts as 12 million and is read.
    if (edge > longestDecodedEdge || double(size.width()) * size.height() * scale * scale > Geometry::mostPixels)
        throw Problem(u"Image too large. Add Resize as the first step."_s);
    return source->decode(edge);
}

Image applied(const Step& step, const Image& image)
{
    // The steps take whole numbers, so a fraction is dropped; 150 as a percentage becomes a factor
    // of 1.5.
    const int number = int(step.number);
    const double percentage = number / 100.0;
    switch (step.op) {
    // A leading Resize arrives here too, after decode has already applied the recipe's limit.
    case Op::resize: return image.fitted(number);
    case Op::percent: return Geometry::shrunk(image, percentage);
    // One factor serves both sides and so keeps the proportions: a width of 400 for 800 by 600
    // gives 0.5, hence 400 by 300. It is taken from the current picture, after any earlier crop or
    // turn.
    case Op::setWidth: return Geometry::scaled(image, double(number) / image.width(), step);
    case Op::setHeight: return Geometry::scaled(image, double(number) / image.height(), step);
    case Op::pad: return Geometry::onWhiteSquare(image, number);
    case Op::border: return Geometry::withWhiteBorder(image, number);
    case Op::crop: return Geometry::centreSquare(image);
    case Op::cropRatio: return Geometry::croppedToRatio(image, step);
    case Op::rounded: return Geometry::withRoundedCorners(image, number);
    case Op::rotate: return image.oriented(turnedRight);
    case Op::rotateLeft: return image.oriented(turnedLeft);
    case Op::halfTurn: return image.oriented(upsideDown);
    case Op::flip: return image.oriented(mirrored);

    case Op::mono: return Filters::saturation(image, 0);
    case Op::saturation: return Filters::saturation(image, percentage);
    case Op::brightness: return Filters::exposure(image, percentage);
    case Op::contrast: return Filters::contrast(image, percentage);
    case Op::invert: return Filters::inverted(image);
    case Op::sepia: return Filters::sepia(image);
    case Op::sharpen: return Filters::sharpened(image);
    case Op::vignette: return Filters::vignette(image);
    case Op::enhance: return Filters::autoEnhanced(image);
    case Op::blur: return image.blurred(number);
    case Op::pixelate: return image.pixelated(number);
    case Op::watermark: return watermarked(image, step.value);

    case Op::cutout: return Sight::cutOut(image);
    case Op::blurFaces: return Sight::blurFaces(image, number);
    case Op::screenshotFrame: return Sight::frame(image, number);
    case Op::redactImage: return Sight::redact(image, step.value);
    // Straightened first, so that the paper's colour is measured on the page and not on the table
    // around it, as far as an outline was found.
    case Op::docScan: return DocScan::enhance(DocScan::straighten(image));

    // Flattened at this point of the pipeline, so any step after it works on a picture without
    // transparency.
    case Op::jpeg:
    case Op::budget:
    case Op::heic: return image.flattened();
    case Op::favicon: return image.sampled(faviconSize);
    case Op::ico: return Geometry::asIcon(image);
    // Steps such as WebP or AVIF matter only when the file is written, so they leave the picture
    // unchanged.
    default: return image;
    }
}

} // namespace

Image prepare(const QString& file, const Recipe& recipe)
{
    // Has to come before decode, which already relies on the recipe's steps.
    recipe.validate();
    Image image = decode(file, recipe);
    for (const Step& step : recipe.pipeline) {
        // Checked between steps, so a cancelled job stops before the next one starts.
        checkCancellation();
        image = applied(step, image);
    }
    return image;
}

} // namespace parvalo::Engine
