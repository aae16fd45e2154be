/*
 * Builds the panel about AI from the texts in AIOverviewContent: two status cards side by side, a
 * card of uses and a footnote. Only the status cards are built again when AIStatus reports a
 * change.
 */
#include "ui/app/AIOverview.h"

#include "planning/AIOverviewContent.h"
#include "planning/AIStatus.h"
#include "ui/kit/Kit.h"

namespace parvalo {
namespace {

constexpr double cardRadius = 16;

QWidget* statusCard(const AIOverviewContent::Card& route, const Action& setUp)
{
    Label* mark = route.ready ? Ui::symbol(u"checkmark.circle.fill"_s, Font::title3, Tint::green)
                              : Ui::symbol(u"circle.dashed"_s, Font::title3, Ink::secondary);
    // The button is there only while the route isn't ready. The minimum height below keeps the
    // heading from shrinking without it.
    Box* heading = Row{mark, Ui::label(route.title, Font::headline), Stretch{},
                       route.ready ? nullptr : Ui::button(u"Set up"_s, setUp)}
                       .box();
    return new Card(Column{heading->minHeight(26), Ui::note(route.detail, Font::callout)}, cardRadius);
}

QWidget* usesCard()
{
    Column uses{Ui::label(AIOverviewContent::usesHeading, Font::headline)};
    for (const AIOverviewContent::Use& use : AIOverviewContent::uses()) {
        uses.add(Row{Ui::symbol(use.symbol, Font::body, Tint::purple)->fixedWidth(22),
                     Column{Ui::label(use.title, Font::body.medium()), Ui::note(use.detail, Font::callout)}.spacing(2)}
                     .top()
                     .spacing(10));
    }
    return new Card(uses, cardRadius);
}

} // namespace

AIOverview::AIOverview(Action setUp)
{
    Box* routes = new Box;
    // Captures by value, because the connection below keeps using the pointer and the action after
    // the constructor has returned.
    const auto refresh = [routes, setUp] {
        // Equal columns: a row would give the longer detail the wider card.
        routes->set(
            Grid{statusCard(AIOverviewContent::onDevice(), setUp), statusCard(AIOverviewContent::ownKey(), setUp)}
                .columns(2)
                .spacing(12));
    };
    set(Column{routes, usesCard(), Ui::note(AIOverviewContent::footnote, Font::callout)}.spacing(14));
    // With `this` as the context, the connection ends when the panel is destroyed. The signal
    // reports later changes only, so the direct call fills the box the first time.
    connect(&AIStatus::shared(), &AIStatus::changed, this, refresh);
    refresh();
}

} // namespace parvalo
