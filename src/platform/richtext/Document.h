#pragma once

#include "platform/base/Literals.h"

#include <QList>
#include <QSizeF>

#include <memory>
#include <optional>
#include <variant>

/// Styled text: what every reader of word-processing files gives and every writer takes. Lengths are in points.
namespace parvalo::RichText {

/// The width that a page offers its text. No table or picture is wider.
inline constexpr double textWidth = 481.88;
inline constexpr double textHeight = 728.49;

struct Font {
    QString family = u"Times New Roman"_s;
    double size = 12;
    bool isBold = false;
    bool isItalic = false;

    bool operator==(const Font&) const = default;
};

enum class Script : quint8 { normal, raised, lowered };

/// 0xRRGGBB, or none.
using Colour = std::optional<quint32>;

struct Look {
    Font font;
    bool isUnderlined = false;
    bool isStruck = false;
    Script script = Script::normal;
    Colour colour;
    Colour background;
    QString link;

    bool operator==(const Look&) const = default;
};

struct Picture {
    QByteArray bytes; ///< A PNG or JPEG file.
    bool isJpeg = false;
    QSize pixels;

    QString format() const { return isJpeg ? u"jpeg"_s : u"png"_s; }
};

/// Text of one look, in which U+2028 breaks a line, or else one picture.
struct Span {
    QString text;
    Look look;
    std::shared_ptr<const Picture> picture;
    QSizeF pictureSize;
};

enum class Marker : quint8 { bullet, decimal, lowerLetter, upperLetter, lowerRoman, upperRoman };
constexpr size_t markerCount = size_t(Marker::upperRoman) + 1;

/// A number as a list with that marker shows it: 4, "d" or "IV".
QString numeral(int number, Marker marker);

/// A paragraph's place in a list. Its label is no part of the paragraph's text.
struct ListItem {
    static constexpr int levelCount = 9;
    static constexpr double indentStep = 24;

    int level = 0; ///< How many lists lie around its own.
    Marker marker = Marker::bullet;
    int number = 1;
    QString prefix; ///< "2." of the label "2.4)".
    QString suffix; ///< ")" of the same.

    QString label() const;
    double indent() const { return indentStep * (level + 1); }
    /// Whether it is the next item of the other's list.
    bool follows(const ListItem& other) const;
};

enum class Alignment : quint8 { left, centre, right, justified };

struct ParagraphStyle {
    static constexpr int headingLevels = 6;

    int heading = 0; ///< From 1; 0 for any other paragraph.
    Alignment alignment = Alignment::left;
    double indent = 0;
    double firstLineIndent = 0; ///< On top of the indent; it may be negative.
    double spaceBefore = 0;
    double spaceAfter = 0;
    bool startsPage = false;
    std::optional<ListItem> item;
};

struct Paragraph {
    QList<Span> spans;
    ParagraphStyle style;

    QString text() const;
    /// Judged by its first letter. Such a paragraph starts at the right, unless it is centred or justified.
    bool isRightToLeft() const { return text().isRightToLeft(); }
};

struct Cell {
    QList<Paragraph> paragraphs; ///< At least one.
    int columns = 1;
    double width = 0;
};

/// The cells of every row cover all the columns.
struct Table {
    QList<double> columnWidths;
    QList<QList<Cell>> rows;
};

using Block = std::variant<Paragraph, Table>;

struct Document {
    QList<Block> blocks;

    /// One paragraph for each line of the text. A final line feed ends the last one.
    static Document plain(const QString& text, const Font& font);

    /// In reading order, with those in tables.
    QList<Paragraph> paragraphs() const;
    /// Each paragraph, after its list label and a tab, and ended by a line feed.
    QString text() const;
};

} // namespace parvalo::RichText
