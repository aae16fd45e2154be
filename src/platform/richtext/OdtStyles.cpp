/*
 * Resolves the named styles of an OpenDocument text into paragraph and run formats. Construction
 * indexes the style nodes by family and name and turns list styles into definitions at once, while
 * paragraph and span formats are worked out when asked for. Both walk a style's ancestors from the
 * most general to the most specific, so a later style overwrites what it mentions and inherits the
 * rest. Paragraph results are kept by name; a span is computed anew on top of the format it is
 * given.
 */
#include "platform/richtext/OdtStyles.h"

#include "platform/base/Numbers.h"

namespace parvalo::RichText {
namespace {

QString familyOf(QString list)
{
    // Only the first choice of a list counts: 'Some Font', serif gives Some Font.
    return list.section(u',', 0, 0).remove(u'\'').remove(u'"');
}

Alignment alignmentOf(const QString& value)
{
    static const QHash<QString, Alignment> alignments = {{u"center"_s, Alignment::centre},
                                                         {u"end"_s, Alignment::right},
                                                         {u"right"_s, Alignment::right},
                                                         {u"justify"_s, Alignment::justified}};
    // "start", "left" and unknown values all end up as left.
    return alignments.value(value, Alignment::left);
}

/// Of "super 58%" or "-33% 58%".
Script scriptOf(const QString& position)
{
    if (position.startsWith(u"sub") || position.startsWith(u'-'))
        return Script::lowered;
    return position.startsWith(u'0') ? Script::normal : Script::raised;
}

double sizeOf(const QString& value, double inherited)
{
    constexpr double largestPercentage = 1000;
    // A percentage refers to the inherited size, taken as textHeight at most, so that nested
    // percentages can't multiply without end. The result is rounded to a tenth: 115% of 10 is 10 *
    // 115 / 10 = 115, hence 11.5.
    if (const auto percentage = value.endsWith(u'%') ? Numbers::decimal(value.chopped(1)) : std::nullopt)
        return qRound(std::min(inherited, textHeight) * std::clamp(*percentage, 0.0, largestPercentage) / 10) / 10.0;
    return lengthOf(value).value_or(inherited);
}

void applyToParagraph(const XmlNode& properties, ParagraphStyle& style)
{
    // A length that can't be read leaves the inherited value alone, whereas an unknown alignment
    // resets it to left.
    for (const auto& [name, value] : properties.attributes) {
        if (name == u"text-align")
            style.alignment = alignmentOf(value);
        else if (name == u"break-before")
            style.startsPage = value == u"page";
        else if (name == u"margin-left")
            style.indent = lengthOf(value).value_or(style.indent);
        else if (name == u"text-indent")
            style.firstLineIndent = lengthOf(value).value_or(style.firstLineIndent);
        else if (name == u"margin-top")
            style.spaceBefore = lengthOf(value).value_or(style.spaceBefore);
        else if (name == u"margin-bottom")
            style.spaceAfter = lengthOf(value).value_or(style.spaceAfter);
    }
}

ListLevel numberedLevel(const XmlNode& node, int level)
{
    static const QHash<QString, Marker> markers = {{u"a"_s, Marker::lowerLetter},
                                                   {u"A"_s, Marker::upperLetter},
                                                   {u"i"_s, Marker::lowerRoman},
                                                   {u"I"_s, Marker::upperRoman}};
    const QString format = node.attribute(u"num-format");
    if (format.isEmpty())
        return {.pattern = {}};
    QString pattern = node.attribute(u"num-prefix");
    // The character whose code is a level stands for that level's number. With display-levels 3 at
    // level 2, outer runs over 0 and 1, so the pattern holds the characters 0, 1 and 2 with full
    // stops between them, as for 1.2.3.
    for (int outer = clampedLevel(level + 1 - node.number(u"display-levels", 1)); outer < level; ++outer)
        pattern.append(QChar(outer)).append(u'.');
    pattern += QChar(level) + node.attribute(u"num-suffix");
    return {markers.value(format, Marker::decimal), node.number(u"start-value", 1), pattern};
}

ListDefinition definitionOf(const XmlNode& style)
{
    ListDefinition levels;
    // Some writers describe only the first level of a numbered list, however deep they nest it.
    const auto numbered = style.all(u"list-level-style-number");
    if (numbered.size() == 1 && !style[u"list-level-style-bullet"] && !style[u"list-level-style-image"]) {
        // The node is read once per level, so that each pattern refers to its own level's number.
        for (int level = 0; level < ListItem::levelCount; ++level)
            levels[level] = numberedLevel(*numbered.first(), level);
    }
    for (const XmlNode& node : style.children) {
        // The file counts levels from 1, the definition from 0. A level out of range is skipped,
        // as it would index past the end.
        const int level = node.number(u"level") - 1;
        if (node.isAny({u"list-level-style-number", u"outline-level-style"}) && level == clampedLevel(level))
            levels[level] = numberedLevel(node, level);
    }
    return levels;
}

} // namespace

OdtStyles::OdtStyles(const XmlNode& stylesFile, const XmlNode& ownFile, Builder& builder)
    : m_builder(builder)
{
    // The file's own declarations come second, here and in the calls of collect(), so that they
    // replace common ones of the same name.
    for (const XmlNode* file : {&stylesFile, &ownFile}) {
        for (const XmlNode* font : (*file)[u"font-face-decls"].all(u"font-face"))
            m_fonts.insert(font->attribute(u"name"), familyOf(font->attribute(u"font-family")));
    }
    collect(stylesFile[u"styles"]);
    collect(ownFile[u"automatic-styles"]);
}

void OdtStyles::collect(const XmlNode& styles)
{
    for (const XmlNode& node : styles.children) {
        if (node.isAny({u"style", u"default-style"}))
            m_styles.insert({node.attribute(u"family"), node.attribute(u"name")}, &node);
        else if (node.name == u"list-style" && m_lists.size() < ListCatalogue::mostLists)
            m_lists.insert(node.attribute(u"name"), definitionOf(node));
        else if (node.name == u"outline-style")
            m_outline = definitionOf(node);
    }
}

QList<const XmlNode*> OdtStyles::chain(const QString& family, const QString& name) const
{
    QList<const XmlNode*> styles;
    // Prepending puts the most general style first: the default, Standard, P1 for a P1 whose
    // parent is Standard. The length limit also ends a chain whose styles name each other as
    // parents.
    for (QString next = name; !next.isEmpty() && styles.size() < longestStyleChain;) {
        const XmlNode* style = m_styles.value({family, next});
        if (!style)
            break;
        styles.prepend(style);
        next = style->attribute(u"parent-style-name");
    }
    if (const XmlNode* defaults = m_styles.value({family, {}}))
        styles.prepend(defaults);
    return styles;
}

void OdtStyles::apply(const XmlNode& textProperties, RunFormat& format) const
{
    constexpr int boldWeight = 600;
    m_builder.charge(qsizetype(textProperties.attributes.size()) * Builder::costOfVisit);
    for (const auto& [name, value] : textProperties.attributes) {
        // Weights come as words or numbers: "normal" converts to 0 and isn't bold, "700" is.
        if (name == u"font-weight")
            format.font.isBold = value == u"bold" || value.toInt() >= boldWeight;
        else if (name == u"font-style")
            format.font.isItalic = value != u"normal";
        else if (name == u"font-size")
            format.font.size = sizeOf(value, format.font.size);
        else if (name == u"font-name")
            format.font.family = m_fonts.value(value, value);
        else if (name == u"font-family")
            format.font.family = familyOf(value);
        else if (name == u"text-underline-style")
            format.isUnderlined = value != u"none";
        else if (name == u"text-line-through-style")
            format.isStruck = value != u"none";
        else if (name == u"text-position")
            format.script = scriptOf(value);
        else if (name == u"color")
            format.colour = colourFromHex(value);
        else if (name == u"background-color")
            format.background = colourFromHex(value);
        else if (name == u"display")
            format.isHidden = value == u"none";
    }
}

OdtStyles::Resolved OdtStyles::paragraph(const QString& name)
{
    // Resolving starts from a blank format, so the name alone determines the result and it can be
    // reused. An unknown name is kept as well, with just the family's default applied.
    if (const auto known = m_resolved.constFind(name); known != m_resolved.cend())
        return *known;
    Resolved resolved;
    for (const XmlNode* style : chain(u"paragraph"_s, name)) {
        applyToParagraph((*style)[u"paragraph-properties"], resolved.style);
        apply((*style)[u"text-properties"], resolved.format);
        if (const QString list = style->attribute(u"list-style-name"); !list.isEmpty())
            resolved.listStyle = list;
    }
    return *m_resolved.insert(name, resolved);
}

RunFormat OdtStyles::span(const QString& name, RunFormat format) const
{
    // What no style in the chain sets, and the base of a percentage size, come from the caller's
    // format.
    for (const XmlNode* style : chain(u"text"_s, name))
        apply((*style)[u"text-properties"], format);
    return format;
}

double OdtStyles::columnWidth(const QString& name) const
{
    // Looks at this one style, without its ancestors or the family's default.
    const XmlNode* style = m_styles.value({u"table-column"_s, name});
    return style ? lengthOf((*style)[u"table-column-properties"].attribute(u"column-width")).value_or(0) : 0;
}

} // namespace parvalo::RichText
