/*
 * Changes the case of text and takes accents off letters. The identifier styles cut the text with
 * words() and put the changed pieces together again, so punctuation and white space are lost.
 * Title case, sentence case and accent removal walk over the characters instead and keep what
 * stands between the letters. Both of those cases lower the whole text first, then raise chosen
 * characters, with one flag that says whether a start is still pending.
 */
#include "processors/text/LetterCase.h"

#include "processors/text/Scanning.h"

namespace parvalo::TextTools {
namespace {

QString joinedWords(QStringView text, QString (*changeWord)(QStringView), QStringView separator)
{
    QStringList pieces = words(text);
    for (QString& word : pieces)
        word = changeWord(word);
    return pieces.join(separator);
}

/// A Windows line end is one character, and ends a line as a line feed does: the same text capitalises alike
/// whichever way its lines end.
bool endsSentence(QStringView character)
{
    return character == u"." || character == u"!" || character == u"?" || character == u"\n" || character == u"\r\n";
}

bool standsBetweenSentences(QStringView character)
{
    // These characters leave a pending start pending. In “stop.” then, the full stop sets the
    // flag, the closing quote and the space keep it, and the t is raised.
    const bool isClosingMark = character.size() == 1 && QStringView(u"\"'”’)").contains(character.front());
    return isClosingMark || Unicode::isWhiteSpace(Unicode::firstCodePoint(character));
}

/// The marks that any alphabet may put on its letters, unlike those that belong to one script's spelling.
bool isGeneralDiacritic(char32_t codePoint)
{
    return (codePoint >= 0x0300 && codePoint <= 0x036F) || (codePoint >= 0x1AB0 && codePoint <= 0x1AFF)
           || (codePoint >= 0x1DC0 && codePoint <= 0x1DFF) || (codePoint >= 0xFE20 && codePoint <= 0xFE2F);
}

/// The letter that an accented one is made from; any other code point as it is.
QString baseLetter(char32_t codePoint)
{
    const QString whole = Unicode::fromCodePoint(codePoint);
    const QString parts = Unicode::nfd(whole);
    qsizetype baseEnd = 0;
    Unicode::nextCodePoint(parts, baseEnd);
    // Decomposed, é is e and U+0301, whose combining class isn't zero, so e is returned. A Hangul
    // syllable falls apart into letters of class zero and stays whole, and ≠ stays because it is
    // no letter.
    const bool hasMark = QChar::combiningClass(Unicode::firstCodePoint(QStringView(parts).sliced(baseEnd))) != 0;
    return hasMark && QChar::isLetter(codePoint) ? parts.first(baseEnd) : whole;
}

QString withoutMarks(QStringView letter)
{
    const QString composed = Unicode::nfc(letter.toString());
    QString bare;
    for (qsizetype index = 0; index < composed.size();) {
        const char32_t codePoint = Unicode::nextCodePoint(composed, index);
        if (!isGeneralDiacritic(codePoint))
            bare.append(baseLetter(codePoint));
    }
    // If no mark came off, the letter goes back as it was written, not in its composed form:
    // Hangul typed as separate jamo stays that way.
    return bare == composed ? letter.toString() : bare;
}

} // namespace

QStringList words(QStringView text)
{
    QStringList result;
    QString word;
    // Does nothing while no word is open, so several separators in a row make no empty words.
    const auto endWord = [&] {
        if (!word.isEmpty())
            result.append(std::exchange(word, {}));
    };
    bool followsLowercase = false;
    forEachCharacter(text, [&](QStringView character) {
        const char32_t first = Unicode::firstCodePoint(character);
        const bool belongsToWord = Unicode::isLetterOrNumber(character);
        // The open word must end before the capital is added: in "helloWorld" the W closes "hello"
        // and begins "World". Capitals in a row don't cut, so "HTMLPage" is one word.
        if (!belongsToWord || (followsLowercase && Unicode::isUppercase(first)))
            endWord();
        if (belongsToWord)
            word.append(character);
        followsLowercase = Unicode::isLowercase(first);
    });
    endWord();
    return result;
}

QString snake(QStringView text)
{
    return joinedWords(text, Unicode::lower, u"_");
}

QString kebab(QStringView text)
{
    return joinedWords(text, Unicode::lower, u"-");
}

QString constant(QStringView text)
{
    return joinedWords(text, Unicode::upper, u"_");
}

QString camel(QStringView text)
{
    QString result;
    // An empty result marks the first word, the one that gets no capital.
    for (const QString& word : words(text))
        result.append(result.isEmpty() ? Unicode::lower(word) : Unicode::capitalised(word));
    return result;
}

QString pascal(QStringView text)
{
    return joinedWords(text, Unicode::capitalised, u"");
}

QString titleCase(QStringView text)
{
    QString result;
    bool startsWord = true;
    forEachCharacter(Unicode::lower(text), [&](QStringView character) {
        if (startsWord && Unicode::isLetterOrNumber(character)) {
            // A ligature such as ﬁ becomes two capitals, of which only the first may stay.
            result.append(Unicode::capitalised(Unicode::upper(character)));
            startsWord = false;
            return;
        }
        result.append(character);
        // Other characters leave the flag alone. The bracket in "(hello" keeps the start pending,
        // so the h is raised, and the apostrophe in "don't" starts nothing, so the t stays small.
        startsWord |= Unicode::isWhiteSpace(Unicode::firstCodePoint(character));
    });
    return result;
}

QString sentenceCase(QStringView text)
{
    QString result;
    bool startsSentence = true;
    forEachCharacter(Unicode::lower(text), [&](QStringView character) {
        if (startsSentence && Unicode::isLetter(Unicode::firstCodePoint(character)))
            result.append(Unicode::upper(character));
        else
            result.append(character);
        // Any other character uses up the start, even if it can't be raised: in "3 apples" the
        // digit clears the flag and the a stays small.
        startsSentence = endsSentence(character) || (startsSentence && standsBetweenSentences(character));
    });
    return result;
}

QString withoutAccents(QStringView text)
{
    QString result;
    forEachCharacter(text, [&](QStringView character) {
        if (!Unicode::isAscii(character) && Unicode::isLetter(Unicode::firstCodePoint(character)))
            result.append(withoutMarks(character));
        else
            result.append(character);
    });
    return result;
}

} // namespace parvalo::TextTools
