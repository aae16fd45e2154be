/*
 * Draws the launcher's search and turns keys and clicks into calls on QuickSearch, which holds the
 * state. Nothing is changed here directly: an action alters the search, whose signals come back to
 * relist for new rows and to refresh for everything else. The top line has two faces, a field for
 * typing and a size for pasted input, and the keyboard focus moves along with them. Arrow keys,
 * Return and ⌘V share one handler, whether they reach the field, a watched button or the view
 * itself.
 */
#include "ui/menubar/QuickSearchView.h"

#include "ui/kit/Accessible.h"
#include "ui/kit/Keys.h"
#include "ui/kit/Labels.h"
#include "ui/menubar/QuickSearch.h"

#include <QKeyEvent>

namespace parvalo {
namespace {

constexpr int inset = 20;
constexpr int rowHeight = 50;
constexpr int rowSpacing = 4;

} // namespace

// The initialisers run in the order of the header's fields, so m_rows has to stay declared before
// m_list, which is built around it.
QuickSearchView::QuickSearchView(QuickSearch& search, Action close)
    : m_search(search)
    , m_error(Ui::message()->lines(3))
    , m_build(Ui::button({}, u"sparkles"_s, [this] { m_search.build(); })->prominent(Tint::purple)->large())
    , m_rows(new LazyGrid({.rowHeight = rowHeight, .spacing = rowSpacing}))
    // The inset is inside, so that the scroll bar lies beside the rows.
    , m_list(Ui::scroll(Column{m_rows}.padding(inset, 0))->tall())
    , m_hint(Ui::note({}, Font::caption))
{
    m_nothing = Column{Ui::emptyState(u"magnifyingglass"_s, u"No matching tools"_s, {}), m_build}
                    .centred()
                    .spacing(0)
                    .padding(inset, 0)
                    .box()
                    ->tall();
    Column{Column{header(std::move(close)), Divider{}, m_error}.spacing(12).padding(inset, 0), m_nothing, m_list,
           Row{m_hint, Stretch{}, Ui::note(u"Esc to close"_s, Font::caption)}.padding(inset, 0)}
        .spacing(12)
        .padding(0, inset)
        .attachTo(this);
    setFixedSize(panelSize);
    // Lets eventFilter see their keys. The rows aren't among them, as relist makes them later.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->installEventFilter(this);

    // A new list emits both signals, this one first, so refresh scrolls among the new rows. The
    // two calls below keep the same order.
    connect(&search, &QuickSearch::choicesChanged, this, &QuickSearchView::relist);
    connect(&search, &QuickSearch::changed, this, &QuickSearchView::refresh);
    relist();
    refresh();
}

// Makes both faces of the top line, of which refresh shows one at a time. They have the same
// height, so switching doesn't move what lies below.
Stack QuickSearchView::header(Action close)
{
    m_field = Ui::field(u"Find a tool or paste JSON"_s, [this](const QString& text) { m_search.setQuery(text); });
    m_field->plain()->styled(Font::title3)->wide();
    m_field->onKey([this](QKeyEvent* key) { return handleKey(key); });
    m_typing = Row{m_field, Ui::button(u"Paste input"_s, [this] { m_search.pasteInput(); })
                                ->tip(u"Use the clipboard as input. ⌘V does the same."_s)}
                   .box();
    m_size = Ui::label({}, Font::headline);
    m_pasted = Row{m_size, Stretch{}, Ui::button(Labels::clear, [this] { m_search.clearInput(); })}.box();
    return Row{
        Ui::symbol(u"magnifyingglass"_s, Font::title3, Ink::secondary), m_typing->fixedHeight(28),
        m_pasted->fixedHeight(28),
        Ui::iconButton(u"xmark.circle.fill"_s, Labels::close, std::move(close))->ink(Ink::secondary)->cancelAction()};
}

QWidget* QuickSearchView::row(int index)
{
    // A copy, so that a click opens what the tile shows and doesn't depend on the list staying as
    // it is.
    const QuickChoice choice = m_search.choices.at(index);
    Label* mark = Ui::symbol(u"return"_s, Font::body, Ink::secondary);
    const Stack texts =
        Column{Ui::label(choice.title, Font::body.bold())->lines(1), Ui::note(choice.detail, Font::caption)->lines(1)}
            .spacing(1);
    Tile* tile = Ui::tile(
        choice.title,
        Row{Ui::symbol(choice.icon, Font::title3, Tint::cyan)->centred()->fixedWidth(26), texts, Stretch{}, mark}
            .spacing(12)
            .padding(10, 0),
        [this, choice] { m_search.choose(choice); });
    tile->setFocusPolicy(Qt::NoFocus); // The arrow keys go through the rows.
    // The keyboard stays in the field, so a screen reader follows the selection instead.
    Accessible::serveAsOption(tile, [this, index] { return m_search.selection == index; });

    const auto markSelection = [this, index, tile, mark] {
        const bool isSelected = m_search.selection == index;
        tile->surface({isSelected ? Ink(Tint::blue, 0.2) : Ink(Ink::panel), 10});
        mark->shown(isSelected);
        // Also for a row that is made only as the list scrolls to it.
        if (isSelected && std::exchange(m_selectionMoved, false))
            Accessible::selectionMoved(tile);
    };
    // The tile is the connection's context, so the connection ends with it. The call that follows
    // is for a tile made after the last signal, which would otherwise start unmarked.
    connect(&m_search, &QuickSearch::changed, tile, markSelection);
    markSelection();
    return tile;
}

bool QuickSearchView::handleKey(const QKeyEvent* key)
{
    // Exactly Ctrl: with Shift held as well, the key isn't taken as a paste here.
    if (key->key() == Qt::Key_V && key->modifiers() == Qt::ControlModifier) {
        m_search.pasteClipboard();
        // The focus may be on a button, or in the field that a paste has just hidden.
        takeFocus();
    } else if (Keys::isReturn(key)) {
        m_search.chooseSelected();
    } else if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        const int before = m_search.selection;
        // Set before the move, because the selected tile uses the flag up while `changed` is being
        // emitted. If that tile isn't made yet, the flag waits for it. If the selection stayed
        // where it was, the flag is dropped, or a later tile would announce a move that never
        // happened.
        m_selectionMoved = true;
        m_search.moveSelection(key->key() == Qt::Key_Up ? -1 : 1);
        m_selectionMoved = m_selectionMoved && m_search.selection != before;
    } else {
        return false;
    }
    return true;
}

bool QuickSearchView::eventFilter(QObject*, QEvent* event)
{
    // With pasted input, Return opens the selected workflow even while a button has the focus.
    return event->type() == QEvent::KeyPress && !m_search.seed.isEmpty() && handleKey(static_cast<QKeyEvent*>(event));
}

void QuickSearchView::keyPressEvent(QKeyEvent* event)
{
    // A key that wasn't used is left unaccepted, so that Qt offers it to the parent widget.
    event->setAccepted(handleKey(event));
}

void QuickSearchView::showEvent(QShowEvent*)
{
    takeFocus();
}

void QuickSearchView::takeFocus()
{
    // With pasted input the field is hidden, so the view takes the focus itself and gets the keys
    // in keyPressEvent.
    if (m_search.seed.isEmpty())
        m_field->setFocus();
    else
        setFocus();
}

void QuickSearchView::relist()
{
    // Tiles keep their index and choice, so a new list needs new ones. The old go first and the
    // list returns to the top before the new are set, as rows are made according to what is
    // scrolled into view.
    m_rows->setItems(0, {});
    m_list->scrollToTop();
    m_rows->setItems(int(m_search.choices.size()), [this](int index) { return row(index); });
}

void QuickSearchView::refresh()
{
    const bool isPasted = !m_search.seed.isEmpty();
    // The field's box still shows the former mode, so this must be read before the boxes are
    // switched. Taking the focus on every refresh would pull it off a button that the person had
    // reached.
    const bool switchesMode = m_typing->isHidden() != isPasted;
    m_typing->shown(!isPasted);
    m_pasted->shown(isPasted);
    if (switchesMode)
        takeFocus();
    // ⌘V adds to the query without going through the field, which has to catch up here.
    m_field->setText(m_search.query);
    m_size->setText(u"Pasted input · %1 bytes"_s.arg(m_search.seedBytes));
    m_error->setText(m_search.error);
    m_hint->setText(isPasted ? u"Select a workflow to review your input"_s : u"↑ ↓ Select    ↩ Open"_s);

    m_nothing->shown(m_search.choices.isEmpty());
    m_build->setTitle(u"Build a workflow from “%1”"_s.arg(m_search.query))->shown(m_search.offersBuild());
    m_list->shown(!m_search.choices.isEmpty());
    // Aims at the middle of the selected row with half a row as margin. For row 3 that is 3 × 54 +
    // 25 = 187, give or take 25, which covers the row from 162 to 212.
    m_list->ensureVisible(0, m_search.selection * (rowHeight + rowSpacing) + rowHeight / 2, 0, rowHeight / 2);
}

} // namespace parvalo
