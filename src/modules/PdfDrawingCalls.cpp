#include "modules/PdfDrawing.h"
#include "platform/base/Modules.h"
#include "platform/pdf/Failure.h"

// The PDF module's calls into drawing on pages.
namespace parvalo {
namespace {

const Modules::PdfDrawing& drawing()
{
    // Drawing happens in the midst of saving, whose own message would hide which part is missing.
    try {
        return Modules::load<Modules::PdfDrawing>(u"pdfdrawing"_s, u"drawing on PDF pages"_s);
    } catch (const Problem& problem) {
        throw Pdf::OwnProblem(problem);
    }
}

} // namespace

Pdf::Objects Pdf::markAnnotations(QPDF& file, const QList<Mark>& marks)
{
    return drawing().markAnnotations(file, marks);
}

void Pdf::flattenPages(QPDF& file, const Objects& pages, const QList<Geometry>& geometries)
{
    drawing().flattenPages(file, pages, geometries);
}

bool Pdf::needsAppearance(QPDF& file, Object widget)
{
    return drawing().needsAppearance(file, widget);
}

void Pdf::drawFieldAppearances(QPDF& file, const Objects& widgets)
{
    drawing().drawFieldAppearances(file, widgets);
}

} // namespace parvalo
