/*
 * Compares two editable texts line by line and shows the marked rows, the counts and a verdict. An
 * edit in either box goes through Live, which runs compare() on copies of both texts and hands the
 * result to present(). The copy button and the view are fed from the same rows, so they agree.
 */
#include "ui/utilities/Controls.h"
#include "ui/utilities/DiffView.h"
#include "ui/utilities/InputBox.h"
#include "ui/utilities/Live.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

using LiveTools::DiffRow;

struct Comparison {
    QList<DiffRow> rows;
    QString text;
};

// May run off the interface thread for long texts, so it works on its arguments alone. The text
// for copying is built here too, each line after its mark and a space.
Comparison compare(const QString& first, const QString& second)
{
    const QList<DiffRow> rows = LiveTools::diff(first, second);
    QStringList lines;
    for (const auto& [mark, line] : rows)
        lines.append(QString(mark) + u' ' + line);
    return {rows, lines.join(u'\n')};
}

class DiffTool : public QWidget {
public:
    DiffTool()
    {
        // The box is taken by reference to its pointer, so building the layout also fills in m_old
        // and m_new.
        const auto editor = [this](InputBox*& input, const QString& title, const QString& text) -> Item {
            input = new InputBox(title, text, {Font::callout.mono(), 110, 10, 6}, [this] { m_live.refresh(); });
            return Column{Ui::note(title, Font::caption.bold()), input}.spacing(4);
        };
        Column{Grid{editor(m_old, u"Original"_s, u"apples\npears\nplums\n"_s),
                    editor(m_new, u"Changed"_s, u"apples\npeaches\nplums\nfigs\n"_s)}
                   .columns(2)
                   .spacing(10),
               Row{m_added, m_removed, m_verdict, Stretch{}, m_copy},
               Column{m_view->fixedHeight(160)}.padding(0, 6).on(Ink::panel, 12)}
            .spacing(12)
            .attachTo(this);
        // Comes last because it keeps the pointers of both boxes and presents a first result at
        // once. Their sizes are added up: two texts of 2500 characters pass Live's limit of 4000
        // and are compared in the background, though neither would alone.
        m_live.follow(this, &DiffTool::present, compare, m_old, m_new);
    }

private:
    void present(const Comparison& comparison)
    {
        // A changed line counts twice, as one removed and one inserted. For the sample texts,
        // pears to peaches and the new figs make 2 added and 1 removed.
        const auto added = std::ranges::count(comparison.rows, DiffRow::inserted, &DiffRow::mark);
        const auto removed = std::ranges::count(comparison.rows, DiffRow::removed, &DiffRow::mark);
        m_added->setText(DiffRow::inserted + QString::number(added));
        m_removed->setText(DiffRow::removed + QString::number(removed));
        m_verdict->setText(added + removed > 0 ? u"lines changed"_s : u"Identical"_s);
        m_copy->setCopyText(comparison.text);
        m_view->setRows(comparison.rows);
    }

    Live m_live;
    InputBox* m_old;
    InputBox* m_new;
    Label* m_added = Ui::label({}, Font::body.bold(), Tint::green);
    Label* m_removed = Ui::label({}, Font::body.bold(), Tint::orange);
    Label* m_verdict = Ui::note();
    CopyButton* m_copy = new CopyButton({}, u"Copy diff"_s);
    DiffView* m_view = new DiffView;
};

} // namespace

QWidget* UtilityViews::diff()
{
    return new DiffTool;
}

} // namespace parvalo
