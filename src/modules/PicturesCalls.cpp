/*
 * Forwards five Engine functions and ImageMetadata::captureDate to the pictures module. Each one
 * names itself as the template argument of call, passes its arguments on unchanged and returns
 * what comes back.
 */
#include "platform/base/Modules.h"
#include "platform/imaging/ImageMetadata.h"
#include "processors/image/Code.h"
#include "processors/image/Pictures.h"

namespace parvalo {

/// Pictures and what is in them: libvips, and OpenCV, Tesseract, ZXing and ZBar through a module of their own.
constexpr Modules::Module pictures{u"pictures", u"pictures"};

QByteArray Engine::picture(const QString& file, const Recipe& recipe)
{
    return pictures.call<&Engine::picture>(file, recipe);
}

QString Engine::textOfImage(const QString& file, const Recipe& recipe)
{
    return pictures.call<&Engine::textOfImage>(file, recipe);
}

QByteArray Engine::fittedJpeg(const QString& file, int edge, int quality)
{
    return pictures.call<&Engine::fittedJpeg>(file, edge, quality);
}

QByteArray Engine::preparedJpeg(const QString& file, const Recipe& recipe, int edge, int quality)
{
    return pictures.call<&Engine::preparedJpeg>(file, recipe, edge, quality);
}

// Has the same signature as Engine::picture, so naming that one in the call by mistake would still
// compile and return the wrong bytes.
QByteArray Engine::code(const QString& file, const Recipe& recipe)
{
    return pictures.call<&Engine::code>(file, recipe);
}

QString ImageMetadata::captureDate(const QString& path)
{
    return pictures.call<&ImageMetadata::captureDate>(path);
}

} // namespace parvalo
