/*
 * Builds the annotator sheet and keeps its controls in step with an AnnotateState. Controls change
 * either the canvas (tool and colour) or the state (marks, saving), and refresh() then derives
 * every label and enabled flag from those two. The state calls refresh() itself after loading,
 * adding, undoing, saving or failing. Closing goes through leave(), which asks first if there are
 * unsaved marks.
 */
#include "ui/capture/AnnotateView.h"

#include "model/Preferences.h"
#include "platform/base/Path.h"
#include "ui/capture/AnnotateCanvas.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Labels.h"
#include "ui/shared/CaptureAction.h"
#include "ui/shared/Reveal.h"

namespace parvalo {
namespace {

// The canvas's kind, cast to int, is the index into the table of these, and the index of the tool
// switch is cast back to a kind. A row in the wrong place would show one tool and draw another.
struct MarkTool {
    QStringView title;
    QStringView symbol;
    QStringView hint;
    bool isColoured;
};

/// In the order of Annotation::Kind.
constexpr MarkTool tools[] = {
    {u"Arrow", u"arrow.up.right", u"Drag towards what it should point at.", true},
    {u"Box", u"square", u"Drag around something.", true},
    {u"Highlight", u"pencil", u"Drag across something.", false},
    {u"Step", u"1.circle", u"Click to place the next number.", true},
    {u"Blur", u"eye.slash", u"Drag over what to hide. Nothing of it stays in the copy.", false},
};
// Catches a kind without a row, or a row without a kind, but not rows in the wrong order.
static_assert(std::size(tools) == Annotation::kindCount);

// The first is the colour at the start. m_swatches has its buttons in this same order, and
// refreshTools() pairs the two by index.
constexpr std::pair<QStringView, QRgb> colours[] = {
    {u"Red", 0xF5392F}, {u"Orange", 0xF58300}, {u"Green", 0x24A148}, {u"Blue", 0x0A7AFF}, {u"Purple", 0xA347D9},
};

} // namespace

// The state is built first and begins loading with refresh() as its callback, although refresh()
// uses widgets that are made further down. The direct call to refresh() therefore comes last, once
// toolbar() and footer() have filled their pointers.
AnnotateView::AnnotateView(const QString& url)
    : Sheet(900, 640)
    , m_state(url, [this] { refresh(); })
    , m_canvas(new AnnotateCanvas(m_state))
{
    const CaptureAction action = CaptureAction::annotate;
    const Stack header = Row{Ui::iconBadge(action.symbol(), action.tint(), 40, 10, Font::title3),
                             Column{Ui::label(action.title(), Font::title2.bold()),
                                    Ui::note(Path::name(url), Font::callout)->elidingMiddle()}
                                 .spacing(2)}
                             .spacing(12);
    Box* stage = Column{m_canvas, m_placeholder}.middle().on(Ink::well, 14)->wide()->tall();
    // The canvas has no valid colour of its own, so one must be set before the first mark is
    // drawn.
    m_canvas->colour = QColor(colours[0].second);
    Column{header, toolbar(), stage, m_error, footer()}.spacing(14).padding(22).attachTo(this);
    setDismissible(false);
    refresh();
}

Item AnnotateView::toolbar()
{
    QStringList titles;
    QStringList symbols;
    for (const MarkTool& tool : tools) {
        titles.append(tool.title.toString());
        symbols.append(tool.symbol.toString());
    }
    // Starts at index 0, which matches the canvas's initial kind, arrow.
    Segmented* kinds = Ui::segmented(titles, 0, [this](int index) {
        m_canvas->kind = Annotation::Kind(index);
        refresh();
    });
    Row swatches;
    for (const auto& [name, rgb] : colours) {
        m_swatches.append(Ui::iconButton(u"circle.fill"_s, name.toString(), [this, colour = QColor(rgb)] {
            m_canvas->colour = colour;
            refresh();
        }));
        swatches.add(m_swatches.last()->fixedSize(26, 26));
    }
    m_undo = Ui::button(u"Undo"_s, u"arrow.uturn.backward"_s, [this] { m_state.undo(); })->shortcut(u"⌘Z"_s);
    return m_toolbar = Row{kinds->setSymbols(symbols)->named(u"Tool"_s), swatches.spacing(2), Stretch{}, m_undo}
                           .spacing(14)
                           .box();
}

Item AnnotateView::footer()
{
    m_reveal = Ui::button(u"Show"_s, u"folder"_s, [this] { Reveal::item(this, m_state.copy()); });
    m_close = Ui::button(Labels::close, [this] { leave(); })->cancelAction();
    m_save = Ui::button(u"Save a copy"_s, [this] { save(); })->defaultAction();
    return Row{m_status, m_reveal, Stretch{}, m_spinner, m_close, m_save};
}

// Can be called at any time after construction, since it sets everything anew from the state and
// the canvas and keeps nothing itself.
void AnnotateView::refresh()
{
    const bool hasPicture = !m_state.picture.isNull();
    const bool isSaving = m_state.isSaving();
    m_canvas->shown(hasPicture)->enabled(!isSaving)->update();
    // Without a picture there are two cases: no error means it is still loading, and an error
    // means that reading failed.
    m_placeholder->shown(!hasPicture)->rebuild(m_state.error, [this]() -> Item {
        if (m_state.error.isEmpty())
            return Row{new Spinner(24)}.centred();
        return Ui::emptyState(u"photo"_s, u"This picture can’t be opened"_s, m_state.error);
    });
    // An error while a picture is shown comes from saving. Without a picture the placeholder
    // already shows it, so this label stays empty.
    m_error->setText(hasPicture ? m_state.error : QString());
    m_toolbar->enabled(hasPicture && !isSaving);
    refreshTools();

    // Empty as soon as the marks differ from the saved ones. Adding a mark after saving thus
    // brings back the tool's hint and hides the Show button; undoing that mark brings back the
    // saved name.
    const QString copy = m_state.copy();
    if (copy.isEmpty())
        m_status->setText(tools[int(m_canvas->kind)].hint.toString())->symbol({});
    else
        m_status->setText(u"Saved as “%1”"_s.arg(Path::name(copy)))->symbol(u"checkmark.circle.fill"_s, Tint::green);
    m_status->shown(hasPicture);
    m_reveal->shown(!copy.isEmpty());
    m_spinner->shown(isSaving);
    m_close->enabled(!isSaving);
    // Stays enabled after a save; saving again writes another copy under a free name.
    m_save->enabled(!m_state.marks.isEmpty() && !isSaving);
}

void AnnotateView::refreshTools()
{
    for (qsizetype index = 0; index < m_swatches.size(); ++index) {
        const QColor colour(colours[index].second);
        const Surface ring = Surface{Ink::clear, Surface::capsule}.outlined(colour, 2);
        // Only the chosen colour gets a ring. The comparison is exact, which works because the
        // canvas's colour is set from this same table.
        m_swatches[index]->on(colour == m_canvas->colour ? ring : Surface{Ink::clear, Surface::capsule});
        m_swatches[index]->ink(colour)->enabled(tools[int(m_canvas->kind)].isColoured);
    }
    m_undo->enabled(!m_state.marks.isEmpty());
}

void AnnotateView::save()
{
    // A folder from the preferences is used without asking; otherwise the panel opens at the
    // picture's own folder.
    if (const auto folder = Preferences::destination({m_state.file}))
        return m_state.save(*folder);
    const FilePanel panel{.message = u"Choose where to save the annotated copy."_s,
                          .prompt = u"Save"_s,
                          .folder = Path::parent(m_state.file)};
    Dialogs::chooseFolder(this, panel, [this](const QString& folder) { m_state.save(folder); });
}

void AnnotateView::leave()
{
    if (!m_state.hasUnsavedMarks())
        return dismiss();
    const Alert question{.title = u"Discard your annotations?"_s,
                         .text = u"They haven’t been saved."_s,
                         .buttons = {u"Discard"_s, Labels::cancel},
                         .destructive = true};
    Dialogs::alert(this, question, [this](int button) {
        // The index follows the order of the buttons above, so 0 is Discard and any other answer
        // keeps the sheet open.
        if (button == 0)
            dismiss();
    });
}

} // namespace parvalo
