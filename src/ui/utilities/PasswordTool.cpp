/*
 * Makes random passwords and shows them with their strength. Each control leads to make(), which
 * reads the length and the symbols toggle, generates a password and updates every widget that
 * depends on it. So any change of a setting replaces the password, and no field of this class
 * keeps the old one.
 */
#include "processors/developer/Generators.h"
#include "ui/utilities/Controls.h"
#include "ui/utilities/ResultText.h"
#include "ui/utilities/Strength.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

constexpr int longestInLargeType = 40;

QList<ResultText::Span> coloured(const QString& password)
{
    QList<ResultText::Span> spans;
    for (qsizetype index = 0; index < password.size(); ++index) {
        // Letters keep the normal ink. "a7#" gets a cyan span at 1 and an orange one at 2.
        if (!password[index].isLetter())
            spans.append({index, 1, password[index].isDigit() ? Tint::cyan : Tint::orange});
    }
    return spans;
}

class PasswordTool : public QWidget {
public:
    PasswordTool()
    {
        m_length = Ui::slider(8, 64, 24, [this](double) { make(); })->step(1)->named(u"Length"_s)->maxWidth(220);
        m_symbols = Ui::pushToggle(u"Symbols"_s, true, [this] { make(); });
        Column{new Card(Column{m_password->breakingAnywhere(), m_strength}.spacing(14)),
               Row{Ui::note(u"Length"_s), m_length, m_lengthText, m_symbols, Stretch{},
                   Ui::generateAgain([this] { make(); }), m_copy}
                   .spacing(14),
               Ui::footnote(u"Made on this Mac. Nothing is stored or sent."_s)}
            .spacing(14)
            .attachTo(this);
        make();
    }

private:
    void make()
    {
        // The slider works in doubles. Rounding turns a 23.9999 into 24, where a plain conversion
        // would give 23.
        const int length = qRound(m_length->value());
        const QString value = DeveloperTools::generate(Utility::password, length, m_symbols->isChecked());
        // The font has to be set before the value, since setValue() measures the lines with the
        // current font. A password of 40 characters still gets size 22, and one of 41 gets 17.
        m_password->styled(Font(length > longestInLargeType ? 17 : 22).medium().mono());
        m_password->setValue(value, coloured(value));
        m_strength->setBits(DeveloperTools::passwordBits(length, m_symbols->isChecked()));
        m_lengthText->setText(QString::number(length));
        m_copy->setCopyText(value);
    }

    ResultText* m_password = new ResultText(Font::title, 3);
    Strength* m_strength = new Strength;
    Slider* m_length;
    Label* m_lengthText = Ui::label()->trailing()->fixedWidth(26);
    Button* m_symbols;
    CopyButton* m_copy = Ui::defaultCopy();
};

} // namespace

QWidget* UtilityViews::password()
{
    return new PasswordTool;
}

} // namespace parvalo
