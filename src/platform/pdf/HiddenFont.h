#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace parvalo::Pdf {

/// The font of text that is never seen: any character, as wide as in Helvetica, and no outlines.
/// Characters are numbered from 1 in the order of their first use.
class HiddenFont {
public:
    static constexpr double unitsPerEm = 1000;

    /// The text as the operand of Tj.
    QByteArray encode(const QString& text);
    /// At a font size of 1.
    double width(const QString& text);

    /// The widths of the characters used, as the value of /W.
    QByteArray widths() const;
    QByteArray toUnicode() const;
    QByteArray glyphMap() const;
    /// A TrueType file of empty glyphs. Some readers complain of a font that isn't embedded.
    static QByteArray program();

private:
    struct Character {
        QString text;
        int width;
    };

    int codeOf(char32_t codePoint);

    QList<Character> m_characters;
    QHash<char32_t, int> m_codes;
};

} // namespace parvalo::Pdf
