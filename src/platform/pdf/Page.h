#pragma once

#include "platform/pdf/Geometry.h"
#include "platform/pdf/Label.h"
#include "platform/pdf/Picture.h"

#include <QList>

#include <memory>
#include <variant>

namespace parvalo::Pdf {

class Document;
class PageText;
class Source;

/// Something added to a page. It is written as an annotation.
struct Mark {
    std::variant<Label, Picture> content;
    QSizeF size;
    Matrix toFile;
};

/// The parts of a page that can be taken without the others.
enum class Layers { all, withoutMarks, withoutAnnotations, onlyMarks };

/// A page of a document, with the changes made to it so far. It is a cheap value: changing it affects neither its
/// document nor other copies. Boxes are in shown coordinates (see Geometry). Rendering and reading text may happen on
/// several threads at once; they can be cancelled, and their failures are Problems.
class Page {
public:
    Page(std::shared_ptr<Source> source, int index);

    Document document() const;
    /// In its document, from 0.
    int index() const { return m_index; }
    const Geometry& geometry() const { return m_geometry; }
    /// As shown, in points.
    QSizeF size() const { return m_geometry.size(); }

    /// Clockwise, by a multiple of 90 degrees.
    void turn(int degrees);
    /// Adds a label, or a picture stretched over the box, upright as the page is now shown.
    void add(std::variant<Label, Picture> content, const QRectF& box);

    /// On white, with its annotations, at that many pixels to a point. Each side is rounded down, but is at least 1.
    QImage render(double scale) const;
    /// As large as fits in that many pixels.
    QImage thumbnail(QSize limit) const;
    /// The selectable text, in reading order. Labels that were added are no part of it.
    QString text() const;
    /// The characters of some of its layers, with their places.
    PageText layout(Layers layers) const;

    // For this layer itself.
    Source& source() const { return *m_source; }
    const QList<Mark>& marks() const { return m_marks; }

private:
    std::shared_ptr<Source> m_source;
    int m_index;
    Geometry m_geometry;
    QList<Mark> m_marks;
};

} // namespace parvalo::Pdf
