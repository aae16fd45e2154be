/*
 * Removes tracking parameters from the links in a text and shows what is left with a count of what
 * went. The input box asks m_live to refresh, and m_live brings the result of cleanLinks to
 * present, which fills the card.
 */
#include "platform/base/Numbers.h"
#include "processors/text/Links.h"
#include "ui/utilities/Controls.h"
#include "ui/utilities/InputBox.h"
#include "ui/utilities/Live.h"
#include "ui/utilities/ResultText.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

// The footnote names colour=blue as a parameter that is kept, so the two texts belong together.
const QString sample = u"https://shop.example.com/item/42?colour=blue&utm_source=ig&utm_medium=social&fbclid=Ab12x"_s;

class CleanLinksTool : public QWidget {
public:
    CleanLinksTool()
    {
        m_input = new InputBox(u"Text with links"_s, sample, {Font::callout.mono(), 80}, [this] { m_live.refresh(); });
        Column{m_input, new Card(Column{m_cleaned, Row{m_verdict, Stretch{}, m_copy}}),
               Ui::footnote(u"Keeps parameters a page needs, like colour=blue. Works on every link in the text."_s)}
            .spacing(12)
            .attachTo(this);
        // Following starts last, once the input it reads and the labels that present fills exist.
        m_live.follow(this, &CleanLinksTool::present, TextExtras::cleanLinks, m_input);
    }

private:
    void present(const TextExtras::CleanedLinks& links)
    {
        m_cleaned->setValue(links.text);
        m_copy->setCopyText(links.text);
        // The label is used again for each result, so both branches set text, symbol and ink. One
        // left out would remain from the verdict before.
        if (links.removed > 0)
            m_verdict->setText(Numbers::counted(links.removed, u"tracking parameter") + u" removed"_s)
                ->symbol(u"scissors"_s)
                ->ink(Tint::green);
        else
            m_verdict->setText(u"No tracking found"_s)->symbol(u"checkmark.circle"_s)->ink(Ink::secondary);
    }

    Live m_live;
    InputBox* m_input;
    ResultText* m_cleaned = new ResultText(Font::callout.mono(), 8);
    Label* m_verdict = Ui::label({}, Font::caption.bold());
    CopyButton* m_copy = Ui::defaultCopy();
};

} // namespace

QWidget* UtilityViews::cleanLinks()
{
    return new CleanLinksTool;
}

} // namespace parvalo
