#include "platform/base/Modules.h"
#include "platform/pdf/Failure.h"
#include "platform/pdf/FieldAppearances.h"
#include "platform/pdf/Flattening.h"
#include "platform/pdf/MarkAnnotations.h"

// The PDF module's calls into drawing on pages: labels, appearances and flattening, which need Qt Gui.
namespace parvalo {
namespace {

constexpr Modules::Module drawing{u"pdfdrawing", u"drawing on PDF pages"};

/// Drawing happens in the midst of saving, whose own message would hide which part is missing, or which function.
template <auto function, typename... Arguments>
decltype(auto) draw(Arguments&&... arguments)
{
    const auto own = [] {
        try {
            return drawing.own<function>();
        } catch (const Problem& problem) {
            throw Pdf::OwnProblem(problem);
        }
    }();
    return std::invoke(own, std::forward<Arguments>(arguments)...);
}

} // namespace

Pdf::Objects Pdf::markAnnotations(QPDF& file, const QList<Mark>& marks)
{
    return draw<&Pdf::markAnnotations>(file, marks);
}

void Pdf::flattenPages(QPDF& file, const Objects& pages, const QList<Geometry>& geometries)
{
    draw<&Pdf::flattenPages>(file, pages, geometries);
}

bool Pdf::needsAppearance(QPDF& file, Object widget)
{
    return draw<&Pdf::needsAppearance>(file, widget);
}

void Pdf::drawFieldAppearances(QPDF& file, const Objects& widgets)
{
    draw<&Pdf::drawFieldAppearances>(file, widgets);
}

} // namespace parvalo
