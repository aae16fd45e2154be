/*
 * Shows one whole number in four bases at once, with a field for each. Typing in a field parses
 * its text in that base, and spread writes the number to the other fields and renews what the copy
 * buttons hold.
 */
#include "processors/developer/LiveTools.h"
#include "ui/utilities/Controls.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

constexpr std::pair<int, QStringView> bases[] = {{10, u"Decimal"}, {16, u"Hex"}, {2, u"Binary"}, {8, u"Octal"}};

class BaseTool : public QWidget {
public:
    BaseTool()
    {
        Column column;
        for (const auto& [base, name] : bases) {
            // The base is copied into the handler, which outlives the loop.
            TextField* input = Ui::field(name.toString(), [this, base = base](const QString& text) {
                spread(LiveTools::number(text, base), base);
            });
            m_fields.append({base, input->plain()->styled(Font::title3.mono()), Ui::copyIcon()});
            column.add(Row{Ui::note(name.toString())->fixedWidth(70), input, m_fields.last().copy}.padding(10).on(
                Ink::panel, 10));
        }
        column.add(m_caption).spacing(10).attachTo(this);
        // No field is being edited here, so all of them are filled: 255, FF, 11111111 and 377.
        spread(255, {});
    }

private:
    struct Field {
        int base;
        TextField* input;
        CopyButton* copy;
    };

    /// The field that is being edited keeps what was typed, and without a number they all do.
    void spread(std::optional<qint64> value, std::optional<int> editedBase)
    {
        // An empty editedBase differs from each base, so no field is then left out. Typing 12 in
        // Octal gives ten, and the others become 10, A and 1010.
        for (const auto& [base, input, copy] : std::as_const(m_fields)) {
            if (value && base != editedBase)
                input->setText(QString::number(*value, base).toUpper());
            // The text is taken from the field itself, so copying gives what is seen there even if
            // it is no number.
            copy->setCopyText(input->text());
        }
        if (value)
            m_caption->setText(u"Whole numbers up to 9,223,372,036,854,775,807, negative allowed."_s)
                ->ink(Ink::secondary);
        else
            m_caption->setText(u"Not a whole number in that base."_s)->ink(Tint::orange);
    }

    QList<Field> m_fields;
    Label* m_caption = Ui::footnote();
};

} // namespace

QWidget* UtilityViews::bases()
{
    return new BaseTool;
}

} // namespace parvalo
