/*
 * Builds the launcher's view of one utility: a header row with a back button, symbol, title and
 * Done button, above a UtilityBody. The width is fixed once from the kind of utility, and
 * sizeHint() works out the height for it. When the pane is shown, the focus goes to it and then on
 * to the body.
 */
#include "ui/utilities/UtilityPane.h"

#include "ui/kit/Button.h"
#include "ui/kit/Label.h"
#include "ui/kit/Labels.h"
#include "ui/utilities/UtilityBody.h"

#include <QLayout>

namespace parvalo {
namespace {

int widthFor(Utility tool)
{
    const bool isWide =
        tool == Utility::jwt || tool == Utility::json || tool == Utility::diff || tool == Utility::unicode;
    return isWide ? 720 : 560;
}

} // namespace

UtilityPane::UtilityPane(Utility tool, const QString& seed, Action back, Action done)
    : m_body(new UtilityBody(tool, seed))
{
    Column{Row{Ui::iconButton(u"chevron.left"_s, u"Back to launcher"_s, std::move(back))->bordered(),
               Ui::symbol(tool.icon(), Font::title3, Tint::cyan),
               Ui::label(tool.rawValue(), Font::title3.bold())->lines(1), Stretch{},
               Ui::button(Labels::done, std::move(done))->cancelAction()}
               .spacing(10),
           m_body}
        .spacing(16)
        .padding(22)
        .attachTo(this);
    setFixedWidth(widthFor(tool));
    // The pane keeps the keyboard when the utility has no text to type, and a screen reader says its name then.
    setAccessibleName(tool.rawValue());
}

QSize UtilityPane::sizeHint() const
{
    // Where the layout's height depends on its width, as with wrapped text, the height is asked
    // for at the fixed width.
    return {width(), hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : layout()->totalSizeHint().height()};
}

void UtilityPane::showEvent(QShowEvent*)
{
    // This comes before focusInput(), so that a body with a text input can take the focus over
    // from the pane.
    setFocus();
    m_body->focusInput();
}

} // namespace parvalo
