/*
 * Converts text to Base64 or back as it is typed. Each control calls refresh, which computes the
 * output afresh from the input and the switches, so no result is stored that could go stale.
 */
#include "processors/developer/DevText.h"
#include "ui/kit/Labels.h"
#include "ui/utilities/Controls.h"
#include "ui/utilities/InputBox.h"
#include "ui/utilities/ResultText.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

class Base64Tool : public QWidget {
public:
    Base64Tool()
    {
        m_direction = Ui::segmented({u"Encode"_s, u"Decode"_s}, 0, [this](int) { refresh(); })
                          ->named(u"Direction"_s)
                          ->fixedWidth(200);
        m_urlSafe = Ui::toggle(u"URL-safe"_s, false, [this](bool) { refresh(); });
        m_swap = Ui::button(u"Swap"_s, u"arrow.up.arrow.down"_s, [this] { swap(); });
        m_input = new InputBox(u"Text"_s, u"Hello, world"_s, {Font::body.mono(), 90}, [this] { refresh(); });
        Column{Row{m_direction, m_urlSafe, Stretch{}, m_swap}, m_input,
               new Card(Column{m_result, Row{m_counter, Stretch{}, m_copy->prominent()}})}
            .spacing(12)
            .attachTo(this);
        // The first refresh has to wait until all the controls exist, as it reads or sets nearly
        // all of them.
        refresh();
    }

private:
    bool decodes() const { return m_direction->current() == 1; }
    std::optional<QString> output() const { return DevText::base64(m_input->text(), decodes(), m_urlSafe->isOn()); }

    void swap()
    {
        // The output must be taken before the direction turns. refresh disables the button when
        // there is none, so it can be dereferenced here. Encoding "Hi" gives "SGk=", and a swap
        // then decodes "SGk=" back to "Hi".
        m_input->setText(*output());
        m_direction->setCurrent(decodes() ? 0 : 1);
        refresh();
    }

    void refresh()
    {
        const std::optional<QString> converted = output();
        const QString text = converted.value_or(QString());
        m_urlSafe->shown(!decodes());
        m_swap->enabled(converted.has_value());
        // Encoded text has no spaces to break at, so it may break anywhere. Decoded text breaks
        // between words where it can.
        m_result->setWordWrapMode(decodes() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere);
        m_result->setValue(converted.value_or(u"That isn't valid Base64 text."_s))
            ->ink(converted ? Ink::primary : Ink(Tint::orange));
        // These are UTF-8 bytes and not characters: "é" counts as 2 and encodes to 4. Invalid
        // input counts 0 on the right, and the copy button gets empty text rather than the
        // message.
        m_counter->setText(u"%1 → %2 bytes"_s.arg(m_input->text().toUtf8().size()).arg(text.toUtf8().size()));
        m_copy->setCopyText(text);
    }

    Segmented* m_direction;
    Toggle* m_urlSafe;
    Button* m_swap;
    InputBox* m_input;
    ResultText* m_result = new ResultText(Font::body.mono(), 6);
    Label* m_counter = Ui::footnote();
    CopyButton* m_copy = new CopyButton({}, Labels::copy);
};

} // namespace

QWidget* UtilityViews::base64()
{
    return new Base64Tool;
}

} // namespace parvalo
