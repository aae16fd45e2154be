#pragma once

#include "platform/pdf/Matrix.h"

#include <QString>

#include <optional>
#include <vector>

namespace parvalo::Pdf {

/// The characters of a page and their places, in shown coordinates (see Geometry).
class PageText {
public:
    struct Glyph {
        char32_t character;
        QRectF box; ///< Null for the space between two words.
    };
    using Line = std::vector<Glyph>;

    struct Selection {
        QString text;
        QRectF bounds;
    };

    PageText() = default;
    /// Takes lines whose characters run from left to right whatever their script, and the way from their boxes to the
    /// page as it is now shown.
    PageText(std::vector<Line> lines, const Matrix& toShown);

    /// In reading order: column after column, and right to left in the scripts that are read so.
    const std::vector<Line>& lines() const { return m_lines; }
    /// The same characters as rows across the whole page, which keeps the cells of a table's row together.
    std::vector<Line> rows() const;

    /// The lines, joined by line feeds.
    QString text() const;
    /// The same for the characters whose middles lie in the area.
    QString textIn(const QRectF& area) const;
    QString wordAt(QPointF point) const;
    std::optional<Selection> lineAt(QPointF point) const;

private:
    std::vector<Line> m_lines;
    Matrix m_toUpright;
};

} // namespace parvalo::Pdf
