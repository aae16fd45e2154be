#pragma once

#include "platform/richtext/Builder.h"
#include "platform/richtext/DocFile.h"

#include <QHash>

namespace parvalo::RichText {

struct DocRun : RunFormat {
    std::optional<qsizetype> pictureOffset; ///< In the data stream.
    bool isFieldData = false;               ///< What lies there is no picture after all.
    std::optional<QChar> symbol;            ///< Stands in place of the text.
};

struct DocParagraph {
    ParagraphStyle style;
    DocRun run; ///< What its runs start from.
    int list = 0;
    int level = 0;
    bool isInTable = false;
    bool endsRow = false;
    bool endsInnerRow = false;
    QList<double> cellWidths;
};

/// Works out formats from a .doc file's styles and the lists of changes that it makes to them.
class DocFormats {
public:
    /// Charges the work of reading the changes to the builder.
    DocFormats(const DocFile& file, Builder& builder);

    /// Of the paragraph whose mark is at that position.
    DocParagraph paragraph(qsizetype position);
    DocRun run(Bytes changes, const DocRun& base) const;

private:
    struct Style {
        int base = -1;
        int heading = 0;
        Bytes paragraphChanges;
        Bytes runChanges;
    };

    void readFonts();
    void readStyles();
    QList<Style> chain(int number) const;
    void applyToRun(int code, Bytes value, const DocRun& base, DocRun& run) const;
    void applyToParagraph(Bytes changes, DocParagraph& paragraph, bool mayRefer) const;
    void visit(Bytes changes, const std::function<void(int code, Bytes value)>& visitor) const;

    const DocFile& m_file;
    Builder& m_builder;
    QStringList m_fonts;
    QList<Style> m_styles;
    DocParagraph m_defaults;
    QHash<int, DocParagraph> m_resolved;
};

} // namespace parvalo::RichText
