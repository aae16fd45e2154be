/*
 * Joins reading, the image steps and encoding into single calls that return bytes. The JPEG
 * functions share one encoder.
 */
#include "processors/image/Pictures.h"

#include "platform/base/Problem.h"
#include "platform/imaging/ImageEncoder.h"
#include "platform/imaging/ImageSource.h"
#include "processors/image/Graphic.h"
#include "processors/image/Prepare.h"

namespace parvalo::Engine {
namespace {

QByteArray encoded(const Image& picture, int edge, int quality)
{
    // Any Problem from fitting or encoding is replaced by one plain message.
    try {
        return ImageEncoder::encode(picture.fitted(edge), ImageFormat::jpeg, quality);
    } catch (const Problem&) {
        throw Problem(u"Can't prepare this image."_s);
    }
}

} // namespace

QByteArray picture(const QString& file, const Recipe& recipe)
{
    return graphic(prepare(file, recipe), recipe);
}

QByteArray fittedJpeg(const QString& file, int edge, int quality)
{
    std::optional<Image> decoded;
    try {
        if (const auto source = ImageSource::open(file))
            decoded = source->decode(edge);
    } catch (const Problem&) {
    }
    // A file that can't be opened and one that fails while decoding both leave this empty, so they
    // give the same message.
    if (!decoded)
        throw Problem(u"Can't read this image."_s);
    return encoded(*decoded, edge, quality);
}

QByteArray preparedJpeg(const QString& file, const Recipe& recipe, int edge, int quality)
{
    // The steps run outside the encoder's try block, so their own Problems reach the caller
    // unchanged.
    return encoded(prepare(file, recipe), edge, quality);
}

} // namespace parvalo::Engine
