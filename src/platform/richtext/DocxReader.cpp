/*
 * Walks the XML files of a .docx package and turns them into a Document. Files are loaded on first
 * use and kept, so nodes and parts can be passed by reference. readChildren offers a node to
 * readRunContent, then to readReference, and last to readContainer, which descends again. Text and
 * pictures go into a Flow, while a Place carries format and picture size down the tree. Text
 * boxes, notes, headers and diagrams are read into flows of their own, and the work is charged to
 * the shared Builder.
 */
#include "platform/richtext/DocxStyles.h"
#include "platform/richtext/Flow.h"
#include "platform/richtext/Package.h"
#include "platform/richtext/Units.h"

namespace parvalo::RichText {
namespace {

qsizetype nodesIn(const XmlNode& node)
{
    qsizetype count = 1;
    for (const XmlNode& child : node.children)
        count += nodesIn(child);
    return count;
}

/// One XML file of the package, with the files and addresses that it refers to.
class Part {
public:
    Part(const Package& package, const QString& name)
        : root(package.xml(name))
        , nodeCount(nodesIn(root))
    {
        const QString folder = name.left(name.lastIndexOf(u'/') + 1);
        // For "word/document.xml" the folder is "word/" and the list is
        // "word/_rels/document.xml.rels".
        const QString list = folder + u"_rels/"_s + name.sliced(folder.size()) + u".rels"_s;
        for (const XmlNode* node : package.xml(list).all(u"Relationship")) {
            const QString id = node->attribute(u"Id");
            const QString target = node->attribute(u"Target");
            if (node->attribute(u"TargetMode") == u"External") {
                links.insert(id, target);
            } else {
                parts.insert(id, target.startsWith(u'/') ? target : folder + target);
                // The key is the last segment of the type, such as "styles". Where several parts
                // share a type the last one listed wins, so headers and pictures are looked up by
                // id instead.
                partsByType.insert(node->attribute(u"Type").section(u'/', -1), parts[id]);
            }
        }
    }

    const XmlNode& root;
    const qsizetype nodeCount;
    QHash<QString, QString> links;
    QHash<QString, QString> parts;
    QHash<QString, QString> partsByType;
};

/// The size in an old-style shape's "width:72pt;height:36pt".
QSizeF shapeSize(const QString& style)
{
    // A fresh QSizeF is -1 by -1, so a side without a rule stays negative, while a side whose
    // length cannot be read becomes 0.
    QSizeF size;
    for (const QString& rule : style.split(u';')) {
        const QString name = rule.section(u':', 0, 0).trimmed();
        if (name == u"width" || name == u"height")
            (name == u"width" ? size.rwidth() : size.rheight()) = lengthOf(rule.section(u':', 1)).value_or(0);
    }
    return size;
}

/// Of the two forms in which a file holds something new, the one that is understood here.
const XmlNode& preferredForm(const XmlNode& alternatives)
{
    const XmlNode& choice = alternatives[u"Choice"];
    const XmlNode& fallback = alternatives[u"Fallback"];
    // A Choice that requires "wps" or "wpg" is taken. One that requires "a14" gives way to the
    // Fallback, unless there is none.
    return !fallback || choice.attribute(u"Requires").startsWith(u"wp") ? choice : fallback;
}

class DocxReader {
public:
    explicit DocxReader(const Package& package)
        : m_package(package)
        , m_main(part(part({}).partsByType.value(u"officeDocument"_s)))
        , m_styles(related(u"styles"_s).root, related(u"numbering"_s).root, related(u"theme"_s).root, m_builder)
    {
        for (const QString& kind : {u"footnote"_s, u"endnote"_s}) {
            // Footnotes and endnotes have separate ids, so the kind is part of the key, as in
            // "footnote2".
            for (const XmlNode* note : related(kind + u's').root.all(kind))
                m_notes.insert(kind + note->attribute(u"id"), note);
        }
    }

    Document read()
    {
        if (!m_main.root[u"body"])
            refuse();
        return m_builder.finish(blocksOf(m_main.root[u"body"], m_main));
    }

private:
    /// Where a node lies.
    struct Place {
        const Part& part;
        Flow& flow;
        RunFormat format;
        QSizeF pictureSize;
    };

    const Part& part(const QString& name) { return m_parts.try_emplace(name, m_package, name).first->second; }
    // A missing type must not become the empty name, since that is the key of the package's own
    // part.
    const Part& related(const QString& type) { return part(m_main.partsByType.value(type, u"none"_s)); }

    Blocks blocksOf(const XmlNode& node, const Part& part)
    {
        // Notes, headers and diagrams are reached by reference, so they could hold themselves.
        constexpr int deepest = 8;
        // The body takes the first level, so seven more can nest inside it and the ninth is
        // refused.
        if (++m_depth > deepest)
            refuse();
        Flow flow(m_builder);
        readChildren(node, {part, flow});
        --m_depth;
        return flow.finish();
    }

    void readChildren(const XmlNode& node, const Place& place)
    {
        m_builder.charge(qsizetype(node.children.size()) * Builder::costOfVisit);
        for (const XmlNode& child : node.children) {
            if (child && !readRunContent(child, place) && !readReference(child, place))
                readContainer(child, place);
        }
    }

    // Takes the Place by value, so what it sets holds for this node's descendants and not for its
    // siblings. Elements it does not know, such as insertions and content controls, are passed
    // through to their children.
    void readContainer(const XmlNode& node, Place place)
    {
        // Deleted text and the old position of moved text are left out, as is the reading aid
        // beside ruby text. rPr and pPr are read through the run and the paragraph that own them.
        if (node.isAny({u"del", u"moveFrom", u"rPr", u"pPr", u"sectPrChange", u"rt"}))
            return;
        if (node.name == u"p")
            return readParagraph(node, place);
        if (node.name == u"tbl")
            return readTable(node, place);
        if (node.name == u"txbxContent")
            return place.flow.addAside(blocksOf(node, place.part));
        if (node.name == u"AlternateContent")
            return readChildren(preferredForm(node), place);
        if (node.name == u"fldSimple")
            return readSimpleField(node, place);

        if (node.name == u"r") {
            place.format = m_styles.run(node[u"rPr"], place.format);
        } else if (node.name == u"hyperlink") {
            const QString anchor = node.attribute(u"anchor");
            // The target "guide.html" with the anchor "top" gives "guide.html#top", and an anchor
            // alone gives "#top".
            place.format.link =
                place.part.links.value(node.attribute(u"id")) + (anchor.isEmpty() ? anchor : u'#' + anchor);
        } else if (node.isAny({u"inline", u"anchor", u"pic"})) {
            // A pic keeps its size in its shape properties, the elements around it in extent. An
            // inch is 914400 EMU, so that cx comes to 72 points. Without an extent the size from
            // further out stays.
            const XmlNode& extent = node.name == u"pic" ? node[u"spPr"][u"xfrm"][u"ext"] : node[u"extent"];
            if (extent)
                place.pictureSize = QSizeF(extent.number(u"cx"), extent.number(u"cy")) / emusPerPoint;
        } else if (node.name == u"shape") {
            place.pictureSize = shapeSize(node.attribute(u"style"));
        }
        readChildren(node, place);
    }

    bool readRunContent(const XmlNode& node, const Place& place)
    {
        static const QHash<QString, QString> characters = {
            {u"tab"_s, u"\t"_s}, {u"ptab"_s, u"\t"_s},         {u"br"_s, u"\n"_s},
            {u"cr"_s, u"\n"_s},  {u"noBreakHyphen"_s, u"‑"_s}, {u"softHyphen"_s, u"\u00AD"_s},
        };
        Flow& flow = place.flow;
        if (node.isAny({u"t", u"instrText"})) {
            // A line break in the XML source is mere white space, whereas "\n" is what a br adds
            // to the flow.
            flow.addText(node.content().replace(u'\n', u' '), place.format);
        } else if (node.name == u"br" && node.attribute(u"type") == u"page") {
            // Tested ahead of the table of characters, in which every br is a line break.
            flow.addPageBreak();
        } else if (characters.contains(node.name)) {
            flow.addText(characters[node.name], place.format);
        } else if (node.name == u"textpath") {
            flow.addAside(Document::plain(node.attribute(u"string"), {}).blocks);
        } else if (node.name == u"sym") {
            const char16_t code = node.attribute(u"char").toUShort(nullptr, 16);
            flow.addText(QString(symbolCharacter(node.attribute(u"font"), code)), place.format);
        } else if (node.name == u"fldChar") {
            const QString kind = node.attribute(u"fldCharType");
            // Between begin and separate comes the instruction, and after separate the visible
            // result. readSimpleField makes the same calls in the same order. Any other kind
            // closes the field.
            if (kind == u"begin")
                flow.beginField();
            else if (kind == u"separate")
                flow.beginFieldResult();
            else
                flow.endField();
        } else {
            return false;
        }
        return true;
    }

    bool readReference(const XmlNode& node, const Place& place)
    {
        if (node.isAny({u"blip", u"imagedata"})) {
            const QString name = place.part.parts.value(node.attribute(node.name == u"blip" ? u"embed" : u"id"));
            place.flow.addPicture(m_package.bytes(name), place.pictureSize, place.format);
        } else if (node.isAny({u"footnoteReference", u"endnoteReference"})) {
            const QString kind = node.name.chopped(QStringView(u"Reference").size());
            // Taking the note out of the table before reading it means that a second reference to
            // it, even one inside the note itself, adds nothing.
            if (const XmlNode* note = m_notes.take(kind + node.attribute(u"id")))
                place.flow.addNote(blocksOf(*note, related(kind + u's')), place.format);
        } else if (node.isAny({u"headerReference", u"footerReference"})) {
            const Part& margin = part(place.part.parts.value(node.attribute(u"id")));
            // Every section names its headers again, and a paragraph's properties are read without being charged.
            m_builder.charge(margin.nodeCount * Builder::costOfVisit);
            m_builder.addMargin(node.name == u"headerReference" ? Builder::Margin::header : Builder::Margin::footer,
                                blocksOf(margin.root, margin));
        } else if (node.name == u"relIds") {
            const Part& diagram = part(place.part.parts.value(node.attribute(u"dm")));
            // Each reference looks through the whole diagram again, also where it finds no text.
            m_builder.charge(diagram.nodeCount * Builder::costOfVisit);
            Flow flow(m_builder);
            for (const XmlNode* point : diagram.root[u"ptLst"].all(u"pt")) {
                m_builder.charge(sizeof(Block));
                if ((*point)[u"t"].find(u"r"))
                    flow.addAside(blocksOf((*point)[u"t"], diagram));
            }
            place.flow.addAside(flow.finish());
        } else {
            return false;
        }
        return true;
    }

    void readSimpleField(const XmlNode& node, const Place& place)
    {
        place.flow.beginField();
        place.flow.addText(node.attribute(u"instr"), place.format);
        place.flow.beginFieldResult();
        readChildren(node, place);
        place.flow.endField();
    }

    void readParagraph(const XmlNode& node, Place place)
    {
        const XmlNode& properties = node[u"pPr"];
        auto [style, format, list, level] = m_styles.paragraph(properties);
        place.format = format;
        readChildren(node, place);
        // A section that ends at this paragraph keeps its header references inside pPr, which
        // readContainer skips. Those of the last section are in the body and met on the ordinary
        // walk.
        readChildren(properties[u"sectPr"], place);
        // Without its mark, what is left of a paragraph runs on into the next one.
        if (properties[u"rPr"][u"del"] || properties[u"rPr"][u"moveFrom"])
            return;
        // Counted only when the paragraph really ends, so one that runs on into the next takes no
        // number. List items in a text box inside it have already taken theirs.
        style.item = m_styles.lists().nextItem(list, level);
        place.flow.endParagraph(style);
    }

    /// Rows and cells may be wrapped in content controls.
    static QList<const XmlNode*> unwrapped(const XmlNode& node, QStringView name)
    {
        QList<const XmlNode*> found;
        // A match is not searched further, so rows of a table inside a cell are not taken for rows
        // of the outer one.
        for (const XmlNode& child : node.children)
            found.append(child.name == name ? QList{&child} : unwrapped(child, name));
        return found;
    }

    void readTable(const XmlNode& node, const Place& place)
    {
        Flow& flow = place.flow;
        // A table inside a cell is flattened into that cell. A text box has its own flow, so it
        // can hold a table even there.
        if (flow.isInTable())
            return readChildren(node, place);
        // Text left open by a deleted paragraph mark would otherwise run into the first cell.
        if (flow.hasOpenParagraph())
            flow.endParagraph({});
        const QList<const XmlNode*> grid = node[u"tblGrid"].all(u"gridCol");
        flow.setInTable(true);
        for (const XmlNode* row : unwrapped(node, u"tr")) {
            if (!(*row)[u"trPr"][u"del"])
                readRow(*row, grid, place);
        }
        flow.setInTable(false);
    }

    void readRow(const XmlNode& row, const QList<const XmlNode*>& grid, const Place& place)
    {
        constexpr int mostColumns = 64;
        QList<double> widths;
        qsizetype column = 0;
        for (const XmlNode* cell : unwrapped(row, u"tc")) {
            readChildren(*cell, place);
            if (place.flow.hasOpenParagraph())
                place.flow.endParagraph({});
            place.flow.endCell();
            const int span = std::clamp((*cell)[u"tcPr"][u"gridSpan"].number(u"val", 1), 1, mostColumns);
            double width = 0;
            // With grid columns of 1000, 2000 and 3000 twips, a first cell that spans two is 150
            // points wide and the next starts at column 2. Columns past the grid add no width.
            for (const XmlNode* covered : grid.mid(column, span))
                width += fromTwips(covered->number(u"w"));
            widths.append(width);
            column += span;
        }
        place.flow.endRow(widths);
    }

    const Package& m_package;
    // Must be declared before m_main, whose initialiser fills it. A std::map leaves its elements
    // in place when others are added, which the references in m_main and Place rely on.
    std::map<QString, Part> m_parts;
    const Part& m_main;
    // Declared ahead of m_styles, whose constructor already charges work to it.
    Builder m_builder;
    DocxStyles m_styles;
    QHash<QString, const XmlNode*> m_notes;
    int m_depth = 0;
};

} // namespace

Document readDocx(const Package& package)
{
    return DocxReader(package).read();
}

} // namespace parvalo::RichText
