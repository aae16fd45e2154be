/*
 * Writes placeholder text by drawing words from the classic passage. The draws start from a fixed
 * seed on every call, so the same arguments give the same text. One generator is passed by
 * reference through all sentences, since a copy would repeat the same one.
 */
#include "platform/base/Unicode.h"
#include "processors/developer/DevText.h"

namespace parvalo::DevText {
namespace {

constexpr int shortestSentence = 7;
constexpr int sentenceLengths = 9;
constexpr int openingWords = 8;

const QStringList& words()
{
    static const QString passage =
        u"lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor incididunt ut labore et "
        "dolore magna aliqua ut enim ad minim veniam quis nostrud exercitation ullamco laboris nisi ut aliquip ex "
        "ea commodo consequat duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu "
        "fugiat nulla pariatur excepteur sint occaecat cupidatat non proident sunt in culpa qui officia deserunt "
        "mollit anim id est laborum"_s;
    static const QStringList table = passage.split(u' ');
    return table;
}

/// Knuth's MMIX generator, from a fixed seed.
class Draws {
public:
    qsizetype below(qsizetype count)
    {
        m_state = m_state * 6364136223846793005U + 1442695040888963407U;
        // The low bits of such a generator repeat after short periods, so only the top 31 are
        // used. That also keeps the value from turning negative. `count` must be above 0.
        return qsizetype(m_state >> 33) % count;
    }

private:
    quint64 m_state = 42;
};

QString sentence(Draws& draws, bool isOpening)
{
    // Seven words plus 0 to 8 more, so 7 to 15. The opening sentence makes these draws too, though
    // it uses the passage's first eight words instead.
    QStringList drawn(shortestSentence + draws.below(sentenceLengths));
    for (QString& word : drawn)
        word = words()[draws.below(words().size())];
    return Unicode::capitalised((isOpening ? words().first(openingWords) : drawn).join(u' ')) + u'.';
}

} // namespace

QString lorem(int paragraphs, int sentences, bool html)
{
    Draws draws;
    QStringList written;
    // Runs at least once, so a count of 0 still gives one paragraph.
    do {
        QStringList paragraph;
        while (paragraph.size() < sentences)
            paragraph.append(sentence(draws, written.isEmpty() && paragraph.isEmpty()));
        written.append(html ? u"<p>%1</p>"_s.arg(paragraph.join(u' ')) : paragraph.join(u' '));
    } while (written.size() < paragraphs);
    return written.join(html ? u"\n"_s : u"\n\n"_s);
}

} // namespace parvalo::DevText
