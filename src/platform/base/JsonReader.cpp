/*
 * Parses JSON by recursive descent over a view of UTF-16 units. Bytes are decoded first, then a
 * Reader reads one value and insists that only space follows it. Its methods share one position:
 * they look at the unit there, step past what matches and otherwise end in fail(), which reports
 * that position. The tryParse functions turn the resulting Problem into an empty result.
 */
#include "platform/base/Json.h"

#include "platform/base/Problem.h"
#include "platform/base/Unicode.h"

#include <QHash>

#include <algorithm>

namespace parvalo {
namespace {

// Holds only a view, so the text must outlive it; the values it returns own their strings. The
// position never goes back, so a reader serves for one document.
class Reader {
public:
    explicit Reader(QStringView text)
        : m_text(text)
    {
    }

    Json document()
    {
        take(QChar::ByteOrderMark);
        Json result = value(0);
        skipSpace();
        if (!atEnd())
            fail(u"Unexpected text after the value");
        return result;
    }

private:
    bool atEnd() const { return m_position >= m_text.size(); }
    // The end reads as U+0000, which no rule accepts, so loops and matches stop there without a
    // check of their own.
    char16_t peek() const { return atEnd() ? u'\0' : m_text[m_position].unicode(); }
    bool atDigit() const { return peek() >= u'0' && peek() <= u'9'; }

    // Must not be asked for U+0000: that would match at the end and push the position past the
    // text.
    bool take(char16_t unit)
    {
        const bool found = peek() == unit;
        m_position += found;
        return found;
    }

    bool take(QStringView word)
    {
        const bool found = m_text.sliced(m_position).startsWith(word);
        m_position += found ? word.size() : 0;
        return found;
    }

    void skipSpace()
    {
        while (take(u' ') || take(u'\n') || take(u'\r') || take(u'\t')) {
        }
    }

    bool takeAfterSpace(char16_t unit)
    {
        skipSpace();
        return take(unit);
    }

    [[noreturn]] void fail(QStringView reason) const
    {
        const QStringView before = m_text.first(m_position);
        const qsizetype line = before.count(u'\n') + 1;
        const qsizetype column = m_position - before.lastIndexOf(u'\n');
        throw Problem(
            u"This isn’t valid JSON. %1 at line %2, column %3."_s.arg(atEnd() ? u"Unexpected end of the text" : reason)
                .arg(line)
                .arg(column));
    }

    Json value(int depth)
    {
        skipSpace();
        // The outermost bracket is met at depth 0, so 512 levels pass and the 513th is refused
        // before the recursion goes deeper.
        if ((peek() == u'{' || peek() == u'[') && depth >= Json::maximumDepth)
            fail(u"Too many nested arrays or objects");
        if (take(u'{'))
            return object(depth + 1);
        if (take(u'['))
            return array(depth + 1);
        if (take(u'"'))
            return string();
        if (peek() == u'-' || atDigit())
            return number();
        if (take(u"true"))
            return true;
        if (take(u"false"))
            return false;
        if (!take(u"null"))
            fail(u"Expected a value");
        return {};
    }

    Json array(int depth)
    {
        Json::Array items;
        if (takeAfterSpace(u']'))
            return Json::array();
        // A value must follow each comma, so [1,] fails at the closing bracket.
        do
            items.push_back(value(depth));
        while (takeAfterSpace(u','));
        if (!take(u']'))
            fail(u"Expected “,” or “]”");
        return Json::array(std::move(items));
    }

    Json object(int depth)
    {
        Json::Object members;
        if (takeAfterSpace(u'}'))
            return Json::object();
        do {
            if (!takeAfterSpace(u'"'))
                fail(u"Expected a key in double quotes");
            QString key = string();
            if (!takeAfterSpace(u':'))
                fail(u"Expected “:”");
            members.push_back({std::move(key), value(depth)});
        } while (takeAfterSpace(u','));
        if (!take(u'}'))
            fail(u"Expected “,” or “}”");
        return Json::object(withoutRepeats(std::move(members)));
    }

    // Keeps the last value of a repeated key in the place of the first: with a = 1, b = 2, a = 3
    // the result is a = 3, b = 2.
    static Json::Object withoutRepeats(Json::Object members)
    {
        constexpr size_t fewMembers = 16;
        // True when the first member with this key is a different one. The search is quadratic,
        // hence the limit on size; above it the hash table does the work.
        const auto isRepeat = [&](const Json::Member& member) {
            return &*std::ranges::find(members, member.key, &Json::Member::key) != &member;
        };
        if (members.size() <= fewMembers && std::ranges::none_of(members, isRepeat))
            return members;

        Json::Object distinct;
        QHash<QString, size_t> positions;
        for (Json::Member& member : members) {
            // A new key gets the next free place, a known one its earlier place, which is then
            // overwritten. The key is used up by the move, so that comes last.
            const size_t position = positions.value(member.key, distinct.size());
            positions.insert(member.key, position);
            distinct.resize(std::max(distinct.size(), position + 1));
            distinct[position] = std::move(member);
        }
        return distinct;
    }

    void digits()
    {
        if (!atDigit())
            fail(u"Expected a digit");
        while (atDigit())
            ++m_position;
    }

    Json number()
    {
        const qsizetype start = m_position;
        take(u'-');
        // Nothing more is read after a leading 0, so 01 ends as the number 0 and the 1 is refused
        // by whoever reads on.
        if (!take(u'0'))
            digits();
        if (take(u'.'))
            digits();
        if (take(u'e') || take(u'E')) {
            if (!take(u'+'))
                take(u'-');
            digits();
        }
        return Json::Number{m_text.sliced(start, m_position - start).toString()};
    }

    QString string()
    {
        QString result;
        for (;;) {
            // Plain runs are copied in one piece; only a quote, a backslash or a control character
            // ends one. At the end of the text the run stops too, and fail() reports that instead
            // of the reason given.
            const qsizetype start = m_position;
            while (peek() >= u' ' && peek() != u'"' && peek() != u'\\')
                ++m_position;
            result.append(m_text.sliced(start, m_position - start));
            if (take(u'"'))
                return result;
            if (!take(u'\\'))
                fail(u"Unescaped control character");
            appendEscape(result);
        }
    }

    void appendEscape(QString& result)
    {
        if (take(u'u')) {
            const QChar unit = codeUnit();
            result.append(unit);
            if (!unit.isSurrogate())
                return;
            const QChar low = unit.isHighSurrogate() && take(u"\\u") ? codeUnit() : QChar();
            if (!low.isLowSurrogate())
                fail(u"Half of a surrogate pair");
            result.append(low);
            return;
        }
        // The two literals run in parallel: n is at index 5 in the first, the line feed at index 5
        // in the second.
        const qsizetype escape = QStringView(u"\"\\/bfnrt").indexOf(peek());
        if (escape < 0)
            fail(u"Invalid escape");
        ++m_position;
        result.append(u"\"\\/\b\f\n\r\t"[escape]);
    }

    QChar codeUnit()
    {
        int unit = 0;
        for (int digit = 0; digit < 4; ++digit, ++m_position) {
            const qsizetype value = QStringView(u"0123456789abcdefABCDEF").indexOf(peek());
            if (value < 0)
                fail(u"Invalid escape");
            unit = unit * 16 + int(value < 16 ? value : value - 6);
        }
        return QChar(unit);
    }

    QStringView m_text;
    qsizetype m_position = 0;
};

} // namespace

Json Json::parse(QStringView text)
{
    return Reader(text).document();
}

Json Json::parse(const QByteArray& utf8)
{
    const auto text = Unicode::decodeUtf8(utf8);
    if (!text)
        throw Problem(u"This isn’t valid JSON. It isn’t UTF-8 text."_s);
    return parse(*text);
}

std::optional<Json> Json::tryParse(QStringView text)
{
    try {
        return parse(text);
    } catch (const Problem&) {
        return {};
    }
}

std::optional<Json> Json::tryParse(const QByteArray& utf8)
{
    const auto text = Unicode::decodeUtf8(utf8);
    return text ? tryParse(*text) : std::nullopt;
}

} // namespace parvalo
