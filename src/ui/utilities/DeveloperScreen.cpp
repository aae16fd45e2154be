#include "ui/utilities/DeveloperScreen.h"

#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Painter.h"
#include "ui/shared/Favourites.h"
#include "ui/utilities/UtilityBody.h"

namespace parvalo {
namespace {

constexpr int sidebarWidth = 230;
/// That of a sheet, inside its outline.
constexpr double cornerRadius = 17;

} // namespace

DeveloperScreen::DeveloperScreen(Utility tool)
    : Sheet(980, 660)
    , m_tool(tool)
{
    Row{sidebar(), m_detail->wide()->tall()}.spacing(0).attachTo(this);
    refresh();
}

void DeveloperScreen::paintEvent(QPaintEvent* event)
{
    Sheet::paintEvent(event);
    Painter painter(this, Painter::WhenDisabled::stay);
    painter.setClipRect(0, 0, sidebarWidth, height());
    painter.surface(rect().adjusted(1, 1, -1, -1), {Ink::panel, cornerRadius});
}

void DeveloperScreen::showEvent(QShowEvent*)
{
    // After the sheet itself has been given the focus.
    QMetaObject::invokeMethod(
        this, [this] { m_body->focusInput(); }, Qt::QueuedConnection);
}

Box* DeveloperScreen::sidebar()
{
    Column rows;
    for (const Utility tool : Utility::allCases()) {
        Row label{Ui::symbol(tool.icon())->fixedWidth(18), Ui::label(tool.rawValue())->lines(1), Stretch{}};
        m_rows.append(Ui::tile(tool.rawValue(), label.spacing(6).padding(10, 6), [this, tool] { choose(tool); }));
        rows.add(m_rows.last());
    }
    Button* close = Ui::iconButton(u"chevron.left"_s, Labels::back, [this] { dismiss(); })->bordered()->cancelAction();
    return Column{Row{close, Ui::label(u"Developer"_s, Font::title3.bold())}.padding(0, 0, 0, 8),
                  Ui::scroll(rows.spacing(2))}
        .spacing(2)
        .padding(16)
        .box()
        ->fixedWidth(sidebarWidth)
        ->tall();
}

void DeveloperScreen::choose(Utility tool)
{
    m_tool = tool;
    refresh();
    Recents::note(Favourites::id(tool));
    // Whoever is going through the list with the keyboard stays in it.
    if (!m_rows[tool]->hasFocus()) {
        setFocus();
        m_body->focusInput();
    }
}

void DeveloperScreen::refresh()
{
    // The sheet keeps the keyboard when the utility has no text to type, and a screen reader says its name then.
    setAccessibleName(m_tool.rawValue());
    for (const Utility tool : Utility::allCases())
        m_rows[tool]->surface({tool == m_tool ? Ink(Tint::cyan, 0.22) : Ink::clear, 7});
    m_detail->rebuild(m_tool.rawValue(), [this]() -> Item {
        m_body = new UtilityBody(m_tool);
        const Item titles =
            Column{Ui::label(m_tool.rawValue(), Font::title2.bold()), Ui::note(m_tool.detail())}.spacing(2);
        return Column{Row{Ui::symbol(m_tool.icon(), Font::title2, Tint::cyan), titles}.spacing(10),
                      Ui::scroll(Column{m_body}.padding(0, 0, 4, 0))}
            .spacing(14)
            .padding(22);
    });
}

} // namespace parvalo
