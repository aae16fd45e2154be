#include "modules/Pictures.h"
#include "platform/base/Modules.h"
#include "platform/imaging/ImageMetadata.h"
#include "processors/image/Code.h"
#include "processors/image/Pictures.h"

namespace parvalo {
namespace {

const Modules::Pictures& pictures()
{
    return Modules::load<Modules::Pictures>(u"pictures"_s, u"pictures"_s);
}

} // namespace

QByteArray Engine::picture(const QString& file, const Recipe& recipe)
{
    return pictures().picture(file, recipe);
}

QString Engine::textOfImage(const QString& file, const Recipe& recipe)
{
    return pictures().textOfImage(file, recipe);
}

QByteArray Engine::fittedJpeg(const QString& file, int edge, int quality)
{
    return pictures().fittedJpeg(file, edge, quality);
}

QByteArray Engine::preparedJpeg(const QString& file, const Recipe& recipe, int edge, int quality)
{
    return pictures().preparedJpeg(file, recipe, edge, quality);
}

QByteArray Engine::code(const QString& file, const Recipe& recipe)
{
    return pictures().code(file, recipe);
}

QString ImageMetadata::captureDate(const QString& path)
{
    return pictures().captureDate(path);
}

} // namespace parvalo
