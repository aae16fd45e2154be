/*
 * Puts the characters of a page into reading order and finds text by its place. The constructor
 * reorders each line and moves the glyph boxes into shown coordinates; the queries then compare
 * points and areas with those boxes. Rows are the exception: they map the bounds back to the
 * upright page, because lines stand side by side only there when the page is turned. Lines are
 * expected in the order in which they are seen, from left to right.
 */
#include "platform/pdf/PageText.h"

#include "platform/base/Unicode.h"

#include <algorithm>
#include <span>

namespace parvalo::Pdf {
namespace {

using Glyph = PageText::Glyph;
using Line = PageText::Line;

bool isSpace(const Glyph& glyph)
{
    return Unicode::isWhiteSpace(glyph.character);
}

bool isRightToLeft(const Glyph& glyph)
{
    const auto direction = QChar::direction(glyph.character);
    return direction == QChar::DirR || direction == QChar::DirAL;
}

bool isLeftToRight(const Glyph& glyph)
{
    return QChar::direction(glyph.character) == QChar::DirL;
}

// Digits count as well, because a number reads from left to right even within right-to-left text.
bool keepsItsOrder(const Glyph& glyph)
{
    return isLeftToRight(glyph) || QChar::isDigit(glyph.character);
}

/// Reverses each run that begins and ends with a member and holds no breaker.
void reverseRuns(Line& line, bool (*isMember)(const Glyph&), bool (*isBreaker)(const Glyph&))
{
    for (auto start = std::ranges::find_if(line, isMember); start != line.end();) {
        const auto limit = std::find_if(start, line.end(), isBreaker);
        // Searches back from the breaker for the last member, so that spaces between the run and
        // the breaker stay where they are.
        const auto end = std::find_if(std::reverse_iterator(limit), std::reverse_iterator(start), isMember).base();
        std::reverse(start, end);
        start = std::find_if(limit, line.end(), isMember);
    }
}

void putInReadingOrder(Line& line)
{
    const auto rightToLeft = std::ranges::count_if(line, isRightToLeft);
    if (rightToLeft == 0)
        return;
    // With capitals for right-to-left letters, "12 CBA" is first reversed to "ABC 21", and then
    // its number is turned back to give "ABC 12". In a line that reads mostly from left to right,
    // only the foreign runs turn: "see CBA now" becomes "see ABC now". A tie counts as
    // right-to-left.
    if (rightToLeft >= std::ranges::count_if(line, isLeftToRight)) {
        std::ranges::reverse(line);
        reverseRuns(line, keepsItsOrder, isRightToLeft);
    } else {
        reverseRuns(line, isRightToLeft, keepsItsOrder);
    }
}

bool isLatinLigature(char32_t character)
{
    return character >= U'ﬀ' && character <= U'ﬆ';
}

QString textOf(std::span<const Glyph> glyphs)
{
    QString text;
    for (const Glyph& glyph : glyphs) {
        // Only these ligatures are spelled out, such as U+FB01 as "fi"; other characters stay as
        // the file has them. A zero adds nothing to the text.
        if (isLatinLigature(glyph.character))
            text += Unicode::nfkc(Unicode::fromCodePoint(glyph.character));
        else if (glyph.character != 0)
            text += QStringView(QChar::fromUcs4(glyph.character));
    }
    return text;
}

QRectF boundsOf(std::span<const Glyph> glyphs)
{
    QRectF bounds;
    // Uniting with a null box changes nothing, so glyphs without a place don't stretch the bounds.
    for (const Glyph& glyph : glyphs)
        bounds |= glyph.box;
    return bounds;
}

} // namespace

// Boxes arrive in the upright page's coordinates and are kept only as shown. The inverse is stored
// so that rows() can get back.
PageText::PageText(std::vector<Line> lines, const Matrix& toShown)
    : m_lines(std::move(lines))
    , m_toUpright(toShown.inverted())
{
    for (Line& line : m_lines) {
        putInReadingOrder(line);
        for (Glyph& glyph : line)
            glyph.box = toShown.mapRect(glyph.box);
    }
}

std::vector<Line> PageText::rows() const
{
    struct Piece {
        const Line* line;
        QRectF bounds;
    };
    std::vector<Piece> pieces;
    pieces.reserve(m_lines.size());
    for (const Line& line : m_lines)
        pieces.push_back({&line, m_toUpright.mapRect(boundsOf(line))});
    // Sorted by the centres, so that small and large type on one row end up next to each other.
    std::ranges::stable_sort(pieces, {}, [](const Piece& piece) { return piece.bounds.center().y(); });

    std::vector<Line> rows;
    for (auto start = pieces.begin(); start != pieces.end();) {
        // The first piece alone sets the limit, so a row can't creep down the page. With its
        // bottom at 20, pieces centred at 15 and 20 join it, and one at 25 starts the next row.
        const double bottom = start->bounds.bottom();
        const auto end = std::find_if(start + 1, pieces.end(),
                                      [&](const Piece& piece) { return piece.bounds.center().y() > bottom; });
        std::ranges::stable_sort(start, end, {}, [](const Piece& piece) { return piece.bounds.left(); });
        // The first character of the leftmost piece decides for the whole row. This needs lines
        // with at least one glyph.
        if (isRightToLeft(start->line->front()))
            std::reverse(start, end);
        Line& row = rows.emplace_back(*start->line);
        for (++start; start != end; ++start) {
            // The space between two pieces has no place of its own, hence the null box.
            row.push_back({U' ', {}});
            row.insert(row.end(), start->line->begin(), start->line->end());
        }
    }
    return rows;
}

QString PageText::text() const
{
    QStringList texts;
    for (const Line& line : m_lines)
        texts.append(textOf(line));
    return texts.join(u'\n');
}

QString PageText::textIn(const QRectF& area) const
{
    if (area.isEmpty())
        return {};
    const auto isInside = [&](const Glyph& glyph) { return !isSpace(glyph) && area.contains(glyph.box.center()); };
    QStringList texts;
    for (const Line& line : m_lines) {
        // Takes everything from the first glyph inside to the last one in reading order, so spaces
        // between them are kept, and so are glyphs in between that lie outside the area. Spaces at
        // either end are left out, and a line with nothing inside adds no empty line.
        const auto first = std::ranges::find_if(line, isInside);
        if (first != line.end())
            texts.append(textOf({first, std::find_if(line.rbegin(), line.rend(), isInside).base()}));
    }
    return texts.join(u'\n');
}

QString PageText::wordAt(QPointF point) const
{
    for (const Line& line : m_lines) {
        for (auto start = line.begin(); start != line.end();) {
            const auto end = std::find_if(start, line.end(), isSpace);
            // The bounds span the whole word, so a point in the gap between two letters still
            // finds it. A line that starts with a space gives an empty word first, whose null
            // bounds contain no point.
            if (boundsOf({start, end}).contains(point))
                return textOf({start, end});
            start = std::find_if_not(end, line.end(), isSpace);
        }
    }
    return {};
}

std::optional<PageText::Selection> PageText::lineAt(QPointF point) const
{
    for (const Line& line : m_lines) {
        // Where the bounds of lines overlap, the earlier line wins.
        if (const QRectF bounds = boundsOf(line); bounds.contains(point))
            return Selection{textOf(line), bounds};
    }
    return {};
}

} // namespace parvalo::Pdf
