/*
 * Shows a colour in several notations and its contrast with white and black. The text field holds
 * the one true value: the colour wheel and the screen picker write their choice into it as hex,
 * and refresh reads it from there for everything else.
 */
#include "platform/desktop/ScreenColour.h"
#include "processors/developer/ColourNotations.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Painter.h"
#include "ui/utilities/Controls.h"
#include "ui/utilities/ValueRow.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

QString contrastOf(Colour colour)
{
    return u"Contrast with white %1 · with black %2"_s.arg(DeveloperTools::ratio(colour, {255, 255, 255}),
                                                           DeveloperTools::ratio(colour, {0, 0, 0}));
}

class ColourTool : public QWidget {
public:
    explicit ColourTool(const QString& input)
    {
        // Refreshes by itself, so a picked colour is shown whether or not the field reports a text
        // set by code. The buttons keep copies of this function, since it is a local of the
        // constructor.
        const auto take = [this](const QColor& colour) {
            m_input->setText(ScreenColour::hex(colour));
            refresh();
        };
        m_input = Ui::field(u"#3988ED or 57, 136, 237"_s, [this](const QString&) { refresh(); })
                      ->styled(Font::body.mono())
                      ->named(u"Colour"_s)
                      ->setText(input);
        // The well's colour is read at the click, so the wheel opens at the colour that refresh
        // stored last.
        m_well = Ui::iconButton({}, u"Choose from the colour wheel"_s,
                                [this, take] { Dialogs::chooseColour(this, m_wellColour, take); });
        Button* sampler = Ui::iconButton(u"eyedropper"_s, u"Pick any pixel on screen"_s,
                                         [this, take] { ScreenColour::pick(this, take); });
        const Item controls = Row{m_input, m_well->fixedSize(44, Look::controlHeight), sampler->bordered()};
        Column{Row{m_swatch, Column{controls, m_verdict}.spacing(10)}.spacing(16), m_notations}.spacing(14).attachTo(
            this);
        refresh();
    }

private:
    void refresh()
    {
        // Empty when the text can't be read as a colour, and each part below has a look for that
        // case.
        const std::optional<Colour> colour = DeveloperTools::colour(m_input->text());
        const Ink outline(Ink::primary, 0.15);
        // Grey stands in for an unreadable text, so the wheel still has a colour to start from.
        // The swatch shows a question mark on a clear surface instead, so the grey isn't taken for
        // a result.
        m_wellColour = colour ? QColor(colour->red, colour->green, colour->blue) : QColor(Qt::gray);
        m_well->on(Surface{m_wellColour, Look::controlRadius}.outlined(outline));
        m_swatch->symbol(colour ? QString() : u"questionmark"_s)
            ->on(Surface{colour ? Ink(m_wellColour) : Ink::clear, 16}.outlined(outline));
        // The rows of the last readable colour stay set while hidden, and are replaced when there
        // is a colour again.
        m_notations->shown(colour.has_value());
        if (colour) {
            m_verdict->setText(contrastOf(*colour))->ink(Ink::secondary);
            m_notations->setRows(DeveloperTools::formats(*colour));
        } else {
            m_verdict->setText(u"Use HEX such as #3988ED or three RGB values from 0 to 255."_s)->ink(Tint::orange);
        }
    }

    QColor m_wellColour;
    Label* m_swatch = Ui::symbol({}, Font::title)->fixedSize(120, 120);
    TextField* m_input;
    Button* m_well;
    Label* m_verdict = Ui::footnote();
    ValueRows* m_notations = new ValueRows(70);
};

} // namespace

QWidget* UtilityViews::colour(const QString& input)
{
    return new ColourTool(input);
}

} // namespace parvalo
