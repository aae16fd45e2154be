/*
 * Turns a tree of JSON nodes into a flat list of visible rows, from which the grid makes its
 * widgets by index. m_rows holds the open branches in reading order and points into m_root, so the
 * two must change together. toggle() replaces only the rows below one branch, and setRoot() and
 * clear() replace them all.
 */
#include "ui/utilities/JSONTree.h"

#include "ui/kit/Accessible.h"
#include "ui/kit/Button.h"
#include "ui/kit/Label.h"
#include "ui/utilities/ResultText.h"

namespace parvalo {
namespace {

constexpr int rowHeight = 20;
constexpr int indent = 16;
constexpr int chevronWidth = 12;
constexpr int firstClosedDepth = 2;

Ink colour(JSONNode::Kind kind)
{
    switch (kind) {
    case JSONNode::Kind::string: return Tint::green;
    case JSONNode::Kind::number: return Tint::cyan;
    case JSONNode::Kind::boolean:
    case JSONNode::Kind::null: return Tint::orange;
    default: return Ink::secondary;
    }
}

} // namespace

JSONTree::JSONTree()
    : LazyGrid({.rowHeight = rowHeight})
{
}

void JSONTree::setRoot(JSONNode root)
{
    // Reads the old root row's state before the rows are replaced. The pointer stays right, as
    // m_root is a member that gets a new value in place.
    const Branch top{&m_root, 0, m_rows.empty() || m_rows.front().open};
    m_root = std::move(root);
    m_rows = {top};
    addChildren(top, m_rows);
    showRows();
}

void JSONTree::clear()
{
    // The rows go first, since they point into the nodes that the next line frees.
    m_rows.clear();
    m_root = {};
    showRows();
}

// Adds the visible descendants depth first. The parent comes by value because push_back() may move
// the rows, and a reference to the last one would then dangle. A root with three children, one of
// them an array of two objects, gives six rows, the two objects closed.
void JSONTree::addChildren(Branch parent, std::vector<Branch>& rows)
{
    if (!parent.open)
        return;
    for (const JSONNode& child : parent.node->children) {
        rows.push_back({&child, parent.depth + 1, parent.depth + 1 < firstClosedDepth});
        addChildren(rows.back(), rows);
    }
}

void JSONTree::toggle(int index, bool keepFocus)
{
    m_rows[index].open = !m_rows[index].open;
    const Branch branch = m_rows[index];
    const auto first = m_rows.begin() + index + 1;
    // The branch's descendants are the rows after it that lie deeper. With depths 0, 1, 2, 2, 1,
    // closing the row at index 1 removes those at 2 and 3.
    const auto end = std::find_if(first, m_rows.end(), [&](const Branch& row) { return row.depth <= branch.depth; });
    std::vector<Branch> children;
    // Adds nothing if the branch was just closed. On opening, its descendants start in their
    // default state, whatever was open among them before.
    addChildren(branch, children);
    m_rows.insert(m_rows.erase(first, end), children.begin(), children.end());
    // The clicked tile is replaced by a new one, so the keyboard focus has to be passed on by
    // index, for this rebuild only.
    if (keepFocus)
        m_rowToFocus = index;
    showRows();
    m_rowToFocus.reset();
}

void JSONTree::showRows()
{
    setItems(int(m_rows.size()), [this](int index) { return makeRow(index); });
}

QWidget* JSONTree::makeRow(int index)
{
    const auto [node, depth, open] = m_rows[index];
    const QString chevron = !node->opens() ? QString() : open ? u"chevron.down"_s : u"chevron.right"_s;
    Row row{Ui::symbol(chevron, Font::caption.bold(), Ink::secondary)->fixedWidth(chevronWidth),
            Ui::note(node->key)->lines(1)};
    row.spacing(6).padding(depth * indent, 0, 0, 0);
    if (!node->opens())
        return row
            .add((new ResultText(Font::callout.mono(), 1))
                     ->breakingAnywhere()
                     ->setValue(node->summary)
                     ->ink(colour(node->kind)))
            .box();

    Tile* tile = Ui::tile(node->key, row.add(Ui::note(node->summary, Font::callout.mono())).add(Stretch{}), {});
    // A row is made again whenever it opens or closes, so what it is now is what it says.
    Accessible::serveAsBranch(tile, [open] { return open; });
    // Connected after the tile is made, because the handler asks the tile itself whether it has
    // the focus.
    connect(tile, &Tile::clicked, this, [this, tile, index] { toggle(index, tile->hasFocus()); });
    // Queued so that the focus is set after the rebuild is done. With the tile as context, the
    // call is dropped if the tile is gone by then.
    if (index == m_rowToFocus)
        QMetaObject::invokeMethod(
            tile, [tile] { tile->setFocus(Qt::TabFocusReason); }, Qt::QueuedConnection);
    return tile;
}

} // namespace parvalo
