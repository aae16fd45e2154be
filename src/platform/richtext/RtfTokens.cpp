/*
 * Splits RTF into text, control words, binary data and braces, and counts the open groups. Text is
 * gathered until something else comes, so that the bytes of one character stay together for
 * decoding; whatever ended it waits for the next call. When a brace is returned, the depth already
 * reflects it. Running out of bytes in the middle of a token or group refuses the file.
 */
#include "platform/richtext/RtfTokens.h"

#include "platform/base/Cancellation.h"
#include "platform/richtext/Reading.h"

namespace parvalo::RichText {
namespace {

constexpr int deepestNesting = 1000;
constexpr qint64 largestValue = std::numeric_limits<int>::max();

bool isLetter(char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

bool isDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

} // namespace

bool RtfTokens::Token::isAny(std::initializer_list<std::string_view> names) const
{
    return kind == Kind::word && std::ranges::find(names, word) != names.end();
}

RtfTokens::RtfTokens(QByteArrayView bytes)
    : m_bytes(bytes)
{
}

char RtfTokens::peek(qsizetype ahead) const
{
    if (m_position + ahead >= m_bytes.size())
        refuse();
    return m_bytes[m_position + ahead];
}

bool RtfTokens::readTextByte(QByteArray& bytes)
{
    while (peek() == '\r' || peek() == '\n')
        ++m_position;
    if (peek() == '{' || peek() == '}')
        return false;
    if (peek() != '\\') {
        bytes += m_bytes[m_position++];
    } else if (peek(1) == '\'') {
        // "\'e9" takes up four bytes and gives the single byte 0xE9.
        bytes += QByteArray::fromHex(QByteArray(1, peek(2)) + peek(3));
        m_position += 4;
    } else if (peek(1) == '\\' || peek(1) == '{' || peek(1) == '}') {
        bytes += peek(1);
        m_position += 2;
    } else {
        return false;
    }
    return true;
}

RtfTokens::Token RtfTokens::readControl()
{
    const qsizetype start = ++m_position;
    if (!isLetter(peek()))
        return {Token::Kind::word, {m_bytes.data() + m_position++, 1}};
    while (isLetter(peek()))
        ++m_position;
    Token token{Token::Kind::word, {m_bytes.data() + start, size_t(m_position - start)}};

    const bool isNegative = peek() == '-' && isDigit(peek(1));
    m_position += isNegative;
    if (isDigit(peek())) {
        qint64 value = 0;
        // Capping the value after each digit keeps long numbers from overflowing, also once they
        // are negated.
        for (; isDigit(peek()); ++m_position)
            value = std::min(value * 10 + (peek() - '0'), largestValue);
        token.value = int(isNegative ? -value : value);
    }
    // One space belongs to the word, and a second one is text.
    m_position += peek() == ' ';

    // Raw data can contain braces and backslashes, so it is taken by its length before it can be
    // read as RTF. It starts right after the space skipped above.
    if (token.is("bin")) {
        if (token.value < 0 || token.value > m_bytes.size() - m_position)
            refuse();
        token = {.kind = Token::Kind::binary, .bytes = m_bytes.sliced(m_position, token.value).toByteArray()};
        m_position += token.bytes.size();
    }
    return token;
}

RtfTokens::Token RtfTokens::next()
{
    checkCancellation();
    Token text{Token::Kind::text};
    while (readTextByte(text.bytes)) {
    }
    if (!text.bytes.isEmpty())
        return text;
    if (peek() == '\\')
        return readControl();
    const bool opens = m_bytes[m_position++] == '{';
    m_depth += opens ? 1 : -1;
    if (m_depth > deepestNesting)
        refuse();
    return {opens ? Token::Kind::open : Token::Kind::close};
}

void RtfTokens::readGroup(const std::function<void(const Token&)>& visit)
{
    // The depth is compared afresh each time, since a visitor may itself read to the end of this
    // group. The group's own closing brace is consumed but not visited.
    for (const int depth = m_depth; m_depth >= depth;) {
        const Token token = next();
        if (m_depth >= depth)
            visit(token);
    }
}

void RtfTokens::skipGroup()
{
    readGroup([](const Token&) {});
}

void RtfTokens::skipFallback(int characters)
{
    // A plain byte, an escaped one or a whole control word counts as one character.
    for (QByteArray skipped; characters > 0; --characters) {
        if (readTextByte(skipped))
            continue;
        // A brace ends the fallback early, so that the end of the group isn't swallowed.
        if (peek() != '\\')
            return;
        readControl();
    }
}

} // namespace parvalo::RichText
