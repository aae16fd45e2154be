/*
 * Shows a way to choose files while there are none, and otherwise a header over the area that
 * suits the screen. Files come in by dropping or through the file panel, and both ways end in
 * ToolState::add. The panel observes the state, and refresh then swaps the two halves and gives
 * m_area a key from areaKey with a function that builds the content. areaKey and area test the
 * same conditions in the same order, so a change to one needs the same change in the other.
 */
#include "ui/tools/WorkArea.h"

#include "files/Intake.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/DropTarget.h"
#include "ui/kit/Focus.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/tools/Areas.h"
#include "ui/tools/CompareArea.h"
#include "ui/tools/FileLists.h"
#include "ui/tools/FormArea.h"
#include "ui/tools/PageGrid.h"
#include "ui/tools/RedactPreview.h"
#include "ui/tools/SignArea.h"
#include "ui/tools/TextResults.h"
#include "ui/tools/Thumbnails.h"
#include "ui/tools/ToolState.h"
#include "ui/tools/ToolTexts.h"
#include "ui/tools/TrimArea.h"

namespace parvalo {
namespace {

bool isAny(ToolScreen screen, const QList<ToolScreen>& screens)
{
    return screens.contains(screen);
}

QWidget* changeBadge(const ToolState& state)
{
    const Ink tint = state.screen.tint();
    Label* badge = Ui::badge({}, tint)->on({tint.opacity(0.15), Surface::capsule}, 7, 2);
    // The observer is tied to the badge but holds the state by reference, so the state has to
    // outlive the badge.
    state.observe(badge, [=, &state] { badge->setText(u"%1 changing"_s.arg(state.survey.changingNames())); });
    return badge;
}

QWidget* compareSwitch(ToolState& state)
{
    // The handler runs long after this function returns. What it holds is the ToolState itself and
    // not the parameter, so that object must live as long as the switch.
    return Ui::segmented({u"Files"_s, u"Compare"_s}, state.comparing,
                         [&](int index) { state.setComparing(index == 1); })
        ->setSymbols({u"square.grid.2x2"_s, u"rectangle.split.2x1"_s})
        ->tip(u"Preview the result with a before and after slider"_s)
        ->named(u"Files or comparison"_s);
}

} // namespace

// emptyState and header already read m_state, and m_loaded takes in m_area. The members are
// initialised in the order of their declaration, so m_state and m_area must stay declared before
// m_empty and m_loaded.
WorkArea::WorkArea(ToolState& state)
    : m_state(state)
    , m_thumbnails(*new Thumbnails(this))
    , m_empty(emptyState())
    , m_loaded(Column{header(), Divider{}, m_area->wide()->tall()}.spacing(0).box())
{
    named(u"Work area"_s)->surface({Ink::panel, Areas::panelRadius})->wide()->tall();
    set(Column{m_empty, m_loaded->wide()->tall()});
    DropTarget::forFiles(this, [this](const QList<QUrl>& urls) {
        m_state.add(urls);
        return true;
    })->highlight(Surface{Ink::clear, Areas::panelRadius}.outlined(state.screen.tint(), 2));
    state.observe(this, [this] { refresh(); });
}

void WorkArea::choose()
{
    FilePanel panel;
    // The panel gathers the types of all jobs that the screen can do. Job::files adds none, so a
    // screen with that job alone leaves the list empty.
    for (const Job kind : m_state.screen.jobs()) {
        if (kind != Job::files)
            panel.types.append(kind.types());
    }
    Dialogs::chooseFiles(this, panel, [this](const QStringList& paths) {
        m_state.add(paths);
        // The button that opened the panel may have given way to the files, and the keyboard with it.
        QMetaObject::invokeMethod(
            this, [this] { Focus::moveTo(Focus::firstStop(m_loaded)); }, Qt::QueuedConnection);
    });
}

QWidget* WorkArea::emptyState()
{
    const QString noun = ToolTexts::noun(m_state.screen);
    return Column{Ui::symbol(u"square.and.arrow.down"_s, Font(34), m_state.screen.tint()),
                  Ui::label(u"Drop %1 here"_s.arg(noun), Font::headline),
                  Ui::note(u"Or choose them. Your originals are never changed."_s),
                  Ui::button(u"Choose %1…"_s.arg(noun), [this] { choose(); })->shortcut(u"⌘O"_s)}
        .spacing(12)
        .centred()
        .middle()
        .box()
        ->wide()
        ->tall();
}

QWidget* WorkArea::header()
{
    const bool compares = isAny(m_state.screen, {ToolScreen::compressVideo, ToolScreen::convertImages,
                                                 ToolScreen::resizeImages, ToolScreen::removeBackground});
    Label* count = Ui::label({}, Font::headline)->lines(1);
    // The state is cleared before the focus moves, because m_empty is shown only while there are
    // no files.
    Button* clear = Ui::button(Labels::clear, [this] {
        m_state.clear();
        // To the way of choosing files again, rather than to the first control of the screen.
        Focus::moveTo(Focus::firstStop(m_empty));
    });
    // One observer keeps both the count and the button current. Clearing is disabled while a job
    // is active, so the files can't be taken away from it here.
    m_state.observe(count, [=, this] {
        count->setText(ToolTexts::countLine(m_state));
        clear->enabled(!m_state.activeJob());
    });
    return Row{count,
               m_state.screen == ToolScreen::batchRename ? changeBadge(m_state) : nullptr,
               Stretch{},
               compares ? compareSwitch(m_state) : nullptr,
               Ui::button(Labels::add, [this] { choose(); }),
               clear}
        .padding(Areas::inset)
        .box();
}

// True once a run of one of these screens has made something and none of it is a video. Two text
// files are shown as texts, but a text file together with a video leaves the file list in place.
bool WorkArea::showsTexts() const
{
    const auto isVideo = [](const QString& file) { return Intake::classify(file) == Job::video; };
    return isAny(m_state.screen, {ToolScreen::extractText, ToolScreen::summarise, ToolScreen::transcribe})
           && m_state.outcome && !m_state.outcome->made.isEmpty()
           && std::ranges::none_of(m_state.outcome->made, isVideo);
}

/// An area follows the state by itself, and is replaced only when this changes.
QString WorkArea::areaKey() const
{
    // Comparison goes first, so it also covers finished texts. Those are keyed by the run's
    // output, so another output replaces them. A trim screen is keyed by its first file: a
    // different first file gets a new TrimArea, while files added after it leave the player and
    // handles alone.
    if (m_state.comparing)
        return u"comparison"_s;
    if (showsTexts())
        return m_state.outcome->output;
    return isAny(m_state.screen, {ToolScreen::trimVideo, ToolScreen::trimAudio}) ? m_state.files.first() : u"files"_s;
}

// The trim screens take the first file, so this must not be called without files.
QWidget* WorkArea::area()
{
    if (m_state.comparing)
        return new CompareArea(m_state);
    if (showsTexts())
        return new TextResults(m_state.outcome->made);
    // A new screen needs a case here, since running past the switch is undefined behaviour.
    switch (m_state.screen) {
    case ToolScreen::convertImages:
    case ToolScreen::resizeImages:
    case ToolScreen::removeBackground:
    case ToolScreen::scanDocument: return FileLists::imageGrid(m_state, m_thumbnails);
    case ToolScreen::batchRename: return FileLists::renameTable(m_state);
    case ToolScreen::organisePDF: return new PageGrid(m_state, m_thumbnails);
    case ToolScreen::redactPDF: return new RedactPreview(m_state, m_thumbnails);
    case ToolScreen::trimVideo:
    case ToolScreen::trimAudio: return new TrimArea(m_state, m_state.files.first());
    case ToolScreen::signPDF: return new SignArea(m_state, m_thumbnails);
    case ToolScreen::fillForm: return new FormArea(m_state);
    case ToolScreen::compressVideo:
    case ToolScreen::mergePDFs:
    case ToolScreen::extractText:
    case ToolScreen::summarise:
    case ToolScreen::transcribe: return FileLists::fileList(m_state, m_thumbnails);
    }
    Q_UNREACHABLE();
}

void WorkArea::refresh()
{
    const bool isEmpty = m_state.files.isEmpty();
    Ui::setShown(m_empty, isEmpty);
    m_loaded->shown(!isEmpty);
    // With no files left, no picture needs to be kept for them.
    if (isEmpty)
        m_thumbnails.forget();
    // Neither areaKey nor area is called for an empty list, as both may ask for the first file.
    // The empty key comes with no widget instead.
    m_area->rebuild(isEmpty ? QString() : areaKey(), [&] { return isEmpty ? nullptr : area(); });
}

} // namespace parvalo
