/*
 * Makes random passphrases and shows them with their strength. make() draws new words into
 * m_words, and refresh() joins and displays them. Because of this split, another separator keeps
 * the same words, while the slider and the button to generate again replace them.
 */
#include "processors/developer/Generators.h"
#include "ui/utilities/Controls.h"
#include "ui/utilities/ResultText.h"
#include "ui/utilities/Strength.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

// In the order of the picker's titles, since its current index picks the character here.
constexpr QStringView separators = u"- .";
constexpr int mostWords = 16;

class PassphraseTool : public QWidget {
public:
    PassphraseTool()
    {
        m_count = Ui::slider(5, mostWords, 10, [this](double) { make(); })->step(1)->named(u"Words"_s)->maxWidth(180);
        m_separator = Ui::picker({u"word-word"_s, u"word word"_s, u"word.word"_s}, 0, [this](int) {
                          refresh();
                      })->named(u"Separator"_s);
        const QString origin =
            u"Random words from a list of %1. Easier to type than a password of the same strength."_s;
        Column{new Card(Column{m_phrase, m_strength}.spacing(14)),
               Row{Ui::note(u"Words"_s), m_count, m_countText, m_separator, Stretch{},
                   Ui::generateAgain([this] { make(); }), m_copy}
                   .spacing(14),
               Ui::footnote(origin.arg(DeveloperTools::words().size()))}
            .spacing(14)
            .attachTo(this);
        make();
    }

private:
    void make()
    {
        // The words arrive as one string and are split at hyphens, so a word that held one would
        // count as two, in the strength as well.
        m_words = DeveloperTools::generate(Utility::passphrase, qRound(m_count->value()), false).split(u'-');
        refresh();
    }

    void refresh()
    {
        const QString phrase = m_words.join(separators[m_separator->current()]);
        QList<ResultText::Span> spans;
        // Dims each character that isn't a letter: "ab-cd" gets the span {2, 1}. The spans come
        // out in ascending order, which ResultText needs.
        for (qsizetype index = 0; index < phrase.size(); ++index) {
            if (!phrase[index].isLetter())
                spans.append({index, 1, Ink::secondary});
        }
        m_phrase->setValue(phrase, spans);
        m_strength->setBits(DeveloperTools::passphraseBits(int(m_words.size())));
        m_countText->setText(QString::number(m_words.size()));
        m_copy->setCopyText(phrase);
    }

    QStringList m_words;
    // A line for each of the most words, so the phrase isn't cut even when every word wraps.
    ResultText* m_phrase = new ResultText(Font(21).medium(), mostWords);
    Strength* m_strength = new Strength;
    Slider* m_count;
    Label* m_countText = Ui::label()->trailing()->fixedWidth(22);
    Picker* m_separator;
    CopyButton* m_copy = Ui::defaultCopy();
};

} // namespace

QWidget* UtilityViews::passphrase()
{
    return new PassphraseTool;
}

} // namespace parvalo
