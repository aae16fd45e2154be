/*
 * Opens and closes the home window's sheets by setting or clearing one field for each and emitting
 * changed(). Workflows reach the editor through edit(), the one function here that fills `active`.
 * What was left in the Launcher is taken when the window appears, and a request or a place also
 * when the editor closes. While m_editorWorking is set, requests, drafts and places stay in their
 * slots.
 */
#include "ui/shared/Home.h"

#include "platform/base/Settings.h"
#include "ui/shared/Favourites.h"
#include "ui/shared/Launcher.h"
#include "ui/shared/SavedWorkflows.h"
#include "ui/shared/Windows.h"

namespace parvalo {

void Home::present(const Recipe& recipe)
{
    // The Developer category lets through a kind that the batch doesn't allow; edit() then opens
    // the editor without files.
    if (filter != Category::developer && !batch.allows(recipe.job))
        return setError(u"Choose a compatible file group or clear your selection."_s);
    Recents::note(recipe.title);
    // A plan can come back long after it was asked for, and must not end a run that has begun since.
    if (m_editorWorking) {
        // Stored without files, so that takeRequest() leaves the batch alone when editorClosed()
        // comes to pick this up.
        m_launcher.request = {.recipe = recipe};
        return setError({});
    }
    error.clear();
    edit(recipe);
}

void Home::openWorkflow(const Recipe& recipe)
{
    Recents::note(recipe.title);
    present(recipe);
}

void Home::edit(const Recipe& recipe, const std::optional<QString>& text, const std::optional<QString>& note)
{
    const bool isSaved = std::ranges::any_of(saved(), [&](const Recipe& each) { return each.id == recipe.id; });
    const bool withoutFiles = text || (filter == Category::developer && !batch.allows(recipe.job));
    active = Editing{recipe, isSaved, withoutFiles ? QStringList() : chosenFiles(), text.value_or(QString()), note};
    Q_EMIT changed();
}

void Home::openScreen(ToolScreen tool, const QStringList& files)
{
    Recents::note(Favourites::id(tool));
    handed = files.isEmpty() ? chosenFiles() : files;
    screen = tool;
    Q_EMIT changed();
}

void Home::openUtility(Utility utility)
{
    Recents::note(Favourites::id(utility));
    showUtility(utility);
}

void Home::showUtility(Utility utility)
{
    developer = utility;
    Q_EMIT changed();
}

void Home::annotate(const QString& picture)
{
    annotating = picture;
    Q_EMIT changed();
}

void Home::showHistory()
{
    history = true;
    Q_EMIT changed();
}

void Home::editFromScreen(const Recipe& recipe, const QStringList& files)
{
    if (!files.isEmpty())
        replaceBatch(files);
    // The queued call runs once control is back in the event loop, after the handler that called
    // this has returned. The batch is already replaced by then, so edit() hands the new files to
    // the editor.
    QMetaObject::invokeMethod(
        this, [this, recipe] { edit(recipe); }, Qt::QueuedConnection);
}

void Home::editorClosed()
{
    // Both fields are reset before anything is taken: takeRequest() and takePlace() return early
    // while the editor works, and a waiting draft is held back while `active` still has the
    // session in m_draftShown.
    active.reset();
    m_editorWorking = false;
    Q_EMIT changed();
    takeRequest();
    takePlace();
}

void Home::screenClosed()
{
    screen.reset();
    handed.clear();
    Q_EMIT changed();
}

void Home::utilityClosed()
{
    developer.reset();
    Q_EMIT changed();
}

void Home::annotatorClosed()
{
    annotating.reset();
    Q_EMIT changed();
}

void Home::historyClosed()
{
    history = false;
    Q_EMIT changed();
}

void Home::appear()
{
    // Tested before takeRequest(), which empties the slots that this looks at.
    if (!Settings::onboarded.value() && !m_launcher.request && m_launcher.drafts.isEmpty() && !active)
        Setup::shared().setShowing(true);
    takeRequest();
    takePlace();
    takeFiles();
    try {
        SavedWorkflows::migrate();
    } catch (const Problem&) {
        setError(u"Unable to read old recipes. Original data retained."_s);
    }
}

void Home::replaceBatch(const QStringList& files)
{
    // A check that is still under way would otherwise bring back the files that these replace.
    m_loading.cancel();
    batch = Intake(files);
}

void Home::takeRequest()
{
    if (m_editorWorking)
        return;
    if (m_launcher.request) {
        const Launcher::Request request = *std::exchange(m_launcher.request, {});
        if (!request.files.isEmpty())
            replaceBatch(request.files);
        edit(request.recipe, request.text, request.note);
        return; // What the person asked for isn't replaced at once by a draft that was waiting.
    }
    // A draft stays in the editor until the person closes it; the next one shows then.
    if (m_launcher.drafts.isEmpty() || (active && active->session == m_draftShown))
        return;
    // Oldest first. With three drafts waiting, the first shows now, and each editorClosed() brings
    // up the next.
    const Launcher::Request draft = m_launcher.drafts.takeFirst();
    edit(draft.recipe, draft.text, draft.note);
    // Read only after edit(), which gives every opening a new session.
    m_draftShown = active->session;
}

void Home::takePlace()
{
    if (!m_launcher.place || m_editorWorking)
        return;
    const Launcher::Place place = *std::exchange(m_launcher.place, {});
    search.clear();
    browsing = false;
    if (const auto* tool = std::get_if<ToolScreen>(&place))
        return openScreen(*tool);
    // Capture is the one alternative left in the variant; it selects a category where the others
    // open a sheet.
    if (const auto* utility = std::get_if<Utility>(&place))
        developer = *utility;
    else
        filter = Category::capture;
    Q_EMIT changed();
}

void Home::takeFiles()
{
    take(std::exchange(m_launcher.files, {}));
}

} // namespace parvalo
