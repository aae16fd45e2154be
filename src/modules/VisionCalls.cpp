#include "modules/Vision.h"
#include "platform/base/Modules.h"

// The pictures module's calls into what is in a picture.
namespace parvalo {
namespace {

const Modules::Vision& vision()
{
    return Modules::load<Modules::Vision>(u"vision"_s, u"finding text, codes, faces and pages in pictures"_s);
}

} // namespace

QStringList Vision::barcodes(const Image& image)
{
    return vision().barcodes(image);
}

QImage Vision::qrCode(const QString& text)
{
    return vision().qrCode(text);
}

QImage Vision::code128(const QString& text)
{
    return vision().code128(text);
}

QImage Vision::enlargedCode(const QImage& code, int margin, QSize moduleSize)
{
    return vision().enlargedCode(code, margin, moduleSize);
}

std::optional<Vision::DocumentOutline> Vision::documentOutline(const Image& image)
{
    return vision().documentOutline(image);
}

Image Vision::perspectiveCorrected(const Image& image, const Corners& corners)
{
    return vision().perspectiveCorrected(image, corners);
}

Image Vision::paperColour(const Image& image)
{
    return vision().paperColour(image);
}

QList<QRectF> Vision::faces(const Image& image)
{
    return vision().faces(image);
}

std::optional<Image> Vision::subjectMask(const Image& image)
{
    return vision().subjectMask(image);
}

bool Vision::canFindSubjects()
{
    return vision().canFindSubjects();
}

QList<Vision::TextLine> Vision::recogniseText(const Image& image)
{
    return vision().recogniseText(image);
}

QList<QList<Vision::TextLine>> Vision::textReadings(const Image& image)
{
    return vision().textReadings(image);
}

} // namespace parvalo
