#include "platform/base/Cancellation.h"
#include "platform/base/Unicode.h"
#include "platform/imaging/ImageSource.h"
#include "platform/richtext/Typesetting.h"
#include "platform/richtext/Writers.h"
#include "platform/richtext/Writing.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <map>

namespace parvalo::RichText {
namespace {

constexpr double frameHeight = textHeight * unitsPerPoint;
constexpr double cellPadding = 3;
constexpr double borderWidth = 0.5;
constexpr double picturePixelsPerPoint = 300.0 / 72;
/// What must still fit on a page for a heading or a row to start there.
constexpr double roomForHeading = 60;
constexpr double roomForRow = 24;

/// Thrown to end the layout.
struct DoesNotFit {};

/// A place in the text frames.
struct Cursor {
    int page = 0;
    double y = 0;

    auto operator<=>(const Cursor&) const = default;
};

/// For searching, Qt names a glyph by the first character that has it, which for many ideographs is a look-alike from
/// the table of radicals. The right code is as long, so no offset in the file changes.
void nameIdeographs(QByteArray& pdf)
{
    constexpr qsizetype digits = 4;
    for (qsizetype at = 0; (at = pdf.indexOf(" beginbfrange\n", at + 1)) >= 0;) {
        const qsizetype end = pdf.indexOf("endbfrange", at);
        for (bool isInList = false; at + digits < end; ++at) {
            isInList = pdf[at] == '[' || (isInList && pdf[at] != ']');
            if (!isInList || !QByteArrayView(pdf).sliced(at).startsWith("<2F"))
                continue;
            const QChar radical(pdf.mid(at + 1, digits).toUShort(nullptr, 16));
            const char16_t ideograph = Unicode::nfkc(radical).front().unicode();
            pdf.replace(at + 1, digits, QByteArray::number(ideograph, 16).rightJustified(digits, '0'));
        }
    }
}

/// Paints pages into a PDF in memory, one after the other.
class Sheets {
public:
    struct Page {
        QList<std::pair<SetLine, QPointF>> lines;
        QList<QRectF> borders;
    };

    Sheets()
    {
        m_buffer.open(QIODevice::WriteOnly);
        m_writer.setResolution(int(72 * unitsPerPoint));
        m_writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));
        m_painter.begin(&m_writer);
    }

    int count() const { return m_count; }

    void paint(const Page& page)
    {
        checkCancellation();
        if (m_count++ > 0)
            m_writer.newPage();
        // Qt measures from the top of its rounded page.
        const QPointF corner(pageMargin, pageMargin + qRound(pageSize.height()) - pageSize.height());
        m_painter.resetTransform();
        m_painter.translate(corner * unitsPerPoint);
        m_painter.setPen(QPen(Qt::gray, borderWidth * unitsPerPoint));
        m_painter.drawRects(page.borders);
        m_painter.setPen(Qt::black);
        for (const auto& [line, place] : page.lines) {
            if (line.label)
                line.label->lineAt(0).draw(&m_painter, place);
            line.layout->lineAt(line.number).draw(&m_painter, place);
            for (const auto& [picture, area] : line.pictures)
                paint(*picture, area.translated(place));
        }
    }

    QByteArray finish()
    {
        m_painter.end();
        nameIdeographs(m_buffer.buffer());
        // Qt rounds a page to whole points; the exact size takes as many bytes.
        return m_buffer.buffer().replace("/MediaBox [0 0 595.000000 842.000000]",
                                         "/MediaBox [0 0 595.280000 841.890000]");
    }

private:
    void paint(const Picture& picture, const QRectF& area)
    {
        const int edge = qCeil(std::max(area.width(), area.height()) / unitsPerPoint * picturePixelsPerPoint);
        // Qt embeds a bitmap only once, so the last one is kept for a picture that repeats.
        if (m_lastPicture != std::pair(&picture, edge)) {
            const auto source = ImageSource::fromData(picture.bytes);
            m_lastBitmap = source ? source->thumbnail(edge) : QImage();
            m_lastPicture = {&picture, edge};
        }
        m_painter.setRenderHint(QPainter::LosslessImageRendering, !picture.isJpeg);
        m_painter.drawImage(area, m_lastBitmap);
    }

    QBuffer m_buffer;
    QPdfWriter m_writer{&m_buffer};
    QPainter m_painter;
    int m_count = 0;
    std::pair<const Picture*, int> m_lastPicture;
    QImage m_lastBitmap;
};

/// Shares lines out among pages. A page is painted and forgotten as soon as nothing more can come onto it.
class Pagination {
public:
    explicit Pagination(int pageLimit)
        : m_pageLimit(pageLimit)
    {
    }

    QByteArray write(const Document& document)
    {
        for (const Block& block : document.blocks)
            std::visit([this](const auto& content) { add(content); }, block);
        paintPagesBefore(m_cursor.page + 1);
        return m_sheets.finish();
    }

private:
    void paintPagesBefore(int page)
    {
        while (m_sheets.count() < page) {
            const int number = m_sheets.count();
            m_sheets.paint(m_pages[number]);
            m_pages.erase(number);
        }
    }

    /// Goes on to the next page unless that much fits on this one, or this one is still empty.
    void makeRoom(double height)
    {
        if (m_cursor.y == 0 || m_cursor.y + height <= frameHeight)
            return;
        m_cursor = {m_cursor.page + 1, 0};
        if (m_cursor.page >= m_pageLimit)
            throw DoesNotFit();
    }

    void place(const Paragraph& paragraph, double left, double width, const std::function<void()>& afterLine = {})
    {
        if (m_cursor.y > 0)
            m_cursor.y += paragraph.style.spaceBefore * unitsPerPoint;
        typeset(paragraph, width, [&](const SetLine& line) {
            if (line.height > frameHeight)
                throw DoesNotFit();
            makeRoom(line.height);
            m_pages[m_cursor.page].lines.append({line, {left * unitsPerPoint, m_cursor.y}});
            m_cursor.y += line.height;
            if (afterLine)
                afterLine();
        });
        m_cursor.y += paragraph.style.spaceAfter * unitsPerPoint;
    }

    void add(const Paragraph& paragraph)
    {
        if (paragraph.style.startsPage)
            makeRoom(frameHeight);
        else if (paragraph.style.heading > 0)
            makeRoom(roomForHeading * unitsPerPoint);
        place(paragraph, 0, textWidth, [this] { paintPagesBefore(m_cursor.page); });
    }

    void add(const Table& table)
    {
        for (const auto& row : table.rows) {
            addRow(row);
            paintPagesBefore(m_cursor.page);
        }
    }

    /// Each cell runs on by itself, over as many pages as it needs.
    void addRow(const QList<Cell>& row)
    {
        makeRoom(roomForRow * unitsPerPoint);
        const Cursor top = m_cursor;
        Cursor bottom = top;
        double left = 0;
        for (const Cell& cell : row) {
            const double padding = std::min(cellPadding, cell.width / 4);
            m_cursor = {top.page, top.y + padding * unitsPerPoint};
            for (const Paragraph& paragraph : cell.paragraphs)
                place(paragraph, left + padding, cell.width - 2 * padding);
            bottom = std::max(bottom, {m_cursor.page, std::min(m_cursor.y + padding * unitsPerPoint, frameHeight)});
            left += cell.width;
        }
        for (int page = top.page; page <= bottom.page; ++page) {
            QRectF border(QPointF(0, page == top.page ? top.y : 0),
                          QPointF(0, page == bottom.page ? bottom.y : frameHeight));
            for (const Cell& cell : row) {
                border.moveLeft(border.right());
                border.setWidth(cell.width * unitsPerPoint);
                m_pages[page].borders.append(border);
            }
        }
        m_cursor = bottom;
    }

    const int m_pageLimit;
    Sheets m_sheets;
    std::map<int, Sheets::Page> m_pages;
    Cursor m_cursor;
};

} // namespace

std::optional<QByteArray> writePdf(const Document& document, int pageLimit)
{
    try {
        return Pagination(pageLimit).write(document);
    } catch (const DoesNotFit&) {
        return {};
    }
}

} // namespace parvalo::RichText
