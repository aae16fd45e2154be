/*
 * Collects what an RTF file declares and answers questions about it while the text is read. A
 * setting is taken from its word alone, but for a table read() runs through the rest of the group,
 * so the closing brace is gone when it returns. Order matters: names are decoded with the code
 * page known by then, and list overrides find only lists that have already been defined. Unknown
 * numbers give an empty family, no colour or no heading.
 */
#include "platform/richtext/RtfTables.h"

#include "platform/richtext/Reading.h"

namespace parvalo::RichText {
namespace {

using Token = RtfTokens::Token;

constexpr int macRoman = 10000;
// Colours beyond this are dropped and look up as none.
constexpr qsizetype mostColours = 100'000;

int codePageOfCharacterSet(int set)
{
    // A set that isn't listed gives 0, which stands for the document's own code page. The Cyrillic
    // set, 204, gives 1251.
    static const QHash<int, int> pages = {
        {77, macRoman}, {128, 932},  {129, 949},  {130, 1361}, {134, 936},  {136, 950},
        {161, 1253},    {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
        {204, 1251},    {222, 874},  {238, 1250}, {254, 437},  {255, 850},
    };
    return pages.value(set);
}

} // namespace

bool RtfTables::read(const Token& token, RtfTokens& tokens)
{
    if (token.is("ansicpg"))
        m_codePage = token.value;
    else if (token.is("mac"))
        m_codePage = macRoman;
    else if (token.isAny({"pc", "pca"}))
        m_codePage = token.is("pc") ? 437 : 850;
    else if (token.is("deff"))
        m_defaultFont = token.value;
    else if (token.is("fonttbl"))
        readFonts(tokens);
    else if (token.is("colortbl"))
        readColours(tokens);
    else if (token.is("stylesheet"))
        readStyles(tokens);
    else if (token.is("listtable"))
        readLists(tokens);
    else if (token.is("listoverridetable"))
        readListOverrides(tokens);
    else
        return false;
    // This answer also keeps the caller from skipping the group of a starred word such as
    // \listtable.
    return true;
}

QString RtfTables::family(std::optional<int> font) const
{
    return m_fonts.value(font.value_or(m_defaultFont)).family;
}

QString RtfTables::decode(const QByteArray& bytes, std::optional<int> font) const
{
    // An undeclared font gives an empty entry, and so the code page of the document.
    const FontEntry entry = m_fonts.value(font.value_or(m_defaultFont));
    if (entry.family != u"Symbol")
        return decodeCodePage(bytes, entry.codePage ? entry.codePage : m_codePage);
    QString text;
    // The cast matters where char is signed: the byte 0xE1 would otherwise turn into 0xFFE1 and
    // miss the table of signs.
    for (const char byte : bytes)
        text += symbolCharacter(entry.family, uchar(byte));
    return text;
}

void RtfTables::readFonts(RtfTokens& tokens)
{
    int number = 0;
    FontEntry entry;
    tokens.readGroup([&](const Token& token) {
        if (token.is("*")) {
            // Starred groups hold extras such as an alternative name, which would run into the
            // name itself.
            tokens.skipGroup();
        } else if (token.is("f")) {
            number = token.value;
            entry = {};
        } else if (token.is("fcharset")) {
            entry.codePage = codePageOfCharacterSet(token.value);
        } else if (token.is("cpg")) {
            entry.codePage = token.value;
        } else if (token.is("u")) {
            entry.family += QChar(char16_t(token.value));
            tokens.skipFallback(1);
        } else if (token.kind == Token::Kind::text) {
            // A name can arrive in pieces and ends at a semicolon. "Arial;" is stored as "Arial",
            // and the family is emptied for the next one.
            entry.family += decodeCodePage(token.bytes, entry.codePage ? entry.codePage : m_codePage);
            if (token.bytes.contains(';'))
                m_fonts.insert(number, {std::exchange(entry.family, {}).section(u';', 0, 0).trimmed(), entry.codePage});
        }
    });
}

void RtfTables::readColours(RtfTokens& tokens)
{
    Colour colour;
    tokens.readGroup([&](const Token& token) {
        if (token.isAny({"red", "green", "blue"})) {
            const int shift = token.is("red") ? 16 : token.is("green") ? 8 : 0;
            colour = colour.value_or(0) | quint32(quint8(token.value)) << shift;
        }
        // Each semicolon ends an entry, even one without components. ";\red255\green0\blue0;"
        // gives no colour at 0 and 0xFF0000 at 1, which keeps the places in step with \cf.
        for (qsizetype count = token.bytes.count(';'); count > 0 && m_colours.size() < mostColours; --count)
            m_colours.append(std::exchange(colour, {}));
    });
}

void RtfTables::readStyles(RtfTokens& tokens)
{
    int style = 0;
    tokens.readGroup([&](const Token& token) {
        // Starred entries, such as character styles, are left out. "{\s1 heading 1;}" gives style
        // 1 the heading level 1, and names of other kinds aren't stored.
        if (token.is("*"))
            tokens.skipGroup();
        else if (token.is("s"))
            style = token.value;
        else if (const int heading = headingOfStyleName(QString::fromLatin1(token.bytes).section(u';', 0, 0).trimmed()))
            m_headings.insert(style, heading);
    });
}

QString RtfTables::readPattern(RtfTokens& tokens) const
{
    QString text;
    tokens.readGroup([&](const Token& token) {
        if (token.is("u")) {
            text += QChar(char16_t(token.value));
            tokens.skipFallback(1);
        }
        text += decodeCodePage(token.bytes, m_codePage);
    });
    // It starts with its length, which some programs set off with a space.
    if (text.startsWith(u' '))
        text.remove(0, 1);
    // The characters 2, 0, "." and ";" start with the length 2, so what remains is the placeholder
    // 0 and the dot, without the closing semicolon.
    return text.isEmpty() ? text : text.mid(1, text[0].unicode());
}

void RtfTables::readLists(RtfTokens& tokens)
{
    ListDefinition levels;
    int level = -1;
    tokens.readGroup([&](const Token& token) {
        // The level is -1 until the first \listlevel, so it has to be clamped before it can serve
        // as an index.
        ListLevel& current = levels[clampedLevel(level)];
        if (token.is("list")) {
            levels = {};
            level = -1;
        } else if (token.is("listlevel")) {
            // A level too many is skipped whole, or its values would overwrite those of the last
            // one.
            if (++level >= ListItem::levelCount)
                tokens.skipGroup();
        } else if (token.is("levelnfc")) {
            current.marker = ListLevel::markerOfCode(token.value);
        } else if (token.is("levelstartat")) {
            current.start = token.value;
        } else if (token.is("leveltext")) {
            current.pattern = readPattern(tokens);
        } else if (token.is("listid") && m_definitions.size() < ListCatalogue::mostLists) {
            // The id follows the levels within the group of a list, so they are complete by now.
            m_definitions.insert(token.value, levels);
        }
    });
}

void RtfTables::readListOverrides(RtfTokens& tokens)
{
    std::optional<ListCatalogue::List> list;
    int level = -1;
    int number = 0;
    // The depth of the table itself, to which the closing brace of an override returns.
    const int depth = tokens.depth();
    tokens.readGroup([&](const Token& token) {
        if (token.is("listid") && m_definitions.contains(token.value)) {
            list = {m_definitions[token.value], token.value};
            level = -1;
        } else if (token.is("lfolevel")) {
            ++level;
        } else if (token.is("levelstartat") && list) {
            list->restarts.insert(clampedLevel(level), token.value);
        } else if (token.is("ls")) {
            number = token.value;
        } else if (tokens.depth() == depth && list) {
            // Stored only when the override ends, as \ls can come after the restarts. Emptying the
            // list keeps later tokens at this depth from adding it again.
            m_lists.add(number, *std::exchange(list, {}));
        }
    });
}

} // namespace parvalo::RichText
