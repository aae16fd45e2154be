/*
 * Takes photos and workflows through the editor sheet: drop, preview, run and history, then
 * export, save, update and import, and last a save that is refused. Each test begins with a new
 * window from the fixture, finds its workflow through the search field and goes on in the topmost
 * sheet. Saved workflows and settings live outside the window, which is what the restart between
 * saving and updating relies on.
 */
#include "support/widgets/Widgets.h"

#include "engine/ExportRecord.h"
#include "model/OpCases.h"
#include "platform/base/Settings.h"
#include "support/Pictures.h"
#include "ui/app/HomeWindow.h"
#include "ui/kit/Sheet.h"
#include "ui/shared/SavedWorkflows.h"

#include <QAccessible>

namespace parvalo {
namespace {

class EditorJourney : public testing::Test {
protected:
    EditorJourney() { restart(); }

    void restart()
    {
        // Set before the window is built and shown, so that the first-run guide doesn't come up as
        // the topmost sheet.
        Settings::onboarded.set(true);
        // Destroys the window that is there before it builds the next, so a second call acts as
        // quitting and starting again.
        window.emplace(Screens::standard());
        window->resize(1050, 790);
        showWindow(&*window);
    }

    Sheet* sheet() const { return Sheet::topmost(&*window); }
    void openWorkflow(const QString& title)
    {
        type(&*window, u"Find a tool"_s, title);
        click(&*window, title);
        ASSERT_TRUE(eventually([&] { return sheet(); }));
    }

    const Scratch scratch;
    ScriptedDialogs dialogs;
    // Declared last and so destroyed first, while the scripted dialogs and the scratch folder
    // still exist.
    std::optional<HomeWindow> window;
};

TEST_F(EditorJourney, PhotosAreDroppedPreviewedRunAndFoundInTheHistory)
{
    EXPECT_TRUE(dropFiles(find(&*window, u"Find a tool"_s), {photo(u"coffee"), photo(u"astronaut")}));
    ASSERT_TRUE(comesToShowPart(&*window, u"2 files"_s));
    openWorkflow(u"Web images"_s);
    ASSERT_TRUE(comesToShowPart(&*window, u"Batch estimate ≈ "_s));
    EXPECT_TRUE(comesToShow(sheet(), u"Before and after"_s));

    dialogs.willChoose({scratch.path()});
    click(sheet(), u"Run…"_s);
    ASSERT_TRUE(comesToShowPart(&*window, u"Export complete"_s));
    const ExportRecord record = ExportRecord::stored().value(0);
    // The run makes one folder of its own inside the chosen one, with a result for each of the two
    // photos.
    EXPECT_EQ(Files::list(scratch.path()), QStringList{record.folder});
    EXPECT_EQ(contentsOf(record.folder).size(), 2);

    press(&*window, u"Escape"_s);
    click(&*window, u"History"_s);
    ASSERT_TRUE(eventually([&] { return sheet(); }));
    EXPECT_TRUE(comesToShow(sheet(), u"Web images"_s));
}

TEST_F(EditorJourney, AWorkflowIsExportedSavedUpdatedAfterARestartAndImported)
{
    openWorkflow(u"Web images"_s);
    EXPECT_FALSE(shows(sheet(), u"Update"_s));
    type(sheet(), u"Workflow name"_s, u"Mine"_s);
    const QString file = scratch.file(u"Workflow.json"_s);
    dialogs.willChoose({file});
    click(sheet(), u"Export recipe without files"_s);
    click(sheet(), u"Save as new"_s);
    EXPECT_EQ(sheet(), nullptr);

    restart();
    openWorkflow(u"Mine"_s);
    type(sheet(), u"Resize"_s, u"640"_s);
    click(sheet(), u"Update"_s);
    dialogs.willChoose({file});
    click(&*window, u"Import"_s);
    chooseMenuItem(u"Open workflow file…"_s);
    ASSERT_TRUE(eventually([&] { return sheet(); }));
    click(sheet(), u"Save as new"_s);

    const QList<Recipe> saved = SavedWorkflows::all();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].title, u"Mine"_s);
    // The imported copy stands first and has the ready-made steps, because the file was written
    // before the width became 640. The updated workflow stands second.
    EXPECT_EQ(saved[0].pipeline, readyMade(u"Web images").pipeline);
    EXPECT_EQ(saved[1].number(Op::resize), 640);
}

TEST_F(EditorJourney, TheEditorStaysOpenWhenSavingFails)
{
    // These bytes are no list of workflows, so saving has to refuse instead of writing over them.
    Settings::recipes.set("damaged");
    openWorkflow(u"Web images"_s);
    click(sheet(), u"Save as new"_s);
    ASSERT_NE(sheet(), nullptr);
    const QStringList messages = texts(sheet()).filter(u"Could not update saved workflows. Existing data preserved."_s);
    ASSERT_EQ(messages.size(), 1);
    // Long enough for its tip to be wrapped, which a screen reader must not hear.
    QWidget* line = find(sheet(), messages.first());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Description), messages.first());
}

} // namespace
} // namespace parvalo
