#include "platform/pdf/Finder.h"

#include "platform/base/Regex.h"
#include "platform/base/Unicode.h"
#include "platform/pdf/Document.h"
#include "platform/pdf/PageText.h"

#include <algorithm>
#include <span>

namespace parvalo::Pdf {
namespace {

/// A character as it is compared. A line break counts as a space or as nothing, whichever makes a match.
struct Unit {
    char32_t character;
    QRectF box; ///< Null where there is nothing on this page to cover.
};
using Units = std::vector<Unit>;

constexpr char32_t lineBreak = U'\n';

/// The marks that typesetting puts in place of what a keyboard gives.
char32_t asTyped(char32_t character)
{
    switch (character) {
    case U'‘':
    case U'’': return U'\'';
    case U'“':
    case U'”': return U'"';
    case U'\u2010':
    case U'\u2013':
    case U'\u2212': return U'-';
    default: return Unicode::isWhiteSpace(character) ? U' ' : character;
    }
}

std::u32string folded(char32_t character)
{
    if (character < 0x80)
        return {asTyped(QChar::toLower(character))};
    if (Unicode::isControl(character))
        return {};
    const QString plain = Unicode::upper(Unicode::nfkc(Unicode::fromCodePoint(character))).toCaseFolded();
    std::u32string characters = Unicode::nfd(plain).toStdU32String();
    std::ranges::transform(characters, characters.begin(), asTyped);
    return characters;
}

std::u32string foldedTerm(const QString& term)
{
    std::u32string characters;
    for (const char32_t character : term.toUcs4())
        characters += folded(character);
    return QString::fromStdU32String(characters).simplified().toStdU32String();
}

/// The letters of an Arabic ligature are stored in reading order amid text that is stored as it is seen, so they come
/// out reversed.
QString withLigaturesReversed(const QString& term)
{
    static const Regex ligature(uR"(\u0644(?:[\u0622\u0623\u0625\u0627]|\u0644\u0647))"_s);
    return ligature.replacedBy(Unicode::nfc(term), [](const Regex::Match& match) {
        QString letters = match.text();
        std::reverse(letters.begin(), letters.end());
        return letters;
    });
}

/// A glyph's box ends at the height of the plain letters, so the accent of a capital stands outside it.
QRectF inkBox(const PageText::Glyph& glyph)
{
    constexpr double accentShare = 0.15;
    if (!QChar::isUpper(glyph.character) || QChar::decompositionTag(glyph.character) != QChar::Canonical)
        return glyph.box;
    const double room = accentShare * std::max(glyph.box.width(), glyph.box.height());
    return glyph.box.adjusted(-room, -room, room, room);
}

Units unitsOf(const std::vector<PageText::Line>& lines)
{
    Units units;
    for (const PageText::Line& line : lines) {
        for (const PageText::Glyph& glyph : line) {
            for (const char32_t character : folded(glyph.character))
                units.push_back({character, inkBox(glyph)});
        }
        units.push_back({lineBreak, {}});
    }
    return units;
}

bool isGap(const Unit& unit)
{
    return unit.character == U' ' || unit.character == lineBreak;
}

/// In these scripts a gap between two characters is only the typesetter's spacing.
bool isWrittenWithoutSpaces(char32_t character)
{
    const auto script = QChar::script(character);
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana
           || script == QChar::Script_Thai;
}

/// Whether a word may go on after this unit, given the character of the word that comes next.
bool isInsideWord(std::span<const Unit> text, size_t at, char32_t next)
{
    const char32_t character = text[at].character;
    const bool endsLine = at + 1 < text.size() && text[at + 1].character == lineBreak;
    return character == lineBreak || (character == U'-' && endsLine)
           || (character == U' ' && isWrittenWithoutSpaces(next));
}

/// How many units the term takes up at the start of the text; 0 when it isn't there.
size_t matchedLength(std::span<const Unit> text, const std::u32string& term)
{
    size_t at = 0;
    for (const char32_t wanted : term) {
        if (wanted == U' ') {
            const size_t gapEnd = std::find_if_not(text.begin() + at, text.end(), isGap) - text.begin();
            if (gapEnd == at)
                return 0;
            at = gapEnd;
            continue;
        }
        while (at > 0 && at < text.size() && text[at].character != wanted && isInsideWord(text, at, wanted))
            ++at;
        if (at == text.size() || text[at].character != wanted)
            return 0;
        ++at;
    }
    // "e" isn't found in "é".
    const bool isAccented = at < text.size() && QChar::combiningClass(text[at].character) != 0;
    return isAccented && QChar::script(term.back()) == QChar::Script_Latin ? 0 : at;
}

Match boxesOf(std::span<const Unit> units)
{
    Match boxes{QRectF()};
    for (const Unit& unit : units) {
        if (unit.character == lineBreak)
            boxes.append(QRectF());
        else
            boxes.last() |= unit.box;
    }
    boxes.removeIf([](const QRectF& box) { return box.isNull(); });
    return boxes;
}

QList<Match> matchesIn(std::span<const Unit> text, const std::u32string& term)
{
    QList<Match> matches;
    for (size_t at = 0; at < text.size();) {
        const size_t length = text[at].character == term.front() ? matchedLength(text.subspan(at), term) : 0;
        if (length > 0) {
            if (const Match boxes = boxesOf(text.subspan(at, length)); !boxes.isEmpty())
                matches.append(boxes);
        }
        at += std::max<size_t>(length, 1);
    }
    return matches;
}

/// Adds the matches that aren't among the known ones.
void addNew(QList<Match>& known, const QList<Match>& others)
{
    std::vector<std::pair<double, double>> starts;
    const auto startOf = [](const Match& match) { return std::pair(match.first().x(), match.first().y()); };
    std::ranges::transform(known, std::back_inserter(starts), startOf);
    std::ranges::sort(starts);
    for (const Match& match : others) {
        if (!std::ranges::binary_search(starts, startOf(match)))
            known.append(match);
    }
}

/// Each place once, in however many of the readings and spellings it is found.
QList<Match> matchesIn(std::initializer_list<const Units*> readings, const std::set<std::u32string>& spellings)
{
    QList<Match> matches;
    for (const Units* reading : readings) {
        for (const std::u32string& spelling : spellings)
            addNew(matches, matchesIn(*reading, spelling));
    }
    return matches;
}

void appendWithoutBoxes(Units& text, const Units& neighbour)
{
    for (const Unit& unit : neighbour)
        text.push_back({unit.character, {}});
}

} // namespace

/// A page as its document has it.
struct Finder::Remembered {
    std::optional<Page> page;
    Units lines;
    Units rows;
};

Finder::Finder(const QStringList& terms)
{
    for (const QString& term : terms) {
        if (const std::u32string plain = foldedTerm(term); !plain.empty())
            m_terms.push_back({plain, foldedTerm(withLigaturesReversed(term))});
    }
}

Finder::~Finder() = default;

std::shared_ptr<const Finder::Remembered> Finder::read(const std::optional<Page>& page)
{
    constexpr size_t pagesRemembered = 5;
    if (!page)
        return std::make_shared<Remembered>();
    for (const auto& recent : m_recent) {
        if (&recent->page->source() == &page->source() && recent->page->index() == page->index())
            return recent;
    }
    const PageText text = page->layout(Layers::withoutMarks);
    if (m_recent.size() == pagesRemembered)
        m_recent.pop_front();
    return m_recent.emplace_back(new Remembered{page, unitsOf(text.lines()), unitsOf(text.rows())});
}

QList<Match> Finder::matches(const Page& page)
{
    const Document document = page.document();
    const auto own = read(document.page(page.index()));
    Units running;
    appendWithoutBoxes(running, read(document.page(page.index() - 1))->lines);
    running.insert(running.end(), own->lines.begin(), own->lines.end());
    appendWithoutBoxes(running, read(document.page(page.index() + 1))->lines);
    // Read apart, because a watermark across the text would upset the order of both.
    const Units marks = page.marks().isEmpty() ? Units() : unitsOf(page.layout(Layers::onlyMarks).lines());

    const Matrix toShown = own->page->geometry().shownToFile() * page.geometry().fileToShown();
    QList<Match> all;
    for (const auto& spellings : m_terms) {
        QList<Match> found = matchesIn({&running, &own->rows}, spellings);
        for (Match& match : found)
            std::ranges::transform(match, match.begin(), [&](const QRectF& box) { return toShown.mapRect(box); });
        all += found + matchesIn({&marks}, spellings);
    }
    return all;
}

} // namespace parvalo::Pdf
