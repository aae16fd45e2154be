/*
 * Builds the sheet of one tool screen around a ToolState that it creates as its own child. The
 * options, the run card and the work area all get that same state, so they work on each other
 * through it and not through the sheet.
 */
#include "ui/tools/ToolView.h"

#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/shared/Favourites.h"
#include "ui/shared/Home.h"
#include "ui/shared/StarButton.h"
#include "ui/tools/OptionsPanel.h"
#include "ui/tools/RunCard.h"
#include "ui/tools/ToolState.h"
#include "ui/tools/WorkArea.h"

namespace parvalo {

ToolView::ToolView(ToolScreen screen, const QStringList& files, Edit edit)
    : Sheet(980, 660)
    , m_state(*new ToolState(screen, files, this))
    , m_edit(std::move(edit))
{
    Column side{Column{optionsPanel(m_state)}.box()->tall(), new RunCard(m_state)};
    Column{header(), Row{new WorkArea(m_state), side.spacing(14).box()->tall()->fixedWidth(310)}.spacing(16)}
        .spacing(16)
        .padding(22)
        .attachTo(this);
    // The sheet has the keyboard as it opens, and a screen reader says its name then.
    setAccessibleName(screen.title());
}

// This body runs before QObject deletes the children, so the state is still there to be silenced.
ToolView::~ToolView()
{
    // A field that loses the focus now may still report, but nothing must be redrawn for it.
    m_state.blockSignals(true);
}

Sheet* ToolView::forHome(Home& home, ToolScreen screen, const QStringList& files)
{
    // The bound function keeps the address of the window, so home has to outlive the sheet.
    return new ToolView(screen, files, std::bind_front(&Home::editFromScreen, &home));
}

Stack ToolView::header()
{
    const ToolScreen screen = m_state.screen;
    // The recipe and the files are handed over before the sheet is dismissed, because the state
    // they come from belongs to the sheet.
    const auto addSteps = [this] {
        m_edit(m_state.recipe(), m_state.files);
        dismiss();
    };
    auto* star = new StarButton(Favourites::id(screen), screen.title());
    Row row{Ui::iconButton(u"chevron.left"_s, Labels::back, [this] { dismiss(); })->bordered()->cancelAction(),
            Ui::iconBadge(screen.icon(), screen.tint(), 40, 10, Font::title2),
            Column{Row{Ui::label(screen.title(), Font::title2.bold()), star}.spacing(6),
                   Ui::note(screen.promise())->lines(1)}
                .spacing(2),
            Stretch{}};
    if (screen != ToolScreen::signPDF && screen != ToolScreen::fillForm) {
        row.add(Ui::button(u"Add steps…"_s, u"plus.square.on.square"_s, addSteps)
                    ->tip(u"Open this as a workflow to add more steps or save it"_s));
    }
    return row.spacing(12);
}

} // namespace parvalo
