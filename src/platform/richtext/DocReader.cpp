/*
 * Turns the bytes of a .doc file into a Document. The constructor indexes notes, anchors, section
 * ends and text boxes by position or shape id; read() then walks the body, splits it into
 * paragraphs, runs and marks, and hands these to a Flow. Notes and boxes go through blocksOf(),
 * which does the same walk over their range with a Flow of its own. Notes, anchors and boxes leave
 * their maps as they are used, so a reader serves for one read.
 */
#include "platform/richtext/DocFormats.h"
#include "platform/richtext/DocLists.h"
#include "platform/richtext/DocPictures.h"
#include "platform/richtext/Flow.h"

#include <QMap>

namespace parvalo::RichText {
namespace {

using Story = DocFile::Story;
using Structure = DocFile::Structure;

/// The control characters that have a meaning in the text.
enum Mark : char16_t {
    pictureMark = 0x01,
    cellMark = 0x07,
    shapeMark = 0x08,
    pageBreakMark = 0x0C,
    paragraphMark = 0x0D,
    columnBreakMark = 0x0E,
    fieldStart = 0x13,
    fieldResult = 0x14,
    fieldEnd = 0x15,
    noBreakHyphen = 0x1E,
    softHyphen = 0x1F,
};

/// Positions in the text; the end is left out.
struct Range {
    qsizetype start;
    qsizetype end;
};

class DocReader {
public:
    explicit DocReader(const QByteArray& bytes)
        : m_file(bytes)
        , m_text(m_file.text())
        , m_formats(m_file, m_builder)
        , m_lists(listsOf(m_file))
        , m_pictures(m_file)
    {
        findNotes(Structure::footnoteMarks, Structure::footnotes, Story::footnotes);
        findNotes(Structure::endnoteMarks, Structure::endnotes, Story::endnotes);
        const auto anchors = m_file.ranges(Structure::shapeAnchors, 26);
        for (qsizetype index = 0; index < anchors.count(); ++index)
            m_anchors.insert(anchors.start(index), anchors.record(index));
        const auto sections = m_file.ranges(Structure::sections, 12);
        // A section that ends at 500 has its mark at 499. A page break character there ends a
        // paragraph; elsewhere it breaks the page within one.
        for (qsizetype index = 0; index < sections.count(); ++index)
            m_sectionMarks.insert(sections.end(index) - 1);
        m_textBoxes = textBoxes(Structure::textBoxes, Story::textBoxes);
    }

    Document read()
    {
        Flow body(m_builder);
        // The body has to come first, as it takes out the boxes that have an anchor. The rest are
        // moved out of the map before the loop, because reading a box may itself take boxes from
        // the map.
        readRange({0, m_file.storyStart(Story::footnotes)}, body);
        // Those in groups of shapes have no anchor of their own.
        for (const Range& box : std::exchange(m_textBoxes, {}))
            body.addAside(blocksOf(box));
        readMargins();
        return m_builder.finish(body.finish());
    }

private:
    Range rangeOf(const DocFile::Ranges& ranges, qsizetype index, Story story) const
    {
        // The tables count from the start of their story: place 20 in a story that starts at 5000
        // is 5020 in the text.
        const qsizetype start = m_file.storyStart(story);
        return {start + ranges.start(index), start + ranges.end(index)};
    }

    void findNotes(Structure marks, Structure texts, Story story)
    {
        const auto places = m_file.ranges(marks, 2);
        const auto notes = m_file.ranges(texts, 0);
        for (qsizetype index = 0; index < std::min(places.count(), notes.count()); ++index)
            m_notes.insert(places.start(index), rangeOf(notes, index, story));
    }

    /// By the id of their shape. The last entry is always a spare one.
    QMultiMap<int, Range> textBoxes(Structure which, Story story) const
    {
        constexpr qsizetype isSpareAt = 8;
        constexpr qsizetype shapeAt = 14;
        QMultiMap<int, Range> found;
        const auto boxes = m_file.ranges(which, 22);
        for (qsizetype index = 0; index + 1 < boxes.count(); ++index) {
            Range range = rangeOf(boxes, index, story);
            // A second paragraph mark at the end would give an empty paragraph, so it is left out:
            // 10 to 14 becomes 10 to 13.
            if (range.end - range.start > 1 && m_text.mid(range.end - 2, 2) == u"\r\r")
                --range.end;
            if (boxes.record(index).u16(isSpareAt) == 0)
                found.insert(boxes.record(index).i32(shapeAt), range);
        }
        return found;
    }

    void readMargins()
    {
        // After the separators of notes come those of each section.
        using enum Builder::Margin;
        constexpr Builder::Margin kinds[] = {header, header, footer, footer, header, footer};
        const auto margins = m_file.ranges(Structure::margins, 0);
        // Each section has six entries in the order of the kinds: entry 8 gives 8 % 6 = 2, a
        // footer of the first section.
        for (qsizetype index = std::ssize(kinds); index + 1 < margins.count(); ++index)
            m_builder.addMargin(kinds[index % std::ssize(kinds)], blocksOf(rangeOf(margins, index, Story::margins)));
        for (const Range& box : textBoxes(Structure::marginTextBoxes, Story::marginTextBoxes))
            m_builder.addMargin(header, blocksOf(box));
    }

    Blocks blocksOf(Range range)
    {
        constexpr int deepest = 8;
        // Reading a note or box can lead to another one inside it, so the depth is bounded: the
        // ninth level is refused.
        if (++m_depth > deepest)
            refuse();
        Flow flow(m_builder);
        readRange(range, flow);
        --m_depth;
        return flow.finish();
    }

    bool endsParagraph(qsizetype position) const
    {
        const char16_t unit = m_text[position].unicode();
        return unit == paragraphMark || unit == cellMark
               || (unit == pageBreakMark && m_sectionMarks.contains(position));
    }

    void readRange(Range range, Flow& flow)
    {
        if (range.end > m_text.size())
            refuse();
        m_builder.charge(std::max<qsizetype>(range.end - range.start, 0));
        for (qsizetype start = range.start, position = start; position < range.end; ++position) {
            // The last paragraph may lack a mark. In "ab\rcd" the first has content 0 to 2 and
            // mark 2; the second has content 3 to 5, and its last letter, at 4, serves as the mark
            // too.
            if (endsParagraph(position) || position + 1 == range.end) {
                readParagraph({start, endsParagraph(position) ? position : range.end}, position, flow);
                start = position + 1;
            }
        }
    }

    void readParagraph(Range content, qsizetype mark, Flow& flow)
    {
        DocParagraph paragraph = m_formats.paragraph(mark);
        const bool endsCell = m_text[mark].unicode() == cellMark;
        // The end of a row has a paragraph of its own, which gives the cell widths and adds no
        // text.
        if (paragraph.endsRow && endsCell)
            return flow.endRow(paragraph.cellWidths);
        for (qsizetype start = content.start; start < content.end;) {
            const Bytes changes = m_file.runChanges(start);
            qsizetype end = start + 1;
            // Comparing addresses asks whether two characters share the same stored changes, not
            // whether the changes are alike. Equal ones that are stored apart just make two runs.
            while (end < content.end && m_file.runChanges(end).view().data() == changes.view().data())
                ++end;
            readRun({start, end}, m_formats.run(changes, paragraph.run), flow);
            start = end;
        }
        // If its mark is deleted, a paragraph isn't ended: its runs join those of the next one,
        // and it asks for no list item. A cell mark ends the paragraph even when deleted, so that
        // the cell is still closed.
        if (paragraph.endsInnerRow || (!endsCell && m_formats.run(m_file.runChanges(mark), paragraph.run).isDeleted))
            return;
        paragraph.style.item = m_lists.nextItem(paragraph.list, paragraph.level);
        flow.setInTable(paragraph.isInTable || endsCell);
        flow.endParagraph(paragraph.style);
        if (endsCell)
            flow.endCell();
    }

    void readRun(Range range, const DocRun& run, Flow& flow)
    {
        QString text;
        for (qsizetype position = range.start; position < range.end; ++position) {
            if (m_text[position] >= u' ') {
                text += run.symbol.value_or(m_text[position]);
            } else {
                // The text collected so far has to go out before the mark, or it would land behind
                // it.
                flow.addText(std::exchange(text, {}), run);
                readMark(position, run, flow);
            }
            if (m_notes.contains(position)) {
                flow.addText(std::exchange(text, {}), run);
                // The note leaves the map before it is read, so one that contains its own mark
                // can't lead back to itself.
                flow.addNote(blocksOf(m_notes.take(position)), run);
            }
        }
        flow.addText(text, run);
    }

    void readMark(qsizetype position, const DocRun& run, Flow& flow)
    {
        switch (m_text[position].unicode()) {
        case fieldStart: return flow.beginField();
        case fieldResult: return flow.beginFieldResult();
        case fieldEnd: return flow.endField();
        case pageBreakMark: return flow.addPageBreak();
        case columnBreakMark: return flow.addText(u"\n", run);
        case noBreakHyphen: return flow.addText(u"\u2011", run);
        case softHyphen: return flow.addText(u"\u00AD", run);
        case shapeMark: return readShape(m_anchors.take(position), run, flow);
        case pictureMark:
            if (run.pictureOffset && !run.isFieldData) {
                const auto [bytes, size] = m_pictures.inLine(*run.pictureOffset);
                flow.addPicture(bytes, size, run);
            }
            return;
        default: return flow.addText(m_text.sliced(position, 1), run);
        }
    }

    /// An anchor holds the shape's id, and then its left, top, right and bottom.
    void readShape(Bytes anchor, const DocRun& run, Flow& flow)
    {
        if (anchor.isEmpty())
            return;
        const int shape = anchor.i32(0);
        // As doubles, two 32-bit numbers can't overflow when subtracted. A left of 1440 and a
        // right of 4320 give 2880 twips, which are 144 points.
        const auto side = [&](int at) { return fromTwips(double(anchor.i32(at + 8)) - anchor.i32(at)); };
        flow.addPicture(m_pictures.ofShape(shape), {side(4), side(8)}, run);
        if (!m_textBoxes.contains(shape))
            return;
        // Taken out even if the run is deleted or hidden, since read() would otherwise add the box
        // as one without an anchor.
        const Range box = m_textBoxes.take(shape);
        if (!run.isDeleted && !run.isHidden)
            flow.addAside(blocksOf(box));
    }

    // The order of these members matters: they are initialised from top to bottom, the formats and
    // pictures keep references to the file, and the formats keep one to the builder.
    const DocFile m_file;
    const QString& m_text;
    Builder m_builder;
    DocFormats m_formats;
    ListCatalogue m_lists;
    DocPictures m_pictures;
    QHash<qsizetype, Range> m_notes;   ///< By the position of their mark.
    QHash<qsizetype, Bytes> m_anchors; ///< Likewise.
    QSet<qsizetype> m_sectionMarks;
    QMultiMap<int, Range> m_textBoxes;
    int m_depth = 0;
};

} // namespace

Document readDoc(const QByteArray& bytes)
{
    return DocReader(bytes).read();
}

} // namespace parvalo::RichText
