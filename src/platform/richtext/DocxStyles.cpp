/*
 * Works out how paragraphs and runs look by laying properties over each other, where a later layer
 * changes only what it mentions. A paragraph starts from the document defaults, takes its chain of
 * styles from the base down, and then its own properties. The resulting format is what the caller
 * hands to run(), which adds the character style and the run's own properties. The constructor
 * indexes the styles and builds the lists, so both are ready before the first paragraph.
 */
#include "platform/richtext/DocxStyles.h"

#include <QColor>

namespace parvalo::RichText {
namespace {

QString valueOf(const XmlNode& node)
{
    return node.attribute(u"val");
}

// An element without a value, as bold is usually written, counts as on. The value "none" matters
// for underlines, which are switched off by that name.
bool isOn(const XmlNode& node)
{
    const QString value = valueOf(node);
    return value != u"0" && value != u"false" && value != u"off" && value != u"none";
}

void readLength(const XmlNode& node, QStringView name, double& length, int sign = 1)
{
    // An absent attribute leaves the inherited length alone. A number that lengthOf does not
    // accept is taken as twips: "240" becomes 12 points, and "360" with the sign of a hanging
    // indent becomes -18.
    if (const QString text = node.attribute(name); !text.isEmpty())
        length = sign * lengthOf(text).value_or(fromTwips(node.number(name)));
}

Alignment alignmentOf(const QString& value)
{
    if (value == u"center")
        return Alignment::centre;
    if (value == u"right" || value == u"end")
        return Alignment::right;
    return value == u"both" || value == u"distribute" ? Alignment::justified : Alignment::left;
}

Script scriptOf(const QString& value)
{
    if (value == u"superscript")
        return Script::raised;
    return value == u"subscript" ? Script::lowered : Script::normal;
}

Colour highlightOf(const QString& name)
{
    // In this format green is the full 00FF00, whereas QColor reads the name as the darker 008000
    // of SVG.
    const QColor colour = name == u"green" ? QColor(Qt::green) : QColor::fromString(name);
    // A name that is no colour, such as "none", clears an inherited background.
    return colour.isValid() ? Colour(colour.rgb() & RGB_MASK) : std::nullopt;
}

void applyToParagraph(const XmlNode& properties, DocxStyles::Resolved& resolved)
{
    ParagraphStyle& style = resolved.style;
    for (const XmlNode& node : properties.children) {
        if (node.name == u"jc") {
            style.alignment = alignmentOf(valueOf(node));
        } else if (node.name == u"outlineLvl") {
            style.heading = headingOfOutlineLevel(node.number(u"val"));
        } else if (node.name == u"pageBreakBefore") {
            style.startsPage = isOn(node);
        } else if (node.name == u"spacing") {
            readLength(node, u"before", style.spaceBefore);
            readLength(node, u"after", style.spaceAfter);
        } else if (node.name == u"ind") {
            readLength(node, u"left", style.indent);
            readLength(node, u"start", style.indent);
            readLength(node, u"firstLine", style.firstLineIndent);
            readLength(node, u"hanging", style.firstLineIndent, -1);
        } else if (node.name == u"numPr") {
            // Either half may be absent, so a paragraph can change its level and keep the list
            // that its style gave it.
            resolved.list = node[u"numId"].number(u"val", resolved.list);
            resolved.level = node[u"ilvl"].number(u"val", resolved.level);
        }
    }
}

void readLevel(const XmlNode& node, ListDefinition& levels)
{
    static const QHash<QString, Marker> markers = {
        {u"bullet"_s, Marker::bullet},           {u"lowerLetter"_s, Marker::lowerLetter},
        {u"upperLetter"_s, Marker::upperLetter}, {u"lowerRoman"_s, Marker::lowerRoman},
        {u"upperRoman"_s, Marker::upperRoman},
    };
    const QString format = valueOf(node.find(u"numFmt"));
    QString pattern = format == u"none" ? QString() : valueOf(node[u"lvlText"]).trimmed();
    // Each placeholder becomes one character whose code is the level, so "%1.%2" turns into
    // character 0, a full stop and character 1.
    for (int level = 0; level < ListItem::levelCount; ++level)
        pattern.replace(u'%' + QString::number(level + 1), QChar(level));
    levels[clampedLevel(node.number(u"ilvl"))] = {markers.value(format, Marker::decimal),
                                                  node[u"start"].number(u"val", 1), pattern};
}

} // namespace

DocxStyles::DocxStyles(const XmlNode& styles, const XmlNode& numbering, const XmlNode& theme, Builder& builder)
    : m_builder(builder)
    , m_headingFont(theme.find(u"majorFont")[u"latin"].attribute(u"typeface"))
    , m_bodyFont(theme.find(u"minorFont")[u"latin"].attribute(u"typeface"))
{
    constexpr double sizeWithoutStyles = 10;
    // Set before the defaults are applied, so that it holds only where the file states no size.
    m_defaults.format.font.size = sizeWithoutStyles;
    apply(styles[u"docDefaults"][u"rPrDefault"][u"rPr"], m_defaults.format);
    applyToParagraph(styles[u"docDefaults"][u"pPrDefault"][u"pPr"], m_defaults);
    for (const XmlNode* style : styles.all(u"style")) {
        m_styles.insert(style->attribute(u"styleId"), style);
        if (style->attribute(u"type") == u"paragraph" && style->number(u"default") == 1)
            m_defaultStyle = style->attribute(u"styleId");
    }
    readLists(numbering);
}

void DocxStyles::readLists(const XmlNode& numbering)
{
    using List = ListCatalogue::List;
    const auto definitions = numbering.all(u"abstractNum").mid(0, ListCatalogue::mostLists);
    QHash<int, List> abstracts;
    QHash<QString, int> byStyle;
    for (const XmlNode* node : definitions) {
        List list{.counter = node->number(u"abstractNumId")};
        for (const XmlNode* level : node->all(u"lvl"))
            readLevel(*level, list.levels);
        abstracts.insert(list.counter, list);
        byStyle.insert(valueOf((*node)[u"styleLink"]), list.counter);
    }
    // Needs a second pass, because the definition linked to may come later. If 3 links to a style
    // that 7 defines, 3 becomes a copy of 7, with its levels and its counter.
    for (const XmlNode* node : definitions) {
        if (const XmlNode& link = (*node)[u"numStyleLink"])
            abstracts.insert(node->number(u"abstractNumId"), abstracts.value(byStyle.value(valueOf(link))));
    }
    for (const XmlNode* node : numbering.all(u"num")) {
        // This is a copy, so the overrides below leave other lists made from the same definition
        // as they are.
        List list = abstracts.value((*node)[u"abstractNumId"].number(u"val"));
        for (const XmlNode* change : node->all(u"lvlOverride")) {
            if (const XmlNode& level = (*change)[u"lvl"])
                readLevel(level, list.levels);
            if (const XmlNode& start = (*change)[u"startOverride"])
                list.restarts.insert(change->number(u"ilvl"), start.number(u"val"));
        }
        m_lists.add(node->number(u"numId"), list);
    }
}

QList<const XmlNode*> DocxStyles::chain(const QString& id) const
{
    QList<const XmlNode*> styles;
    // Goes from the named style towards its base and prepends, so that the base is applied first.
    // An unknown id ends the chain, and the limit ends one that loops; beyond it the most distant
    // styles are left out.
    for (const XmlNode* style = m_styles.value(id); style && styles.size() < longestStyleChain;
         style = m_styles.value(valueOf((*style)[u"basedOn"]))) {
        styles.prepend(style);
    }
    return styles;
}

void DocxStyles::apply(const XmlNode& runProperties, RunFormat& format) const
{
    m_builder.charge(qsizetype(runProperties.children.size()) * Builder::costOfVisit);
    for (const XmlNode& node : runProperties.children) {
        if (node.name == u"b") {
            format.font.isBold = isOn(node);
        } else if (node.name == u"i") {
            format.font.isItalic = isOn(node);
        } else if (node.name == u"sz") {
            // A plain number counts half points, so "21" is 10.5 points. Without a usable number
            // the present size is doubled and halved again, which keeps 10.5 as it is.
            format.font.size = lengthOf(valueOf(node)).value_or(node.number(u"val", int(format.font.size * 2)) / 2.0);
        } else if (node.name == u"u") {
            format.isUnderlined = isOn(node);
        } else if (node.isAny({u"strike", u"dstrike"})) {
            // Both elements share one flag. Switching dstrike off therefore keeps a strike that is
            // already set, while switching strike off clears it.
            format.isStruck = isOn(node) || (format.isStruck && node.name == u"dstrike");
        } else if (node.name == u"vanish") {
            format.isHidden = isOn(node);
        } else if (node.name == u"vertAlign") {
            format.script = scriptOf(valueOf(node));
        } else if (node.name == u"color") {
            format.colour = colourFromHex(valueOf(node));
        } else if (node.name == u"highlight") {
            format.background = highlightOf(valueOf(node));
        } else if (node.name == u"shd" && !format.background) {
            format.background = colourFromHex(node.attribute(u"fill"));
        } else if (node.name == u"rFonts") {
            if (const QString theme = node.attribute(u"asciiTheme"); !theme.isEmpty())
                format.font.family = theme.startsWith(u"major") ? m_headingFont : m_bodyFont;
            else if (const QString family = node.attribute(u"ascii"); !family.isEmpty())
                format.font.family = family;
        }
    }
}

DocxStyles::Resolved DocxStyles::paragraph(const XmlNode& properties)
{
    const QString named = valueOf(properties[u"pStyle"]);
    const QString id = m_styles.contains(named) ? named : m_defaultStyle;
    // A style's chain is applied once and the result kept under its id. Direct properties go onto
    // a copy further down, so they never reach other paragraphs with that style.
    if (!m_resolved.contains(id)) {
        Resolved resolved = m_defaults;
        for (const XmlNode* style : chain(id)) {
            // Comes before the style's own properties, so an outline level stated there overrides
            // the heading implied by the name.
            if (const int heading = headingOfStyleName(valueOf((*style)[u"name"])))
                resolved.style.heading = heading;
            applyToParagraph((*style)[u"pPr"], resolved);
            apply((*style)[u"rPr"], resolved.format);
        }
        m_resolved.insert(id, resolved);
    }
    Resolved resolved = m_resolved.value(id);
    applyToParagraph(properties, resolved);
    return resolved;
}

RunFormat DocxStyles::run(const XmlNode& properties, RunFormat format) const
{
    // The character style goes on first, so that the run's own properties win over it.
    if (const XmlNode& named = properties[u"rStyle"]) {
        for (const XmlNode* style : chain(valueOf(named)))
            apply((*style)[u"rPr"], format);
    }
    apply(properties, format);
    return format;
}

} // namespace parvalo::RichText
