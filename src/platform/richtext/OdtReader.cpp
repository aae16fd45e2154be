/*
 * Reads an OpenDocument text by walking its XML and turning paragraphs, lists, tables and frames
 * into calls on a Flow. OdtStyles resolves the style names, and list counters are kept by the
 * reader so that a later list can continue an earlier one. Notes, shapes and frames are read
 * through a nested Flow and handed to the outer one as blocks. The body comes first, then the
 * headers and footers from styles.xml with a second reader; both work on the same Builder, which
 * finally makes the document.
 */
#include "platform/richtext/Flow.h"
#include "platform/richtext/OdtStyles.h"
#include "platform/richtext/Package.h"

#include <numeric>

namespace parvalo::RichText {
namespace {

constexpr int mostRepeats = 1024;

// Missing, zero or negative counts give 1. The upper limit keeps a few bytes of XML from asking
// for millions of copies.
int repeats(const XmlNode& node, QStringView attribute)
{
    return std::clamp(node.number(attribute, 1), 1, mostRepeats);
}

/// What holds text that a reader of the document doesn't see.
bool isUnseen(const XmlNode& node)
{
    return node.isAny({u"tracked-changes", u"annotation", u"forms", u"desc", u"ruby-text", u"number", u"script",
                       u"binary-data"})
           || node.attribute(u"display") == u"none" || node.attribute(u"is-hidden") == u"true";
}

/// The rows or columns of a table, which may stand in groups.
QList<const XmlNode*> ungrouped(const XmlNode& table, QStringView name)
{
    QList<const XmlNode*> found;
    // Rows aren't searched, so the rows of a table nested in a cell aren't taken for this table's.
    for (const XmlNode& child : table.children) {
        if (child.name == name)
            found.append(&child);
        else if (child.name != u"table-row")
            found.append(ungrouped(child, name));
    }
    return found;
}

/// Reads the text of one XML file of the package.
class OdtReader {
public:
    OdtReader(const Package& package, const XmlNode& file, Builder& builder)
        : m_package(package)
        , m_styles(package.xml(u"styles.xml"_s), file, builder)
        , m_builder(builder)
    {
    }

    // A Flow of its own leaves the caller's open paragraph and table alone, while the builder and
    // the list counters are shared. Without an item, the text doesn't belong to the list around
    // it.
    Blocks blocksOf(const XmlNode& container)
    {
        Flow flow(m_builder);
        readBlocks(container, flow, nullptr);
        return flow.finish();
    }

private:
    /// The list item in which a block lies.
    struct Item {
        QString style;
        int level;
        // Shared with the nested lists, so that their labels can show the numbers of outer levels.
        std::shared_ptr<ListCounter> counter;
        bool hasLabel = false; ///< Until its first paragraph has taken it.
    };

    /// The paragraph that is being read.
    struct Line {
        Flow& flow;
        bool isAfterSpace = true;
    };

    void readBlocks(const XmlNode& container, Flow& flow, Item* item)
    {
        m_builder.charge(qsizetype(container.children.size() + 1) * Builder::costOfVisit);
        for (const XmlNode& node : container.children)
            readBlock(node, flow, item);
    }

    void readBlock(const XmlNode& node, Flow& flow, Item* item)
    {
        // A text node converts to false, so white space between blocks is skipped.
        if (!node || isUnseen(node))
            return;
        if (node.isAny({u"p", u"h"})) {
            readParagraph(node, flow, item);
        } else if (node.name == u"list") {
            readList(node, flow, item);
        } else if (node.name == u"table" && !flow.isInTable()) {
            readTable(node, flow);
        } else if (node.name == u"frame") {
            readFrame(node, flow, {});
            flow.endParagraph({});
        } else {
            // Sections and the like, and also a table inside a cell, which gives just its
            // paragraphs.
            readBlocks(node, flow, item);
        }
    }

    void readParagraph(const XmlNode& node, Flow& flow, Item* item)
    {
        auto [style, format, listStyle] = m_styles.paragraph(node.attribute(u"style-name"));
        // The file counts levels from 1, ListDefinition from 0.
        const int outlineLevel = node.number(u"outline-level", 1) - 1;
        if (node.name == u"h")
            style.heading = headingOfOutlineLevel(outlineLevel);
        // The exchange gives the label to the item's first paragraph; later ones are just indented
        // to match. A heading takes its outline number only outside lists.
        if (item && std::exchange(item->hasLabel, false))
            style.item =
                item->counter->next(m_styles.list(item->style.isEmpty() ? listStyle : item->style), item->level);
        else if (item)
            style.indent = ListItem{item->level}.indent();
        else if (node.name == u"h" && m_styles.outline() && node.attribute(u"is-list-header") != u"true")
            style.item = m_headings.next(*m_styles.outline(), outlineLevel);
        if (!item && style.item && style.item->marker == Marker::bullet)
            style.item.reset();
        Line line{flow};
        readInline(node, line, format);
        flow.endParagraph(style);
    }

    std::shared_ptr<ListCounter> counterOf(const XmlNode& list)
    {
        const QString style = list.attribute(u"style-name");
        std::shared_ptr<ListCounter> counter;
        // A list can continue a named one or the last of its style. When that isn't found, a new
        // counter starts. A list that continues one with three items goes on at 4.
        if (const QString earlier = list.attribute(u"continue-list"); !earlier.isEmpty())
            counter = m_countersById.value(earlier);
        else if (list.attribute(u"continue-numbering") == u"true")
            counter = m_countersByStyle.value(style);
        if (!counter)
            counter = std::make_shared<ListCounter>();
        m_countersById.insert(list.attribute(u"id"), counter);
        m_countersByStyle.insert(style, counter);
        return counter;
    }

    void readList(const XmlNode& list, Flow& flow, const Item* outer)
    {
        Item item{list.attribute(u"style-name"), outer ? clampedLevel(outer->level + 1) : 0,
                  outer ? outer->counter : counterOf(list)};
        // A nested list with its own style counts from its start again unless it says otherwise.
        // Without one it relies on ListCounter::next, which clears the deeper levels with each
        // outer item.
        if (outer && item.style.isEmpty())
            item.style = outer->style;
        else if (outer && list.attribute(u"continue-numbering") != u"true")
            item.counter->restart(item.level);
        for (const XmlNode& node : list.children) {
            // Other children, such as list-header, get no label.
            item.hasLabel = node.name == u"list-item";
            // -1 stands for no value, since 0 is a valid start.
            if (const int start = node.number(u"start-value", -1); start >= 0)
                item.counter->restart(item.level, start);
            readBlocks(node, flow, &item);
        }
    }

    void readTable(const XmlNode& table, Flow& flow)
    {
        QList<double> columns;
        // The limit on elements and the one on repeats together bound the columns at 1024 times
        // 1024.
        for (const XmlNode* column : ungrouped(table, u"table-column").mid(0, mostRepeats)) {
            columns.insert(columns.size(), repeats(*column, u"number-columns-repeated"),
                           m_styles.columnWidth(column->attribute(u"style-name")));
        }
        // 0 means an unknown width and becomes an even share: in five columns, a fifth of the text
        // width.
        std::ranges::replace(columns, 0.0, textWidth / double(std::max<qsizetype>(columns.size(), 1)));
        m_builder.charge(columns.size());
        flow.setInTable(true);
        for (const XmlNode* row : ungrouped(table, u"table-row")) {
            for (int count = repeats(*row, u"number-rows-repeated"); count > 0; --count)
                readRow(*row, columns, flow);
        }
        flow.setInTable(false);
    }

    void readRow(const XmlNode& row, const QList<double>& columns, Flow& flow)
    {
        m_builder.charge(qsizetype(row.children.size()));
        QList<double> widths;
        qsizetype column = 0;
        qsizetype coveredUntil = 0;
        for (const XmlNode& cell : row.children) {
            // Text nodes have no copies to read. The column moves on for skipped cells too, so it
            // stays the place in the grid.
            for (int count = cell ? repeats(cell, u"number-columns-repeated") : 0; count > 0; --count, ++column) {
                // A cell that is covered from above stays, empty, to keep the others in their columns.
                if (cell.name == u"covered-table-cell" && column < coveredUntil)
                    continue;
                const int span = repeats(cell, u"number-columns-spanned");
                // mid() stops at the last known column; a cell beyond it sums to 0 and gets an
                // even share in Flow::endRow.
                const QList<double> covered = columns.mid(column, span);
                widths.append(std::reduce(covered.begin(), covered.end()));
                // A cell spanning 2 columns from column 0 sets this to 2, so a covered cell at
                // column 1 is skipped and one at column 2 is kept.
                coveredUntil = column + span;
                readBlocks(cell, flow, nullptr);
                flow.endCell();
            }
        }
        flow.endRow(widths);
    }

    /// White space in the file counts as one space, and not at all at the start of a paragraph.
    static void addCollapsed(const QString& text, Line& line, const RunFormat& format)
    {
        QString collapsed;
        for (const QChar unit : text) {
            const bool isSpace = unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r';
            // The flag lasts from one run to the next, so "a " followed by " b" gives "a b".
            if (!isSpace || !line.isAfterSpace)
                collapsed += isSpace ? u' ' : unit;
            line.isAfterSpace = isSpace;
        }
        line.flow.addText(collapsed, format);
    }

    void readInline(const XmlNode& container, Line& line, const RunFormat& format)
    {
        m_builder.charge(qsizetype(container.children.size()));
        for (const XmlNode& node : container.children) {
            if (!node)
                addCollapsed(node.text, line, format);
            else if (!isUnseen(node))
                readInlineElement(node, line, format);
        }
    }

    void readInlineElement(const XmlNode& node, Line& line, RunFormat format)
    {
        // Elements that just wrap text return early, as their text sets isAfterSpace itself. The
        // others put something on the line, so a space after them has to be kept.
        if (node.name == u"span")
            return readInline(node, line, m_styles.span(node.attribute(u"style-name"), format));
        if (node.name == u"a") {
            format.link = node.attribute(u"href");
            return readInline(node, line, m_styles.span(node.attribute(u"style-name"), format));
        }
        // Passed straight to the flow, as addCollapsed would reduce the spaces to one.
        if (node.name == u"s")
            line.flow.addText(QString(repeats(node, u"c"), u' '), format);
        else if (node.isAny({u"tab", u"line-break"}))
            line.flow.addText(node.name == u"tab" ? u"\t" : u"\n", format);
        else if (node.name == u"note")
            line.flow.addNote(blocksOf(node[u"note-body"]), format);
        else if (node.name == u"frame")
            readFrame(node, line.flow, format);
        else if (node[u"p"] || node[u"list"] || node.isAny({u"g", u"custom-shape"}))
            line.flow.addAside(blocksOf(node)); // A shape.
        else
            return readInline(node, line, format);
        line.isAfterSpace = false;
    }

    void readFrame(const XmlNode& frame, Flow& flow, const RunFormat& format)
    {
        // An unknown size becomes 0, for which Flow::addPicture takes the picture's own.
        const QSizeF size(lengthOf(frame.attribute(u"width")).value_or(0),
                          lengthOf(frame.attribute(u"height")).value_or(0));
        // Several images are the same one in different formats.
        for (const XmlNode* image : frame.all(u"image")) {
            const XmlNode& embedded = (*image)[u"binary-data"];
            const QByteArray bytes = embedded ? QByteArray::fromBase64(embedded.content().toLatin1())
                                              : m_package.bytes(image->attribute(u"href"));
            if (m_builder.picture(bytes)) {
                flow.addPicture(bytes, size, format);
                break;
            }
        }
        // A formula is an object with a content.xml of its own, whose annotation holds it as plain
        // text.
        if (const XmlNode& object = frame[u"object"]) {
            const XmlNode& formula = m_package.xml(object.attribute(u"href") + u"/content.xml"_s);
            const XmlNode& semantics = formula[u"semantics"];
            // Any number of frames can show the same formula, and it is looked through again for each.
            m_builder.charge(qsizetype(formula.children.size() + semantics.children.size()) * Builder::costOfVisit);
            flow.addText(semantics[u"annotation"].content().simplified(), format);
        }
        // What else the frame holds, such as a text box, follows the paragraph.
        flow.addAside(blocksOf(frame));
    }

    const Package& m_package;
    OdtStyles m_styles;
    Builder& m_builder;
    // Used for the whole file, so headings in shapes and frames count along with the rest.
    ListCounter m_headings;
    QHash<QString, std::shared_ptr<ListCounter>> m_countersById;
    QHash<QString, std::shared_ptr<ListCounter>> m_countersByStyle;
};

} // namespace

Document readOdt(const Package& package)
{
    const XmlNode& content = package.xml(u"content.xml"_s);
    const XmlNode& styles = package.xml(u"styles.xml"_s);
    if (!content[u"body"][u"text"])
        refuse();
    Builder builder;
    const Blocks body = OdtReader(package, content, builder).blocksOf(content[u"body"][u"text"]);

    // styles.xml has automatic styles of its own, whose names can be the same as those in
    // content.xml, so the margins need a second reader.
    OdtReader margins(package, styles, builder);
    for (const XmlNode* page : styles[u"master-styles"].all(u"master-page")) {
        for (const XmlNode& node : page->children) {
            if (node.attribute(u"display") == u"false")
                continue;
            // The prefix covers variants such as header-left; what doesn't have it counts as a
            // footer.
            builder.addMargin(node.name.startsWith(u"header") ? Builder::Margin::header : Builder::Margin::footer,
                              margins.blocksOf(node));
        }
    }
    return builder.finish(body);
}

} // namespace parvalo::RichText
