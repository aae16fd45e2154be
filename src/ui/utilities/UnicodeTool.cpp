/*
 * Lists the characters of a text that aren't plain ASCII and marks the hidden and misleading ones.
 * m_live connects the input with inspected(), which works out the findings and the cleaned text
 * without touching a widget. The result goes to present(), which updates the counts, the copy
 * button and the list from it.
 */
#include "processors/developer/DevText.h"
#include "ui/utilities/Controls.h"
#include "ui/utilities/InputBox.h"
#include "ui/utilities/Live.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

using DevText::Finding;

constexpr LazyGrid::Shape listShape{.rowHeight = 34, .spacing = 4};
/// No widget can be higher.
constexpr qsizetype mostRows = QWIDGETSIZE_MAX / (listShape.rowHeight + listShape.spacing);

// Both parts come from the same text and travel together, so the list and the cleaned copy can't
// disagree.
struct Inspection {
    QList<Finding> findings;
    QString cleaned;
};

Label* pill(const QString& text, Tint tint)
{
    return Ui::pill(text, {tint, 0.2}, {8, 3});
}

Inspection inspected(const QString& text)
{
    return {DevText::inspect(text), DevText::cleaned(text)};
}

QWidget* rowFor(const Finding& finding)
{
    Row row{Ui::label(finding.character, Font(18).mono())->centred()->fixedWidth(28),
            Ui::note(finding.code, Font::callout.mono())->fixedWidth(70),
            Ui::label(finding.name, Font::callout)->lines(1), Stretch{}};
    // A finding of another kind gets no pill here and is counted as other non-ASCII.
    if (finding.kind == Finding::Kind::hidden)
        row.add(pill(u"Hidden"_s, Tint::orange));
    else if (finding.kind == Finding::Kind::lookalike)
        row.add(pill(u"Look-alike"_s, Tint::red));
    return row.spacing(10).padding(10, 5).on(Ink::panel, 8);
}

class UnicodeTool : public QWidget {
public:
    UnicodeTool()
    {
        // The sample has something for each count: U+0430 is a Cyrillic letter that looks like
        // "a", and U+200B is a space without width. They are escaped because they would be hard to
        // spot in the source.
        m_input = new InputBox(u"Text"_s, u"p\u0430yvio.com\u200B — café"_s, {Font::body.mono(), 70},
                               [this] { m_live.refresh(); });
        m_allPlain = Row{Ui::note(u"Only plain ASCII characters."_s)}.padding(16).box();
        Column{m_input, Row{m_counts, Stretch{}, m_copy}, Ui::scroll(Column{m_allPlain, m_list})->fixedHeight(200)}
            .spacing(12)
            .attachTo(this);
        // Comes last, since present() uses m_allPlain and m_input, which have to be set by then.
        m_live.follow(this, &UnicodeTool::present, inspected, m_input);
    }

private:
    void present(const Inspection& inspection)
    {
        const QList<Finding>& findings = inspection.findings;
        const auto hidden = std::ranges::count(findings, Finding::Kind::hidden, &Finding::kind);
        const auto lookalikes = std::ranges::count(findings, Finding::Kind::lookalike, &Finding::kind);
        // A finding has one kind, so the rest can't be negative: of 4 findings with 1 hidden and 1
        // look-alike, 2 are other.
        m_counts->set(Row{pill(u"%1 hidden"_s.arg(hidden), hidden == 0 ? Tint::green : Tint::orange),
                          pill(u"%1 look-alike"_s.arg(lookalikes), lookalikes == 0 ? Tint::green : Tint::red),
                          pill(u"%1 other non-ASCII"_s.arg(findings.size() - hidden - lookalikes), Tint::gray)});
        // Without hidden characters there is nothing to take out, so the button gets no text.
        m_copy->setCopyText(hidden == 0 ? QString() : inspection.cleaned);
        m_allPlain->shown(findings.isEmpty());
        // The counts above cover all findings, even those past the limit of rows. The function
        // holds its own copy of the list, because it is called for rows after the inspection may
        // be gone.
        m_list->setItems(int(std::min(findings.size(), mostRows)),
                         [findings](int index) { return rowFor(findings[index]); });
    }

    Live m_live;
    InputBox* m_input;
    Box* m_counts = new Box;
    CopyButton* m_copy = new CopyButton({}, u"Copy without hidden"_s);
    Box* m_allPlain;
    LazyGrid* m_list = new LazyGrid(listShape);
};

} // namespace

QWidget* UtilityViews::unicode()
{
    return new UnicodeTool;
}

} // namespace parvalo
