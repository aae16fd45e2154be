/*
 * Reads RTF by pulling one token at a time and letting it change the state of the innermost group
 * or add to the current flow. m_groups mirrors the open braces, and a new group starts as a copy
 * of the one around it, so that a closing brace undoes the formatting set inside. m_stories holds
 * the main text and, above it, the notes, margins and text boxes that are still open, each with a
 * flow of its own. Words that fit none of the handlers here go to the tables, which later supply
 * fonts, colours, headings and lists.
 */
#include "platform/base/Regex.h"
#include "platform/richtext/Flow.h"
#include "platform/richtext/RtfTables.h"

#include <deque>
#include <unordered_map>

namespace parvalo::RichText {
namespace {

using Token = RtfTokens::Token;

/// For a file that has only the labels of its lists, as older programs write them.
ListItem itemOfLabel(const QString& label, int level)
{
    // "(b)" splits into "(", "b" and ")", and "1.2." into "1.", "2" and ".". A letter counts only
    // before a dot or bracket, so a bare "o" used as a bullet gets no number. Six digits at most
    // keep the number within an int.
    static const Regex numbered(uR"(^(.*?)([0-9]{1,6}|[a-zA-Z](?=[.)]))([.)]?)$)"_s);
    constexpr qsizetype longest = 40;
    ListItem item{.level = clampedLevel(level)};
    const auto match = numbered.first(label.trimmed().left(longest));
    if (!match)
        return item;
    const QChar first = match->text(2).front();
    item.marker = first.isDigit() ? Marker::decimal : first.isLower() ? Marker::lowerLetter : Marker::upperLetter;
    // Letters count from 1, so "c" and "C" both give 3.
    item.number = first.isDigit() ? match->text(2).toInt() : first.toLower().unicode() - u'a' + 1;
    item.prefix = match->text(1);
    item.suffix = match->text(3);
    return item;
}

// The first token has to be an opening brace, since the others act on the innermost group and
// there is none before it.
class RtfReader {
public:
    explicit RtfReader(QByteArrayView bytes)
        : m_tokens(bytes)
    {
        // The story of the main text stays at the bottom of the stack until read() finishes it.
        m_stories.push_back({Flow(m_builder)});
    }

    Document read()
    {
        // The condition comes last because no group is open before the first token. Bytes after
        // the document's own closing brace are ignored.
        do {
            take(m_tokens.next());
            // Whoever read a group to its end took the closing brace as well.
            while (m_groups.size() > m_tokens.depth())
                closeGroup();
        } while (!m_groups.isEmpty());
        return m_builder.finish(flow().finish());
    }

private:
    /// What has to be done at the end of a group.
    enum class Role { none, document, field, note, header, footer, textBox };
    // Text goes to the flow, to the story's label or is dropped. Nested groups inherit this, so
    // one word can silence a whole shape.
    enum class Target { text, label, nowhere };

    struct ParagraphFormat {
        ParagraphStyle style;
        int list = 0;
        int level = 0;
        bool isInTable = false;
    };

    // Copied for a nested group except for the role, which take() sets anew so that the end of a
    // story or field is handled once.
    struct Group {
        RunFormat format;
        std::optional<int> font;
        ParagraphFormat paragraph;
        int fallbackLength = 1;
        Target target = Target::text;
        Role role = Role::none;
    };

    // Labels and cell widths are kept per story, so a note inside a table row leaves the measures
    // of that row alone.
    struct Story {
        Flow flow;
        QString label;
        QList<double> cellWidths;
        double cellEdge = 0;
    };

    Group& group() { return m_groups.last(); }
    Story& story() { return m_stories.back(); }
    Flow& flow() { return story().flow; }

    void take(const Token& token)
    {
        // The star applies to the next token alone, so the flag is taken and renewed in one step.
        // In "{\*\foo text}" the unknown word skips its group; without the star, the text would
        // count as content.
        const bool isOptional = std::exchange(m_isOptional, token.is("*"));
        if (token.kind == Token::Kind::open) {
            m_groups.append(m_groups.isEmpty() ? Group() : group());
            group().role = m_groups.size() == 1 ? Role::document : Role::none;
        } else if (token.kind == Token::Kind::text) {
            addText(m_tables.decode(token.bytes, group().font));
        } else if (token.kind == Token::Kind::word) {
            const bool isKnown = takeCharacter(token) || takeRunFormat(token) || takeParagraphFormat(token)
                                 || takeStructure(token) || takeDestination(token) || m_tables.read(token, m_tokens);
            if (isOptional && !isKnown)
                m_tokens.skipGroup();
        }
    }

    void closeGroup()
    {
        // The last paragraph of a story may lack an end mark of its own. It has to be ended before
        // the group is removed, as its format is stored there.
        const Role role = group().role;
        if (role != Role::none && role != Role::field && flow().hasOpenParagraph())
            endParagraph();
        m_groups.removeLast();
        if (role == Role::field)
            return flow().endField();
        // The flow of the document itself is left for read() to finish.
        if (role == Role::none || role == Role::document)
            return;
        // The blocks are taken before their story is popped. From then on flow() and format() mean
        // the surrounding text, to which a note or text box is attached.
        const Blocks blocks = flow().finish();
        m_stories.pop_back();
        if (role == Role::note)
            flow().addNote(blocks, format());
        else if (role == Role::textBox)
            flow().addAside(blocks);
        else
            m_builder.addMargin(role == Role::header ? Builder::Margin::header : Builder::Margin::footer, blocks);
    }

    RunFormat format()
    {
        // The group keeps only the number of its font, so the family is filled in from the font
        // table here.
        RunFormat format = group().format;
        format.font.family = m_tables.family(group().font);
        return format;
    }

    void addText(QStringView text)
    {
        if (group().target == Target::text)
            flow().addText(text, format());
        else if (group().target == Target::label)
            story().label += text;
    }

    void endParagraph()
    {
        // This is a copy: the list item set below belongs to one paragraph and mustn't pass to the
        // next through the group.
        auto [style, list, level, isInTable] = group().paragraph;
        // Taken even where a known list makes it unnecessary, or it would run into the label of
        // the next paragraph.
        const QString label = std::exchange(story().label, {});
        if (m_tables.lists().has(list))
            style.item = m_tables.lists().nextItem(list, level);
        else if (!label.trimmed().isEmpty())
            style.item = itemOfLabel(label, level);
        flow().setInTable(isInTable);
        flow().endParagraph(style);
    }

    bool takeCharacter(const Token& token)
    {
        static const std::unordered_map<std::string_view, QChar> characters = {
            {"tab", u'\t'},         {"line", u'\n'},        {"emdash", u'—'},       {"endash", u'–'},
            {"lquote", u'‘'},       {"rquote", u'’'},       {"ldblquote", u'“'},    {"rdblquote", u'”'},
            {"bullet", u'•'},       {"~", u'\u00A0'},       {"-", u'\u00AD'},       {"_", u'\u2011'},
            {"zwj", u'\u200D'},     {"zwnj", u'\u200C'},    {"ltrmark", u'\u200E'}, {"rtlmark", u'\u200F'},
            {"qmspace", u'\u2005'}, {"emspace", u'\u2003'}, {"enspace", u'\u2002'},
        };
        if (token.is("u")) {
            // Codes above 32767 are usually written as negative numbers, which the cast wraps:
            // -3913 becomes 0xF0B7. A character outside the basic plane arrives as two such words,
            // one for each surrogate.
            addText(QString(QChar(char16_t(token.value))));
            // The fallback repeats the character for programs without Unicode and would otherwise
            // show up as well.
            m_tokens.skipFallback(group().fallbackLength);
        } else if (token.is("uc")) {
            group().fallbackLength = token.value;
        } else if (const auto character = characters.find(token.word); character != characters.end()) {
            addText(QString(character->second));
        } else {
            return false;
        }
        return true;
    }

    bool takeRunFormat(const Token& token)
    {
        RunFormat& format = group().format;
        const bool isOn = token.value != 0;
        if (token.is("plain")) {
            // This clears the hidden and deleted marks too.
            format = {};
            group().font.reset();
        } else if (token.is("f")) {
            group().font = token.value;
        } else if (token.is("fs")) {
            // Sizes come in half points, so \fs24 means 12 points.
            format.font.size = token.value / 2.0;
        } else if (token.is("b")) {
            format.font.isBold = isOn;
        } else if (token.is("i")) {
            format.font.isItalic = isOn;
        } else if (token.isAny({"ul", "uld", "uldb", "uldash", "ulth", "ulw", "ulwave", "ulnone"})) {
            format.isUnderlined = isOn && !token.is("ulnone");
        } else if (token.isAny({"strike", "striked"})) {
            format.isStruck = isOn;
        } else if (token.isAny({"super", "sub", "nosupersub"})) {
            format.script = token.is("super") ? Script::raised : token.is("sub") ? Script::lowered : Script::normal;
        } else if (token.is("cf")) {
            // An index beyond the table gives no colour.
            format.colour = m_tables.colour(token.value);
        } else if (token.isAny({"highlight", "chcbpat"})) {
            format.background = m_tables.colour(token.value);
        } else if (token.is("v")) {
            format.isHidden = isOn;
        } else if (token.is("deleted")) {
            format.isDeleted = isOn;
        } else {
            return false;
        }
        return true;
    }

    bool takeParagraphFormat(const Token& token)
    {
        static const std::unordered_map<std::string_view, Alignment> alignments = {
            {"ql", Alignment::left}, {"qc", Alignment::centre}, {"qr", Alignment::right}, {"qj", Alignment::justified}};
        // With 20 twips to the point, \li720 sets the indent to 36 points.
        static const std::unordered_map<std::string_view, double ParagraphStyle::*> lengths = {
            {"li", &ParagraphStyle::indent},
            {"fi", &ParagraphStyle::firstLineIndent},
            {"sb", &ParagraphStyle::spaceBefore},
            {"sa", &ParagraphStyle::spaceAfter}};
        ParagraphFormat& paragraph = group().paragraph;
        // The list and the place in a table are forgotten as well, and have to be set again after
        // this word.
        if (token.is("pard"))
            paragraph = {};
        else if (alignments.contains(token.word))
            paragraph.style.alignment = alignments.at(token.word);
        else if (lengths.contains(token.word))
            paragraph.style.*lengths.at(token.word) = fromTwips(token.value);
        else if (token.is("s"))
            paragraph.style.heading = m_tables.headingOfStyle(token.value);
        else if (token.is("outlinelevel"))
            paragraph.style.heading = headingOfOutlineLevel(token.value);
        else if (token.is("pagebb"))
            paragraph.style.startsPage = token.value != 0;
        else if (token.is("ls"))
            paragraph.list = token.value;
        else if (token.is("ilvl"))
            paragraph.level = token.value;
        else if (token.is("intbl"))
            paragraph.isInTable = true;
        else
            return false;
        return true;
    }

    bool takeStructure(const Token& token)
    {
        // A backslash before a line break arrives as the word "\n" or "\r" and means the same as
        // \par. The end of a nested cell merely ends a paragraph of the cell around it.
        if (token.isAny({"par", "\n", "\r", "nestcell"})) {
            // When the mark itself is deleted, the paragraph runs on into the next one.
            if (group().target == Target::text && !group().format.isDeleted)
                endParagraph();
        } else if (token.is("sect")) {
            // A \sect right after a \par therefore doesn't end a second, empty paragraph.
            if (flow().hasOpenParagraph())
                endParagraph();
        } else if (token.is("page")) {
            flow().addPageBreak();
        } else if (token.is("cell")) {
            // The last paragraph of a cell counts as part of the table even without \intbl. It is
            // ended for an empty cell too, and before the cell is.
            group().paragraph.isInTable = true;
            endParagraph();
            flow().endCell();
        } else if (token.is("row")) {
            // The widths stay until the next \trowd, so that rows can share one definition.
            flow().endRow(story().cellWidths);
        } else if (token.is("trowd")) {
            story().cellWidths.clear();
            story().cellEdge = 0;
        } else if (token.isAny({"trleft", "cellx"})) {
            // Edges are measured from a common origin, so a width is the distance from the edge
            // before: \trleft-108, \cellx4320 and \cellx8640 give a start of -5.4 and widths of
            // 221.4 and 216 points.
            const double edge = fromTwips(token.value);
            if (token.is("cellx"))
                story().cellWidths.append(edge - story().cellEdge);
            story().cellEdge = edge;
        } else {
            return false;
        }
        return true;
    }

    void beginStory(Role role)
    {
        // A group holds one story at most, because its closing brace pops only one.
        if (group().role != Role::none)
            return;
        m_stories.push_back({Flow(m_builder)});
        group().role = role;
        // A text box sits inside a shape, whose other text is dropped, so its own has to be turned
        // on again.
        group().target = Target::text;
        group().paragraph = {};
        // A note can open within a raised reference mark, whose script its text would otherwise
        // inherit.
        group().format.script = Script::normal;
    }

    bool takeDestination(const Token& token)
    {
        if (token.isAny({"info", "nonshppict", "shprslt", "nonesttables", "xe", "tc", "annotation", "pn", "mmathPict",
                         "ftnsep", "ftnsepc", "aftnsep", "aftnsepc", "NeXTGraphic"})) {
            // Read as ordinary groups, these would add text that isn't part of the page, or the
            // same thing twice: \nonshppict repeats the picture of \shppict.
            m_tokens.skipGroup();
        } else if (token.is("footnote")) {
            beginStory(Role::note);
        } else if (token.isAny({"header", "headerl", "headerr", "headerf"})) {
            beginStory(Role::header);
        } else if (token.isAny({"footer", "footerl", "footerr", "footerf"})) {
            beginStory(Role::footer);
        } else if (token.is("sn")) {
            // The name is kept for the \sv group that follows. readGroup() takes the closing brace
            // too, and read() then closes the group.
            m_shapeProperty.clear();
            m_tokens.readGroup([this](const Token& part) { m_shapeProperty += part.bytes; });
        } else if (token.isAny({"shptxt", "dptxbxtext"}) || (token.is("sv") && m_shapeProperty == "gtextUNICODE")) {
            // Lettering drawn as a shape has its text in the value of gtextUNICODE. Other values
            // stay dropped with the rest of the shape.
            beginStory(Role::textBox);
        } else if (token.is("field") && group().role == Role::none) {
            group().role = Role::field;
            flow().beginField();
        } else if (token.is("fldrslt")) {
            flow().beginFieldResult();
        } else if (token.isAny({"listtext", "pntext"})) {
            // The label is held back for endParagraph(), which uses it only if the paragraph names
            // no known list.
            group().target = Target::label;
        } else if (token.isAny({"shpinst", "do", "upr"})) {
            group().target = Target::nowhere;
        } else if (token.is("ud")) {
            group().target = Target::text;
        } else if (token.is("pict")) {
            readPicture();
        } else {
            // These are marked as optional, but hold nothing other than ordinary content.
            return token.isAny({"fldinst", "shppict", "shp", "shpgrp", "moMath", "moMathPara"});
        }
        return true;
    }

    void readPicture()
    {
        QByteArray digits;
        QByteArray bytes;
        QSizeF size;
        QSizeF scale(1, 1);
        // Nested groups hold properties, not image data. Hexadecimal digits are gathered first and
        // decoded together, so that a pair split between two tokens still makes one byte.
        m_tokens.readGroup([&](const Token& token) {
            if (token.kind == Token::Kind::open)
                m_tokens.skipGroup();
            else if (token.isAny({"picwgoal", "pichgoal"}))
                (token.is("picwgoal") ? size.rwidth() : size.rheight()) = fromTwips(token.value);
            else if (token.isAny({"picscalex", "picscaley"}))
                (token.is("picscalex") ? scale.rwidth() : scale.rheight()) = token.value / 100.0;
            else
                (token.kind == Token::Kind::binary ? bytes : digits) += token.bytes;
        });
        // A goal of 2880 twips at 50 percent gives 144 * 0.5 = 72 points. Without a goal, a side
        // starts from the -1 of an invalid QSizeF.
        flow().addPicture(bytes + QByteArray::fromHex(digits),
                          {size.width() * scale.width(), size.height() * scale.height()}, format());
    }

    RtfTokens m_tokens;
    RtfTables m_tables;
    Builder m_builder;
    QList<Group> m_groups;
    std::deque<Story> m_stories;
    QByteArray m_shapeProperty; ///< The name of the one whose value comes next.
    bool m_isOptional = false;  ///< The next word opens a group that is to be skipped unless it is known.
};

} // namespace

Document readRtf(QByteArrayView bytes)
{
    return RtfReader(bytes).read();
}

} // namespace parvalo::RichText
