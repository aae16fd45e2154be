#pragma once

#include "platform/richtext/Numbering.h"
#include "platform/richtext/RtfTokens.h"

#include <QHash>

namespace parvalo::RichText {

/// What an RTF file declares before its text: fonts, colours, styles and lists.
class RtfTables {
public:
    /// Takes the word, and the rest of its group if it opens a table. Answers whether it was one of these.
    bool read(const RtfTokens::Token& token, RtfTokens& tokens);

    /// Without a number, they are about the default font.
    QString family(std::optional<int> font) const;
    QString decode(const QByteArray& bytes, std::optional<int> font) const;
    Colour colour(int index) const { return m_colours.value(index); }
    int headingOfStyle(int style) const { return m_headings.value(style); }
    ListCatalogue& lists() { return m_lists; }

private:
    struct FontEntry {
        QString family;
        int codePage = 0; ///< 0 for the document's own.
    };

    void readFonts(RtfTokens& tokens);
    void readColours(RtfTokens& tokens);
    void readStyles(RtfTokens& tokens);
    void readLists(RtfTokens& tokens);
    QString readPattern(RtfTokens& tokens) const;
    void readListOverrides(RtfTokens& tokens);

    int m_codePage = 1252;
    int m_defaultFont = 0;
    QHash<int, FontEntry> m_fonts;
    QList<Colour> m_colours;
    QHash<int, int> m_headings;
    QHash<int, ListDefinition> m_definitions;
    ListCatalogue m_lists;
};

} // namespace parvalo::RichText
