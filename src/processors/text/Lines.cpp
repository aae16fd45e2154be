/*
 * Cuts a text into lines, has them changed or dropped, and joins what is left. LineMode does the
 * shared work: its constructor unifies the line ends and notes a final break, read() hands out
 * views of the lines, write() collects the new ones, and finish() comes last, as it moves the
 * result out. The functions built on it differ in what they do between read() and write(). wrap()
 * and unwrap() lay out paragraphs without it.
 */
#include "processors/text/Lines.h"

#include "platform/base/Cancellation.h"
#include "platform/base/LargeBuffers.h"
#include "processors/text/Scanning.h"

namespace parvalo::TextTools {
namespace {

// The pair stands before the lone CR: if that were replaced first, CR LF would turn into two line
// feeds.
constexpr Substitution lineFeeds[] = {{u"\r\n", u"\n"}, {u"\r", u"\n"}};

/// The lines of a text, and the result that is made of them.
class LineMode {
public:
    explicit LineMode(const QString& text)
        : m_text(text.contains(u'\r') ? substituted(text, lineFeeds) : text)
        , m_hasFinalBreak(m_text.endsWith(u'\n'))
    {
        // write() ends each line with a line feed, so "a\nb" briefly takes four units, one more
        // than the text has.
        reserveLarge(m_result, m_text.size() + 1);
    }

    void read(const auto& visit) const
    {
        const QStringView body = QStringView(m_text).chopped(m_hasFinalBreak ? 1 : 0);
        // With <= an empty body still gives one empty line, and so does the end of a body that
        // ends in a line feed: "a\n\n" is read as "a" and "".
        for (qsizetype start = 0; start <= body.size();) {
            checkCancellation();
            const qsizetype lineBreak = body.indexOf(u'\n', start);
            const qsizetype end = lineBreak < 0 ? body.size() : lineBreak;
            visit(body.sliced(start, end - start));
            start = end + 1;
        }
    }

    void write(QStringView line) { m_result.append(line).append(u'\n'); }

    QString finish()
    {
        // Takes off the line feed that write() put after the last line. If no line was written
        // there is nothing to chop, and the result stays empty.
        if (!m_hasFinalBreak)
            m_result.chop(1);
        return std::move(m_result);
    }

private:
    // Must be declared before m_hasFinalBreak, which is initialised from it.
    QString m_text;
    bool m_hasFinalBreak;
    QString m_result;
};

} // namespace

QString eachLine(const QString& text, const std::function<QStringList(QStringList)>& transform)
{
    LineMode mode(text);
    QStringList lines;
    reserveLarge(lines, text.count(u'\n') + 1);
    // These strings point into the text that mode owns, so mode has to outlive them and whatever
    // the transform passes on. write() copies the characters.
    mode.read([&](QStringView line) { lines.append(QString::fromRawData(line.data(), line.size())); });
    const QStringList changed = transform(std::move(lines));
    for (const QString& line : changed)
        mode.write(line);
    return mode.finish();
}

QString mapLines(const QString& text, const std::function<QString(QStringView)>& change)
{
    LineMode mode(text);
    mode.read([&](QStringView line) { mode.write(change(line)); });
    return mode.finish();
}

QString trimLines(const QString& text)
{
    LineMode mode(text);
    mode.read([&](QStringView line) { mode.write(Unicode::trimmedView(line, Unicode::isSpaceOrTab)); });
    return mode.finish();
}

QString keepLines(const QString& text, const std::function<bool(QStringView)>& isKept)
{
    LineMode mode(text);
    mode.read([&](QStringView line) {
        if (isKept(line))
            mode.write(line);
    });
    return mode.finish();
}

} // namespace parvalo::TextTools

namespace parvalo::TextExtras {

QStringList wrap(const QString& line, qsizetype width)
{
    if (Unicode::count(line) <= width)
        return {line};

    QStringList lines(1);
    qsizetype length = 0;
    for (const QStringView word : TextTools::piecesBetween(line, u' ')) {
        const qsizetype wordLength = Unicode::count(word);
        // At width 5, "ab" and "cd" fill a line exactly (2 + 1 + 2), and "ef" begins the next. The
        // test for a length above 0 keeps a word that is too long from leaving an empty line
        // before it.
        if (length > 0 && length + 1 + wordLength > width) {
            lines.emplaceBack();
            length = 0;
        } else if (length > 0) {
            lines.last().append(u' ');
            ++length;
        }
        lines.last().append(word);
        length += wordLength;
    }
    return lines;
}

QString unwrap(const QString& text)
{
    const QString source = TextTools::substituted(text, TextTools::Substitution{u"\r\n", u"\n"});
    QString result;
    bool startsParagraph = false;
    for (const QStringView line : QStringView(source).tokenize(u'\n')) {
        const QStringView trimmed = Unicode::trimmedView(line, Unicode::isSpaceOrTab);
        // The separator is written when the next text arrives, not at the blank line. So several
        // blank lines count as one, and those at the start or end add nothing: "a\nb\n\n\nc"
        // becomes "a b\n\nc".
        if (!trimmed.isEmpty() && !result.isEmpty())
            result.append(startsParagraph ? "\n\n"_L1 : " "_L1);
        result.append(trimmed);
        startsParagraph = trimmed.isEmpty();
    }
    return source.endsWith(u'\n') ? result + u'\n' : result;
}

} // namespace parvalo::TextExtras
