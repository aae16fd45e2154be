/*
 * Shows placeholder text in an amount and form that the user picks. Both controls lead to
 * refresh(), which generates the text anew and gives the same string to the word count, the copy
 * button and the read-only editor, so the three agree. Nothing is kept between calls apart from
 * what the widgets hold.
 */
#include "platform/base/Numbers.h"
#include "processors/developer/DevText.h"
#include "ui/kit/TextEditor.h"
#include "ui/utilities/Controls.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

constexpr int sentencesPerParagraph = 5;

class LoremTool : public QWidget {
public:
    LoremTool()
    {
        m_paragraphs = Ui::stepper(1, 20, 3, [this](qint64) { refresh(); });
        m_form =
            Ui::segmented({u"Plain"_s, u"HTML"_s}, 0, [this](int) { refresh(); })->named(u"Form"_s)->fixedWidth(140);
        Column{Row{m_paragraphs, m_form, Stretch{}, m_words, m_copy}.spacing(14),
               Column{m_text}.padding(12, 12, 2, 12).on(Ink::panel, 10)}
            .spacing(12)
            .attachTo(this);
        // Comes last because refresh() reads both controls, which have to exist by then.
        refresh();
    }

private:
    void refresh()
    {
        const bool html = m_form->current() == 1;
        const QString text = DevText::lorem(int(m_paragraphs->value()), sentencesPerParagraph, html);
        m_paragraphs->setTitle(Numbers::counted(m_paragraphs->value(), u"paragraph"));
        // Simplifying turns each run of white space into one space, paragraph breaks included, so
        // "a b\n\nc" has 2 spaces and counts as 3 words.
        m_words->setText(u"%1 words"_s.arg(text.simplified().count(u' ') + 1));
        m_copy->setCopyText(text);
        m_text->styled(html ? Font::callout.mono() : Font::callout)->setText(text);
    }

    Stepper* m_paragraphs;
    Segmented* m_form;
    Label* m_words = Ui::note()->lines(1);
    CopyButton* m_copy = Ui::defaultCopy();
    TextEditor* m_text = Ui::textEditor(u"Placeholder text"_s)->readOnly()->fixedHeight(220);
};

} // namespace

QWidget* UtilityViews::lorem()
{
    return new LoremTool;
}

} // namespace parvalo
