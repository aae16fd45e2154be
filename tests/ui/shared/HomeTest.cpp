/*
 * Drives Home, the state behind the main screen, without any widgets. Chosen paths go through
 * intake, are checked in the background and land in batch, which then narrows the lists and the
 * kinds on offer. Opening a workflow fills active, and editorClosed lets a waiting one follow;
 * requests, files and places from elsewhere come in through the Launcher. Intake, planning and
 * most Launcher calls finish later, so the tests wait with eventually before they read the state.
 * Saved and recent workflows live in Settings, and refusals are reported in error.
 */
#include "support/Support.h"

#include "model/OpCases.h"
#include "model/ToolScreen.h"
#include "platform/base/Json.h"
#include "platform/base/Settings.h"
#include "ui/shared/Favourites.h"
#include "ui/shared/Home.h"
#include "ui/shared/Launcher.h"
#include "ui/shared/Windows.h"

namespace parvalo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives each kind once, in the order of first appearance, so first() is the kind the list leads
// with: image, files, image becomes image, files.
QList<Job> kindsIn(const QList<Recipe>& recipes)
{
    QList<Job> kinds;
    for (const Recipe& recipe : recipes) {
        if (!kinds.contains(recipe.job))
            kinds.append(recipe.job);
    }
    return kinds;
}

class HomeState : public testing::Test {
protected:
    // Writes a file for each name, hands them all to Home and waits until the check is over, so
    // callers may read batch at once. The wait uses EXPECT_TRUE because an ASSERT cannot stand in
    // a function that returns a value.
    QStringList choose(const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names)
            paths.append(scratch.write(name));
        home.intake(paths);
        EXPECT_TRUE(eventually([&] { return !home.isLoading(); }));
        return paths;
    }

    // The order of these members matters: home is built from launcher, so launcher has to come
    // first, and in reverse home is destroyed before launcher and the files.
    const Scratch scratch;
    const Recipe mine{u"Mine"_s, Job::image, {Op::png}};
    Launcher launcher;
    Home home{launcher};
};

TEST_F(HomeState, ListsWhatSuitsTheFilesTheLikeliestFirst)
{
    EXPECT_EQ(home.list(), Recipe::defaults());
    Favourites::toggle(u"Remove metadata"_s);
    choose({u"a.jpg"_s});
    EXPECT_EQ(home.list().first().title, u"Remove metadata"_s);
    EXPECT_EQ(kindsIn(home.list()).first(), Job::image);
    // A JPEG suits image workflows and also the two kinds that take any file.
    EXPECT_THAT(kindsIn(home.list()), testing::UnorderedElementsAre(Job::image, Job::files, Job::hash));
    EXPECT_EQ(home.newWorkflowKinds(), (QList<Job>{Job::image, Job::files, Job::hash}));

    // The JPEG is still chosen, so no PDF workflow suits. The developer and AI categories below
    // list their workflows regardless of it.
    home.showCategory(u"PDF"_s);
    EXPECT_THAT(home.list(), IsEmpty());
    home.showCategory(Category::developer);
    EXPECT_THAT(kindsIn(home.list()), testing::UnorderedElementsAre(Job::text, Job::hash));
    home.showCategory(Category::ai);
    EXPECT_THAT(home.list(), testing::Not(IsEmpty()));
    Settings::aiVisible.set(false);
    EXPECT_THAT(home.list(), IsEmpty());
}

TEST_F(HomeState, OnlyTheLastIntakeCountsAndUnusableItemsLeaveTheBatch)
{
    // This intake is not awaited, so the next one overtakes it. If its result still arrived, the
    // refused folder would leave a message in error.
    home.intake(QStringList{scratch.folder(u"first"_s)});
    const QStringList files = choose({u"a.png"_s});
    EXPECT_EQ(home.error, QString());

    // A batch in which nothing is usable gives a message but keeps the files chosen before.
    home.intake(QStringList{scratch.folder(u"second"_s)});
    ASSERT_TRUE(eventually([&] { return !home.isLoading(); }));
    EXPECT_EQ(home.error, u"Skipped 1 unsupported items. Choose regular files, without folders or links."_s);
    EXPECT_EQ(home.batch.urls, files);
}

TEST_F(HomeState, OpensAWorkflowOnTheChosenGroupOrRefusesIt)
{
    const QStringList files = choose({u"a.png"_s, u"b.pdf"_s});
    // A PNG and a PDF form no single group, so present refuses and leaves the recent list alone.
    // openWorkflow does not open the editor here either, but it does note the title.
    home.present(mine);
    EXPECT_FALSE(home.active);
    EXPECT_EQ(home.error, u"Choose a compatible file group or clear your selection."_s);
    EXPECT_THAT(Settings::recents.value(), IsEmpty());
    home.openWorkflow(mine);
    EXPECT_FALSE(home.active);
    EXPECT_THAT(Settings::recents.value(), ElementsAre(u"Mine"_s));

    // In this category the chosen files do not count, so the same workflow now opens, with no
    // files.
    home.showCategory(Category::developer);
    home.present(mine);
    EXPECT_THAT(home.active.value().files, IsEmpty());

    // Choosing the image group settles which files are meant: of the two only a.png is passed on.
    home.chooseGroup(Job::image);
    home.newWorkflow(Job::image);
    EXPECT_EQ(home.active.value().files, files.first(1));
    EXPECT_EQ(home.active.value().recipe.summary(), workflow(Job::image, {Step(Op::jpeg, 85)}).summary());
    EXPECT_THAT(Settings::recents.value(), ElementsAre(u"New workflow"_s, u"Mine"_s));
}

TEST_F(HomeState, ANewWorkflowStartsWithTheStepOfItsKindAndOnlyOfKindsTheFilesAllow)
{
    struct Case {
        Job job;
        QList<std::pair<Op, qint64>> steps;
    };
    // Image and hash workflows start with one step and its default number; text and video start
    // empty.
    const Case cases[] = {
        {Job::image, {{Op::jpeg, 85}}},
        {Job::hash, {{Op::sha, 1200}}},
        {Job::text, {}},
        {Job::video, {}},
    };
    for (const auto& [job, steps] : cases) {
        home.newWorkflow(job);
        // This refers into home.active, so it must not be read after editorClosed, which can
        // change what active holds.
        const Recipe& recipe = home.active.value().recipe;
        QList<std::pair<Op, qint64>> made;
        for (const Step& step : recipe.pipeline)
            made.append({step.op, step.number});
        EXPECT_EQ(made, steps) << job.rawValue();
        EXPECT_EQ(recipe.title, u"New workflow"_s);
        EXPECT_EQ(recipe.job, job);
        home.editorClosed();
    }
    // Without files all kinds are on offer; with a PNG and a PDF only those that take any file are
    // left.
    EXPECT_EQ(home.newWorkflowKinds(), Job::allCases());

    choose({u"a.png"_s, u"b.pdf"_s});
    EXPECT_EQ(home.newWorkflowKinds(), (QList<Job>{Job::files, Job::hash}));
}

TEST_F(HomeState, SavingPutsAWorkflowFirstInPlaceOfItsEarlierSelf)
{
    const Recipe other(u"Other"_s, Job::image, {Op::mono, Op::png});
    // Only the old store is filled, so the save has to build on its contents: other and mine
    // become renamed and other. The old store itself must stay as it was.
    Settings::legacyRecipes.set(Recipe::encode({other, mine}));
    // The copy keeps its id, and by that id save finds the entry to replace, whatever its title.
    Recipe renamed = mine;
    renamed.title = u"Renamed"_s;
    // A search left standing could hide the workflow just saved, so saving clears it and shows the
    // saved category.
    home.setSearch(u"web"_s);
    home.save(renamed);
    EXPECT_EQ(home.saved(), (QList{renamed, other}));
    EXPECT_EQ(home.filter, Category::saved);
    EXPECT_EQ(home.search, QString());
    EXPECT_EQ(Settings::legacyRecipes.value(), Recipe::encode({other, mine}));

    // The old store still holds two workflows, yet the list ends up empty: once the new store is
    // written, even an empty one, the old is no longer consulted.
    home.removeSaved(mine.id);
    home.removeSaved(other.id);
    EXPECT_THAT(home.saved(), IsEmpty());
}

TEST_F(HomeState, AnUnreadableStoreIsNeverOverwritten)
{
    Settings::legacyRecipes.set("damaged");
    home.appear();
    EXPECT_EQ(home.error, u"Unable to read old recipes. Original data retained."_s);
    // Saving now would start a new store without the old workflows, so nothing is written at all.
    home.save(mine);
    EXPECT_FALSE(Settings::recipes.stored());

    // This parses, but one id occurs twice. The list reads as empty, the save is refused and the
    // bytes stay exactly as they were.
    const QByteArray twice = Recipe::encode({mine, mine});
    Settings::recipes.set(twice);
    home.save(mine);
    EXPECT_THAT(home.saved(), IsEmpty());
    EXPECT_EQ(home.error, u"Could not update saved workflows. Existing data preserved. Duplicate workflow IDs."_s);
    EXPECT_EQ(Settings::recipes.value(), twice);
}

TEST_F(HomeState, OldWorkflowsMoveOnceAndNeverOverNewerOnes)
{
    const QByteArray old = Recipe::encode({mine});
    Settings::legacyRecipes.set(old);
    home.appear();
    EXPECT_EQ(Recipe::load(Settings::recipes.value()), QList{mine});
    EXPECT_EQ(Settings::legacyRecipes.value(), old);

    // The new store already has contents, so a different old store is neither merged nor reported
    // as an error.
    const Recipe other(u"Other"_s, Job::image, {Op::mono});
    Settings::legacyRecipes.set(Recipe::encode({other}));
    home.appear();
    EXPECT_EQ(home.saved(), QList{mine});
    EXPECT_EQ(home.error, QString());
}

TEST_F(HomeState, ImportsUnderANewIdUpToTheLimit)
{
    const QByteArray json = mine.toJson().data();
    // The padding is trailing spaces, which JSON allows, so only the size decides. 256 × 1024 =
    // 262,144 bytes is refused, and one byte less is accepted further down.
    home.importFile(scratch.write(u"large.json"_s, json.leftJustified(262'144)));
    EXPECT_EQ(home.error, u"Cannot open workflow. Choose a workflow under 256 KB."_s);
    home.importPasted({});
    EXPECT_TRUE(home.error.startsWith(u"Paste a valid workflow JSON object. ")) << home.error;
    EXPECT_FALSE(home.active);

    home.importFile(scratch.write(u"fits.json"_s, json.leftJustified(262'143)));
    EXPECT_EQ(home.active.value().recipe.pipeline, mine.pipeline);
    // Saving replaces by id, so an import that kept its id could overwrite the workflow it was
    // copied from. Importing by itself only opens the editor and saves nothing.
    EXPECT_NE(home.active.value().recipe.id, mine.id);
    EXPECT_THAT(home.saved(), IsEmpty());
}

TEST_F(HomeState, ARequestReplacesTheEditorButWaitsWhileItWorks)
{
    choose({u"a.png"_s});
    // The files come from the request, not from the batch: a.png is chosen, but the editor opens
    // without it.
    launcher.open({.recipe = mine, .text = u"pasted"_s});
    EXPECT_EQ(home.active.value().draft, u"pasted"_s);
    EXPECT_THAT(home.active.value().files, IsEmpty());

    const QStringList unsuited{scratch.write(u"b.pdf"_s)};
    // While the editor works, a request is held back and opens as soon as the editor closes. Its
    // PDF is passed on although the workflow is for images, and the request is then cleared so
    // that it cannot open twice.
    home.setEditorWorking(true);
    launcher.open({.recipe = mine, .files = unsuited, .note = u"Drafted"_s});
    EXPECT_EQ(home.active.value().draft, u"pasted"_s);
    home.editorClosed();
    EXPECT_EQ(home.active.value().note, u"Drafted"_s);
    EXPECT_EQ(home.active.value().files, unsuited);
    EXPECT_FALSE(launcher.request);

    const Recipe later(u"Later"_s, Job::files, {Op::zip});
    home.setEditorWorking(true);
    // present waits in the same way, but the title enters the recent list at once.
    home.present(later);
    EXPECT_EQ(home.active.value().recipe, mine);
    EXPECT_EQ(Settings::recents.value().value(0), later.title);
    home.editorClosed();
    EXPECT_EQ(home.active.value().recipe, later);
}

TEST_F(HomeState, FilesHandedBackByAToolScreenOutlastAnEarlierCheck)
{
    // Not awaited on purpose of the test: this check may end after the files are handed back, and
    // its a.png must not replace them.
    home.intake(QStringList{scratch.write(u"a.png"_s)});
    const QStringList handedBack{scratch.write(u"b.pdf"_s)};
    home.editFromScreen(mine, handedBack);
    ASSERT_TRUE(eventually([&] { return home.active.has_value() && !home.isLoading(); }));
    EXPECT_EQ(home.batch.urls, handedBack);
    EXPECT_EQ(home.active->files, handedBack);
}

TEST_F(HomeState, PlacesAndFilesArriveFromTheStore)
{
    const QStringList files{scratch.write(u"a.png"_s)};
    // Files that arrive reset the category and end browsing, since either could keep them out of
    // sight.
    home.showCategory(u"PDF"_s);
    home.setBrowsing(true);
    launcher.hand(files);
    ASSERT_TRUE(eventually([&] { return home.batch.urls == files; }));
    EXPECT_EQ(home.filter, Category::all);
    EXPECT_FALSE(home.browsing);

    // The files handed over before are still the batch, and the tool screen gets them.
    launcher.go(ToolScreen(ToolScreen::convertImages));
    ASSERT_TRUE(eventually([&] { return home.screen.has_value(); }));
    EXPECT_EQ(home.handed, files);
    launcher.go(Launcher::Capture());
    EXPECT_TRUE(eventually([&] { return home.filter == Category::capture; }));

    home.setSearch(u"json"_s);
    home.setBrowsing(true);
    launcher.go(Utility(Utility::json));
    ASSERT_TRUE(eventually([&] { return home.developer.has_value(); }));
    EXPECT_EQ(home.developer, Utility::json);
    EXPECT_EQ(home.search, QString());
    EXPECT_FALSE(home.browsing);
}

TEST_F(HomeState, TheGuideOpensOnAFirstRunUnlessARequestIsPending)
{
    // The guide's state is shared by the whole process, so it is set to a known value first.
    Setup::shared().setShowing(false);
    launcher.request = {.recipe = mine};
    home.appear();
    EXPECT_FALSE(Setup::shared().showing());
    // With the request dealt with, the next appear is free to show the guide.
    home.editorClosed();
    home.appear();
    EXPECT_TRUE(Setup::shared().showing());
}

TEST_F(HomeState, PlansADescriptionOrSaysWhyNot)
{
    // Spaces around the text do not count: these four characters leave two, too few for a glance.
    // Three letters give a glance, though without a workflow when nothing is understood.
    home.setPrompt(u" zq "_s);
    EXPECT_FALSE(home.glance());
    home.setPrompt(u"zqx"_s);
    EXPECT_FALSE(home.glance().value().recipe);
    home.plan();
    ASSERT_TRUE(eventually([&] { return !home.busy(); }));
    EXPECT_NE(home.error, QString());

    home.setPrompt(u"resize to 1600 px and convert to WebP"_s);
    // A plan that succeeds also clears the message of the failed one.
    home.plan();
    ASSERT_TRUE(eventually([&] { return !home.busy(); }));
    EXPECT_TRUE(home.active.value().recipe.has(Op::webp));
    EXPECT_EQ(home.error, QString());
}

TEST_F(HomeState, SearchFindsEachTitleOnceAndOnlyWhatSuitsTheFiles)
{
    // A blank search finds nothing; it does not match everything.
    EXPECT_EQ(SearchHits::find(u" \n"_s, {}, {}).total(), 0);
    EXPECT_EQ(SearchHits::find(u"CAPTURE"_s, {}, {}).capture.size(), 4);
    EXPECT_THAT(SearchHits::find(u"record"_s, {}, {}).capture, IsEmpty());
    EXPECT_EQ(SearchHits::everything({}).capture, CaptureAction::offered());
    EXPECT_THAT(SearchHits::find(u"pick colour"_s, {}, {}).capture, ElementsAre(CaptureAction::pickColour));

    // Titles are compared without regard to case, and the saved workflow takes the place of its
    // ready-made namesake.
    const Recipe namesake(u"WEB IMAGES"_s, Job::image, {Op::png});
    const QList<Recipe> found = SearchHits::find(u"web images"_s, {namesake}, {}).workflows;
    EXPECT_EQ(found.first(), namesake);
    EXPECT_FALSE(found.contains(readyMade(u"Web images")));

    // One common letter matches widely, so it is the MP3 that narrows the results. Capture and
    // developer tools drop out completely.
    const SearchHits forAudio = SearchHits::find(u"e"_s, {}, Intake({scratch.write(u"a.mp3"_s)}));
    EXPECT_THAT(kindsIn(forAudio.workflows), testing::UnorderedElementsAre(Job::audio, Job::files, Job::hash));
    EXPECT_TRUE(forAudio.screens.contains(ToolScreen::trimAudio) && !forAudio.screens.contains(ToolScreen::mergePDFs));
    EXPECT_EQ(forAudio.capture.size() + forAudio.developer.size(), 0);

    Settings::aiVisible.set(false);
    // Hiding AI takes exactly one tool screen off the count.
    EXPECT_EQ(SearchHits::everything({}).title(BrowseKind::tools), u"Tools %1"_s.arg(ToolScreen::count - 1));
}

} // namespace
} // namespace parvalo
