/*
 * Parses the JSON that is typed or pasted and shows it as a tree, with a formatted version to
 * copy. Live runs read() on a copy of the input and passes the outcome to present(), where an
 * empty optional means that the text could not be parsed. The result and the problem take turns:
 * one is shown while the other is hidden or blank.
 */
#include "ui/utilities/Controls.h"
#include "ui/utilities/InputBox.h"
#include "ui/utilities/JSONTree.h"
#include "ui/utilities/Live.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

const QString sample = uR"({"name":"Quintora","tools":[{"id":1,"fast":true},{"id":2,"fast":false}],"owner":null})"_s;

struct Document {
    JSONNode root;
    QString formatted;
};

// Builds the tree's nodes and the formatted text along with the parsing, so that for a large input
// this work stays off the interface thread too.
std::optional<Document> read(const QString& text)
{
    const std::optional<Json> value = Json::tryParse(text);
    if (!value)
        return {};
    return Document{JSONNode::make(u"root"_s, *value), LiveTools::formatted(*value)};
}

class JSONTool : public QWidget {
public:
    JSONTool()
    {
        m_input = new InputBox(u"JSON"_s, sample, {Font::callout.mono(), 90, 12}, [this] { m_live.refresh(); });
        Label* valid = Ui::label(u"Valid JSON"_s, Font::body, Tint::green)->symbol(u"checkmark.circle.fill"_s);
        Box* tree = Column{Ui::scroll(Column{m_tree}.padding(10))}.on(Ink::panel, 12)->fixedHeight(220);
        m_result = Column{Row{valid, Stretch{}, m_copy}, tree}.spacing(12).box();
        Column{m_input, m_problem, m_result}.spacing(12).attachTo(this);
        // Shows the sample at once, so the input and the widgets that present() fills have to
        // exist by now.
        m_live.follow(this, &JSONTool::present, read, m_input);
    }

private:
    // Taken by value so that the nodes can be moved into the tree instead of copied.
    void present(std::optional<Document> document)
    {
        const QString problem =
            m_input->text().isEmpty() ? u"Paste JSON"_s : u"Not valid JSON. Check commas, quotes and brackets."_s;
        m_problem->setText(document ? QString() : problem);
        m_result->shown(document.has_value());
        if (document) {
            m_copy->setCopyText(document->formatted);
            m_tree->setRoot(std::move(document->root));
        } else {
            // Frees the old nodes, and makes the next valid document start with its root open.
            m_tree->clear();
        }
    }

    Live m_live;
    InputBox* m_input;
    Label* m_problem = Ui::message()->symbol(u"exclamationmark.triangle"_s)->announcing();
    Box* m_result;
    CopyButton* m_copy = new CopyButton({}, u"Copy formatted"_s);
    JSONTree* m_tree = new JSONTree;
};

} // namespace

QWidget* UtilityViews::json()
{
    return new JSONTool;
}

} // namespace parvalo
