#pragma once

#include "platform/richtext/Builder.h"
#include "platform/richtext/Reading.h"

namespace parvalo::RichText {

/// Makes blocks of one stretch of text as a reader comes upon it: the main text, a note, a header or a text box.
/// Whatever a file says is brought within sensible bounds here, so that the writers can trust it.
class Flow {
public:
    explicit Flow(Builder& builder);

    void addText(QStringView text, const RunFormat& format);
    /// A size that isn't known is empty.
    void addPicture(const QByteArray& bytes, QSizeF size, const RunFormat& format);
    void addNote(const Blocks& note, RunFormat format);
    /// Blocks that are to follow the current paragraph.
    void addAside(const Blocks& blocks);
    void addPageBreak();
    void endParagraph(ParagraphStyle style);
    bool hasOpenParagraph() const { return !m_spans.isEmpty() || !m_beforeBreaks.isEmpty(); }

    /// Text is a field's instruction until its result begins. Only the result is kept, and the address of a link.
    void beginField();
    void beginFieldResult();
    void endField();

    /// Whether the paragraphs that end from now on lie in a cell. A table inside a cell gives only its paragraphs.
    void setInTable(bool isInTable);
    bool isInTable() const { return m_isInTable; }
    void endCell();
    /// With the widths of its cells, as far as they are known.
    void endRow(const QList<double>& widths);

    Blocks finish();

private:
    struct Field {
        QString instruction;
        bool isInResult = false;
        QString link;
    };

    Field* unfinishedField();
    Look lookOf(const RunFormat& format) const;
    void append(const Block& block);
    void appendParagraph(QList<Span> spans, ParagraphStyle style);
    void endTable();

    Builder& m_builder;
    Blocks m_blocks;
    QList<Span> m_spans;
    QList<QList<Span>> m_beforeBreaks; ///< The current paragraph up to each of its page breaks.
    Blocks m_asides;
    bool m_startsPage = false;
    QList<Field> m_fields;

    bool m_isInTable = false;
    QList<Paragraph> m_cell;
    QList<Cell> m_row;
    QList<QList<Cell>> m_rows;
};

} // namespace parvalo::RichText
