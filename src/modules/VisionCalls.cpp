/*
 * Forwards the functions of Vision to the module named vision. Each one gives its own address as
 * the template argument of call, which is how the module's counterpart is chosen, and passes its
 * arguments and result through unchanged. Nothing is computed or kept here.
 */
#include "platform/base/Modules.h"
#include "platform/vision/Barcodes.h"
#include "platform/vision/DocumentOutline.h"
#include "platform/vision/Faces.h"
#include "platform/vision/SubjectMask.h"
#include "platform/vision/TextRecognition.h"

// The pictures module's calls into what is in a picture.
namespace parvalo {

/// OpenCV, Tesseract, ZXing and ZBar, which resizing and converting pictures don't need.
constexpr Modules::Module vision{u"vision", u"finding text, codes, faces and pages in pictures"};

QStringList Vision::barcodes(const Image& image)
{
    return vision.call<&Vision::barcodes>(image);
}

QImage Vision::qrCode(const QString& text)
{
    return vision.call<&Vision::qrCode>(text);
}

// Differs from qrCode only in the address it names. The signatures are the same, so the compiler
// wouldn't notice the wrong one.
QImage Vision::code128(const QString& text)
{
    return vision.call<&Vision::code128>(text);
}

QImage Vision::enlargedCode(const QImage& code, int margin, QSize moduleSize)
{
    return vision.call<&Vision::enlargedCode>(code, margin, moduleSize);
}

std::optional<Vision::DocumentOutline> Vision::documentOutline(const Image& image)
{
    return vision.call<&Vision::documentOutline>(image);
}

// Corners needs no qualifier, since parameters are looked up in Vision's scope; a return type
// stands before that scope begins, as in documentOutline above.
Image Vision::perspectiveCorrected(const Image& image, const Corners& corners)
{
    return vision.call<&Vision::perspectiveCorrected>(image, corners);
}

Image Vision::paperColour(const Image& image)
{
    return vision.call<&Vision::paperColour>(image);
}

double Vision::printDarkness(const Image& image, const Image& paper)
{
    return vision.call<&Vision::printDarkness>(image, paper);
}

QList<QRectF> Vision::faces(const Image& image)
{
    return vision.call<&Vision::faces>(image);
}

std::optional<Image> Vision::subjectMask(const Image& image)
{
    return vision.call<&Vision::subjectMask>(image);
}

bool Vision::canFindSubjects()
{
    return vision.call<&Vision::canFindSubjects>();
}

QList<Vision::TextLine> Vision::recogniseText(const Image& image)
{
    return vision.call<&Vision::recogniseText>(image);
}

QList<QList<Vision::TextLine>> Vision::textReadings(const Image& image)
{
    return vision.call<&Vision::textReadings>(image);
}

} // namespace parvalo
