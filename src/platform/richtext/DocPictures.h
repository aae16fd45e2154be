#pragma once

#include "platform/richtext/DocFile.h"

#include <QHash>

namespace parvalo::RichText {

/// Finds the bitmaps of a .doc file. One that is missing or damaged has no bytes: it doesn't cost the text.
class DocPictures {
public:
    struct Found {
        QByteArray bytes;
        QSizeF size;
    };

    explicit DocPictures(const DocFile& file);

    /// A picture that stands in the line, by its offset in the data stream.
    Found inLine(qsizetype offset) const;
    /// The picture of a floating shape.
    QByteArray ofShape(int shape) const;

private:
    void collect(Bytes records, int depth);
    QByteArray bitmapOf(Bytes entry) const;

    const DocFile& m_file;
    QList<Bytes> m_entries;
    QHash<int, int> m_entryOfShape;
    int m_shape = 0; ///< The one being collected.
};

} // namespace parvalo::RichText
