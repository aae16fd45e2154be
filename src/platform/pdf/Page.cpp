/*
 * Holds a page's turns and added marks in the page value itself, over a source that its copies
 * share.
 */
#include "platform/pdf/Page.h"

#include "platform/pdf/Document.h"
#include "platform/pdf/Reader.h"
#include "platform/pdf/Source.h"

namespace parvalo::Pdf {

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
    // The map to the file is fixed with the geometry of this moment, so a later turn() turns the
    // mark along with the page.
    m_marks.append({std::move(content), box.size(), m_geometry.drawingToFile(box)});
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
