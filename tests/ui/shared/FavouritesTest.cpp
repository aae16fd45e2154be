/*
 * Covers the pinned items, the shortlist made from them, the star buttons, the recent list and the
 * line that says how a description was understood. Pins travel as one JSON array of ids: toggled
 * returns a new array, and tools and workflows read it back, so these rules need no window. Star
 * buttons share their state through the item's id, and the widget tests read it back through
 * accessible names. Several tests set values in Settings first, because the code under test reads
 * them from there.
 */
#include "support/widgets/Widgets.h"

#include "model/OpCases.h"
#include "platform/base/Settings.h"
#include "ui/kit/Label.h"
#include "ui/kit/Symbols.h"
#include "ui/shared/CaptureAction.h"
#include "ui/shared/Favourites.h"
#include "ui/shared/Kinds.h"
#include "ui/shared/StarButton.h"
#include "ui/shared/Understanding.h"

#include <QAccessible>

namespace parvalo {
namespace {

TEST(Favourites, ToggleOverDamagedDataAndListInCatalogueOrder)
{
    // Stored bytes that do not parse count as no pins, so the result holds only the new id.
    QByteArray pins = Favourites::toggled(u"tool:Base64"_s, "{damaged");
    EXPECT_EQ(pins, R"(["tool:Base64"])");
    // JSON viewer is pinned after Base64 yet listed before it, so the order of pinning does not
    // matter. Tools are stored with the prefix "tool:", workflows under their bare title, and both
    // share the array.
    pins = Favourites::toggled(u"Web images"_s, Favourites::toggled(u"tool:JSON viewer"_s, pins));
    EXPECT_EQ(Favourites::tools(pins), (QList<Utility>{Utility::json, Utility::base64}));

    // A ready-made workflow has this title too. Pins match by title, and only the saved one is
    // returned.
    const Recipe mine(u"Web images"_s, Job::image, {Op::png});
    EXPECT_EQ(Favourites::workflows(pins, {mine}), QList{mine});
    EXPECT_THAT(Favourites::workflows(Favourites::toggled(mine.title, pins), {mine}), testing::IsEmpty());
}

TEST(Favourites, TheShortlistPutsStarredThenSavedFirstAndSuitsTheFiles)
{
    const Scratch scratch;
    const Recipe mine(u"Mine"_s, Job::image, {Op::png});
    // A limit of 2 leaves room for just the starred and the saved workflow, which checks both
    // their order and the cut.
    const QList<Recipe> first = Favourites::shortlist({mine}, {u"Export WebP"_s}, {}, {}, {}, 2);
    EXPECT_EQ(first, (QList{readyMade(u"Export WebP"), mine}));

    // A PNG and a PDF have no media kind in common, so only the kinds that take any file remain.
    // The limit of 999 keeps the cut from hiding a wrong entry.
    const Intake mixed({scratch.write(u"a.png"_s), scratch.write(u"b.pdf"_s)});
    for (const Recipe& recipe : Favourites::shortlist({mine}, {}, mixed, {}, {}, 999))
        EXPECT_TRUE(recipe.job == Job::files || recipe.job == Job::hash) << recipe.title;
    EXPECT_THAT(Favourites::shortlist({}, {}, mixed, Job::image, {}, 999), testing::IsEmpty());

    Settings::aiVisible.set(false);
    // Being saved and starred does not help a workflow with an AI step once AI is hidden.
    const Recipe summary(u"Summary"_s, Job::text, {Op::summarise});
    EXPECT_FALSE(Favourites::shortlist({summary}, {summary.title}, {}, {}, {}, 999).contains(summary));
}

TEST(Favourites, EveryStarOfAnItemFollowsAndCanBeSeenInTheLightAppearance)
{
    Settings::appearance.set(u"light"_s);
    // Both buttons carry the same id and only one is clicked, so a state kept inside each button
    // would fail here.
    auto* other = new StarButton(u"Web images"_s, u"Web images"_s);
    TestWindow window(Row{new StarButton(u"Web images"_s, u"Web images"_s), other});
    click(&window, u"Add to Favourites"_s);
    EXPECT_EQ(findAll(&window, u"Remove from Favourites"_s).size(), 2);
    EXPECT_LT(window.grab(other->geometry()).toImage().pixelColor(13, 13).lightness(), 100);
}

TEST(Favourites, AStarSaysWhatItDoesAndTellsWhatItStars)
{
    auto* workflow = new StarButton(u"Web images"_s, u"Web images"_s);
    auto* tool = new StarButton(Favourites::id(Utility::base64), Utility(Utility::base64).rawValue());
    TestWindow window(Row{workflow, tool});
    // The name is the action and changes with the state; the description is the item and stays the
    // same.
    const auto said = [](QWidget* star) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(star);
        return control->text(QAccessible::Name) + u" · "_s + control->text(QAccessible::Description);
    };
    EXPECT_EQ(said(workflow), u"Add to Favourites · Web images"_s);
    EXPECT_EQ(said(tool), u"Add to Favourites · Base64"_s);
    click(workflow);
    EXPECT_EQ(said(workflow), u"Remove from Favourites · Web images"_s);
}

TEST(Recents, KeepTheLastTwelveEachOnce)
{
    // After 13 the list is full and 1 has dropped out. The second 5 moves to the front instead of
    // pushing out 2.
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 5})
        Recents::note(QString::number(id));
    EXPECT_EQ(Settings::recents.value().join(u' '), u"5 13 12 11 10 9 8 7 6 4 3 2"_s);
}

TEST(Kinds, HaveSymbolsAndKnowTheDeveloperOperations)
{
    for (const Job job : Job::allCases())
        EXPECT_TRUE(Symbols::has(Kinds::icon(job)));
    for (const CaptureAction action : CaptureAction::allCases())
        EXPECT_TRUE(Symbols::has(action.symbol()));
    QStringList titles;
    for (const Op op : Kinds::developerOps())
        titles.append(op.rawValue());
    EXPECT_EQ(titles.join(u','),
              u"Format JSON,Validate JSON,Minify JSON,JSON to CSV,Decode JWT,SHA-256 text,SHA-512 text,Base64 encode,"
              u"Base64 decode,URL encode,URL decode,Unix seconds to UTC,ISO date to Unix seconds,Decimal to hex,"
              u"Hex to decimal,Decimal to binary,Binary to decimal,Pretty XML,Escape HTML,Unescape HTML,Add UUIDs,"
              u"JSON to YAML,Text to hex,Hex to text,Parse URL,Clean links"_s);
}

TEST(Understanding, ShowsTheStepsOrWhyThereAreNone)
{
    auto* line = new Understanding;
    const TestWindow window(line);
    const struct {
        QList<Op> steps;
        QString name;
        qsizetype chevrons;
    } cases[] = {
        {{Op::mono, Op::png}, u"Understood as Images: Greyscale, then PNG"_s, 1},
        {{Op::png}, u"Understood as Images: PNG"_s, 0},
        {{}, u"Understood as Images: "_s, 0},
    };
    for (const auto& [steps, name, chevrons] : cases) {
        // One widget serves all the cases, so pieces left over from the two-step case would be
        // counted in the later ones. A chevron stands between two steps and is found as a label
        // without text: two steps give 1, one or none give 0.
        line->setGlance({Recipe(u"Mine"_s, Job::image, steps)});
        settle();
        EXPECT_EQ(line->accessibleName(), name);
        EXPECT_EQ(texts(line).filter(u"Images"_s).size(), 1);
        const QList<Label*> labels = line->findChildren<Label*>();
        EXPECT_EQ(std::ranges::count_if(labels, [](const Label* label) { return label->text().isEmpty(); }), chevrons)
            << name;
        // The line speaks as a whole through its own name, so its pieces must stay hidden or they
        // would be read out a second time.
        for (QWidget* piece : line->findChildren<QWidget*>())
            EXPECT_TRUE(QAccessible::queryAccessibleInterface(piece)->state().invisible) << name;
    }
    line->setGlance({{}, u"No idea."_s});
    EXPECT_EQ(texts(&window), QStringList{u"No idea."_s});
    // The second argument takes the place of the glance's own message.
    line->setGlance({{}, u"No idea."_s}, u"Later."_s);
    EXPECT_EQ(texts(&window), QStringList{u"Later."_s});
}

} // namespace
} // namespace parvalo
