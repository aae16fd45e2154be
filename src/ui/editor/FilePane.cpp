/*
 * Lists the chosen files and shows the preview of one of them, with an invitation to drop files
 * while the list is empty. Buttons, drops and the file dialog call actions of EditorState and
 * change no widget themselves. refresh() reads the state back into the widgets: rows, then
 * navigation, then preview. m_listing and m_shown remember what was drawn last, so that rows are
 * rebuilt and the comparison is touched only when what they depend on has changed.
 */
#include "ui/editor/FilePane.h"

#include "files/OutputName.h"
#include "model/OpCases.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "ui/editor/EditorState.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/DropTarget.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/steps/Comparison.h"

#include <QUrl>

namespace parvalo {
namespace {

// Shared by the preview and the waiting row, so the pane keeps its height when one takes the
// other's place.
constexpr int previewHeight = 255;
constexpr int rowHeight = 46;
constexpr double boxRadius = 12;
constexpr int invitationTop = 105;

bool namesEachResult(const Recipe& recipe)
{
    // Joined, zipped or combined files have no result name of their own, so makeRow() leaves out
    // the arrow line for them.
    return recipe.job != Job::pdf && recipe.job != Job::hash
           && !recipe.outputIsAny({Op::zip, Op::inventory, Op::joinAudio, Op::joinVideo, Op::combineCSV});
}

QStringList localPaths(const QList<QUrl>& urls)
{
    QStringList paths;
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

FilePane::FilePane(EditorState& state)
    : m_state(state)
    , m_count(Ui::label({}, Font::headline))
    , m_clear(Ui::button(Labels::clear, [this] { m_state.clearFiles(); })->plain()->ink(Ink::secondary))
{
    m_navigation = makeNavigation();
    m_spinner = Row{new Spinner}.centred().top().padding(8).box();
    // The spinner lies over the old preview, which can still take clicks while the new one is
    // made.
    m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_previewLayers = Layers{m_previewRegion, m_spinner}.box()->fixedHeight(previewHeight);
    m_waiting = Row{new Spinner, Ui::note(u"Updating preview…"_s)}.centred().box()->wide()->fixedHeight(previewHeight);
    Button* add = Ui::button(u"Add files…"_s, [this] { chooseFiles(); })->shortcut(u"⌘O"_s);
    set(Column{Row{m_count, Stretch{}, m_clear, add}, makeFileBox(), m_navigation, m_previewLayers, m_waiting}.spacing(
        12));
}

Box* FilePane::makeFileBox()
{
    m_invitation = Column{Ui::symbol(u"square.and.arrow.down"_s, Font(30), m_state.recipe.job.tint()),
                          Ui::label(Labels::dropFilesHere, Font::headline), Ui::note(u"Or choose files with ⌘O"_s)}
                       .spacing(10)
                       .centred()
                       .padding(0, invitationTop, 0, 0)
                       .box();
    m_rows = new LazyGrid({.rowHeight = rowHeight, .spacing = 4});
    m_list->set(Ui::scroll(m_rows));
    Box* box =
        Column{m_invitation->wide()->tall(), m_list}.padding(6).on(Ink::panel, boxRadius)->named(u"Input files"_s);
    const auto drop = [this](const QList<QUrl>& urls) {
        m_state.add(localPaths(urls));
        return !urls.isEmpty();
    };
    DropTarget::forFiles(box, drop)->highlight(Surface{Ink::clear, boxRadius}.outlined(Tint::blue, 2));
    return box;
}

Box* FilePane::makeNavigation()
{
    m_name = Ui::label({}, Font::callout.bold())->elidingMiddle();
    m_counter = Ui::note({}, Font::callout);
    m_previous = Ui::iconButton(u"chevron.left"_s, u"Preview previous file"_s, [this] { previewNeighbour(-1); });
    m_next = Ui::iconButton(u"chevron.right"_s, u"Preview next file"_s, [this] { previewNeighbour(1); });
    m_stepper = Row{m_counter, m_previous, m_next}.spacing(4).box();
    return Row{m_name->wide(), m_stepper}.box();
}

QWidget* FilePane::makeRow(int position)
{
    const Recipe& recipe = m_state.recipe;
    // Taken from m_listing, the snapshot that the positions count in. The buttons capture the path
    // itself, except for moving, which needs the position; that stays right because a changed list
    // rebuilds the rows.
    const QString file = m_listing.files[position];
    Row row;
    // These workflows get no button to preview a single file. The row shows its number instead,
    // with position 0 as 1.
    if (recipe.has(Op::protect) || Recipes::groupPreview(recipe)) {
        row.add(Ui::note(QString::number(position + 1))->centred()->minWidth(20));
    } else {
        const auto preview = [this, file] { m_state.start(EditorState::Work::preview, file); };
        row.add(Ui::iconButton(u"eye"_s, u"Preview this file"_s, preview)
                    ->ink(file == m_listing.selection ? Ink(Tint::blue) : Ink(Ink::secondary))
                    ->enabled(m_listing.canPreview));
    }
    Column names{Ui::label(Path::name(file))->elidingMiddle()->named(Path::name(file))->tip(file)->wide()};
    if (namesEachResult(recipe))
        names.add(Ui::note(u"→ "_s + Engine::name(recipe, file, position), Font::caption)->elidingMiddle());
    row.add(names.spacing(1));
    row.add(Ui::iconButton(u"arrow.up"_s, u"Move file up"_s, [this, position] {
                m_state.moveFileUp(position);
            })->enabled(position > 0));
    row.add(Ui::iconButton(u"xmark"_s, u"Remove file"_s, [this, file] { m_state.removeFile(file); }));
    return row.spacing(6).padding(10, 0).on({Ink::primary, 0.03}, 8);
}

void FilePane::chooseFiles()
{
    Dialogs::chooseFiles(this, {.types = m_state.recipe.job.types()},
                         [this](const QStringList& paths) { m_state.add(paths); });
}

void FilePane::previewNeighbour(int offset)
{
    // value() gives an empty string outside the list, so no range check is needed: with three
    // files, going on from index 2 asks for index 3 and nothing starts.
    if (const QString file = m_state.files.value(m_state.files.indexOf(m_state.selection) + offset); !file.isEmpty())
        m_state.start(EditorState::Work::preview, file);
}

void FilePane::refresh()
{
    const bool hasFiles = !m_state.files.isEmpty();
    m_count->setText(Numbers::counted(m_state.files.size(), u"file"));
    m_clear->shown(hasFiles);
    m_invitation->shown(!hasFiles);
    m_list->shown(hasFiles);
    refreshRows();
    refreshNavigation();
    refreshPreview();
}

void FilePane::refreshRows()
{
    // Whatever state makeRow() shows must be covered here, or a change to it would leave old rows
    // standing. busy() is left out, so rows aren't rebuilt just because work starts or ends;
    // start() itself refuses a press while busy.
    const Listing listing{m_state.files, m_state.recipe.pipeline, m_state.selection, !m_state.issue()};
    if (std::exchange(m_listing, listing) != listing)
        m_rows->setItems(int(listing.files.size()), [this](int position) { return makeRow(position); });
}

void FilePane::refreshNavigation()
{
    const qsizetype count = m_state.files.size();
    // Without a preview this is -1, which hides the whole row. For the second of three files it is
    // 1, so the counter says 2 / 3 and both arrows are enabled.
    const qsizetype position = m_state.preview ? m_state.files.indexOf(m_state.selection) : -1;
    m_navigation->shown(position >= 0 && !Recipes::groupPreview(m_state.recipe));
    m_name->setText(Path::name(m_state.selection));
    m_stepper->shown(count >= 2);
    m_counter->setText(u"%1 / %2"_s.arg(position + 1).arg(count));
    m_previous->enabled(position > 0);
    m_next->enabled(position + 1 < count);
}

void FilePane::refreshPreview()
{
    const auto& preview = m_state.preview;
    m_previewLayers->shown(preview != nullptr);
    m_previewRegion->faded(m_state.refreshing() ? 0.55 : 1);
    m_spinner->shown(m_state.refreshing());
    m_waiting->shown(!preview && m_state.refreshing());
    // Compares pointers, not pictures. A finished render makes a new Sample, so it is noticed even
    // if it looks the same.
    if (std::exchange(m_shown, preview) == preview)
        return;

    const auto step = Recipes::resultStep(m_state.recipe);
    if (!preview) {
        // This ends any playing, and lets go of the preview's files.
        m_comparison = nullptr;
        m_previewRegion->clear();
    } else if (m_comparison && m_shownFile == m_state.selection) {
        // A renewed preview of the same file goes into the comparison that is already there, while
        // another file gets a new one.
        m_comparison->setSample(*preview, step);
    } else {
        m_previewRegion->set(m_comparison = new Comparison(*preview, step, previewHeight));
    }
    m_shownFile = m_state.selection;
}

} // namespace parvalo
