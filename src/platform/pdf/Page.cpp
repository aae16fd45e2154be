#include "platform/pdf/Page.h"

#include "platform/base/Problem.h"
#include "platform/pdf/Document.h"
#include "platform/pdf/Reader.h"
#include "platform/pdf/Source.h"

#include <QImage>

#include <cmath>

namespace parvalo::Pdf {
namespace {

int wholePixels(double length)
{
    constexpr double roundingError = 1e-6; // 842 × (2000 / 842) may fall just short of 2000.
    constexpr double longest = 32767;
    if (length > longest)
        throw Problem(u"Cannot rasterise page."_s);
    return std::max(int(length + roundingError), 1);
}

} // namespace

Page::Page(std::shared_ptr<Source> source, int index)
    : m_source(std::move(source))
    , m_index(index)
    , m_geometry(m_source->pages[index].geometry)
{
}

Document Page::document() const
{
    return Document(m_source);
}

void Page::turn(int degrees)
{
    m_geometry.rotation = normalisedRotation(m_geometry.rotation + degrees);
}

void Page::add(std::variant<Label, Picture> content, const QRectF& box)
{
    m_marks.append({std::move(content), box.size(), m_geometry.drawingToFile(box)});
}

QImage Page::render(double scale) const
{
    const QSizeF scaled(size().width() * scale, size().height() * scale);
    if (scaled.isEmpty() || !std::isfinite(scaled.width() + scaled.height()))
        throw Problem(u"Invalid page size."_s);
    return rendered(*this, scale, {wholePixels(scaled.width()), wholePixels(scaled.height())});
}

QImage Page::thumbnail(QSize limit) const
{
    return render(std::min(limit.width() / size().width(), limit.height() / size().height()));
}

QString Page::text() const
{
    return layout(Layers::withoutMarks).text();
}

PageText Page::layout(Layers layers) const
{
    return textOf(*this, layers);
}

} // namespace parvalo::Pdf
