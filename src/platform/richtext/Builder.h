#pragma once

#include "platform/richtext/Document.h"

#include <QHash>
#include <QSet>

namespace parvalo::RichText {

using Blocks = QList<Block>;

/// Gathers what stands around a document's main text, and keeps count of the whole.
class Builder {
public:
    enum class Margin { header, footer };

    /// What it costs to look at one node or property of a file.
    static constexpr qsizetype costOfVisit = 16;

    /// Counts memory or work. A small file can ask for the same thing over and over, so there is a limit to the sum,
    /// at which the file is refused. Also checks for cancellation.
    void charge(qsizetype bytes);
    /// Counts a paragraph, a cell or a run of text in one look. Each takes hundreds of bytes, and some kilobytes in the
    /// writers, so a file with many times more than any book is TooLarge.
    void countPiece();
    /// Counts text that is kept towards the same limit, by how long the writers make it: a few hundred letters take as
    /// much room as a piece, and a tab as much as dozens. A small file can hold hundreds of megabytes of text.
    void countText(QStringView text);

    /// Null for bytes that aren't a bitmap. The same bytes give the same picture.
    std::shared_ptr<const Picture> picture(const QByteArray& bytes);
    /// Returns the mark that refers to the note.
    QString addNote(Blocks note);
    /// Keeps the paragraphs that say more than a page number, each once.
    void addMargin(Margin margin, const Blocks& blocks);
    Document finish(const Blocks& body) const;

private:
    void countBulk(qsizetype letters);

    qsizetype m_charged = 0;
    qsizetype m_bulk = 0; ///< In letters' worth.
    QHash<QByteArray, std::shared_ptr<const Picture>> m_pictures;
    int m_noteCount = 0;
    Blocks m_notes;
    Blocks m_header;
    Blocks m_footer;
    QSet<QString> m_marginTexts;
};

} // namespace parvalo::RichText
