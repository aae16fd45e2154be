#pragma once

#include "platform/richtext/Bytes.h"

namespace parvalo::RichText {

/// The streams of a .doc file, its text, and where the format of each character is kept.
class DocFile {
public:
    /// The structures of the table stream, by their place in the header's list.
    enum class Structure {
        styles = 1,
        footnoteMarks = 2,
        footnotes = 3,
        sections = 6,
        margins = 11,
        runPages = 12,
        paragraphPages = 13,
        fonts = 15,
        pieces = 33,
        shapeAnchors = 40,
        endnoteMarks = 46,
        endnotes = 47,
        drawings = 50,
        textBoxes = 56,
        marginTextBoxes = 58,
        lists = 73,
        listOverrides = 74,
    };

    /// The stretches into which the text is divided, in their order.
    enum class Story { main, footnotes, margins, unused, comments, endnotes, textBoxes, marginTextBoxes };

    /// Positions in the text, and a record for what lies between each and the next.
    class Ranges {
    public:
        Ranges(Bytes bytes, qsizetype recordSize);
        qsizetype count() const { return m_count; }
        qsizetype start(qsizetype index) const { return m_bytes.u32(4 * index); }
        qsizetype end(qsizetype index) const { return start(index + 1); }
        Bytes record(qsizetype index) const;

    private:
        Bytes m_bytes;
        qsizetype m_recordSize;
        qsizetype m_count;
    };

    /// Refuses an encrypted file, and one from before Word 97.
    explicit DocFile(QByteArrayView bytes);

    Bytes mainStream() const { return Bytes(m_main); }
    Bytes dataStream() const { return Bytes(m_data); }
    Bytes structure(Structure which) const;
    /// The same with all that follows it, for a structure that is longer than the header says.
    Bytes structureAndRest(Structure which) const;
    Ranges ranges(Structure which, qsizetype recordSize) const { return {structure(which), recordSize}; }

    const QString& text() const { return m_text; }
    qsizetype storyStart(Story story) const;
    /// The changes to the format of the character at that position.
    Bytes runChanges(qsizetype position) const;
    /// The number of the style, and then the changes, of the paragraph whose mark is at that position.
    Bytes paragraphChanges(qsizetype position) const;

private:
    struct Piece {
        qsizetype position;
        qsizetype offset;
        int unitSize;
    };
    /// A range of offsets in the main stream.
    struct Formatted {
        qsizetype start;
        qsizetype end;
        Bytes changes;
    };

    void readPieces();
    QList<Formatted> readFormatPages(Structure which) const;
    Bytes changesAt(const QList<Formatted>& ranges, qsizetype position) const;

    QByteArray m_main;
    QByteArray m_table;
    QByteArray m_data;
    QString m_text;
    QList<Piece> m_pieces;
    QList<Formatted> m_runs;
    QList<Formatted> m_paragraphs;
};

} // namespace parvalo::RichText
