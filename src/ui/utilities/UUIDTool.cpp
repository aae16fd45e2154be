/*
 * Generates a list of random UUIDs, each on a row with its own copy button. Every control leads to
 * make(), which replaces the whole list, so even a change of case brings new identifiers. The text
 * that the rows are split from also goes to the buttons that copy everything.
 */
#include "processors/developer/Generators.h"
#include "ui/kit/Labels.h"
#include "ui/utilities/Controls.h"
#include "ui/utilities/ResultText.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

// The titles of the control are made from this array and its index is used to read it, so the two
// stay in step. The initial index 1 means 5.
constexpr int counts[] = {1, 5, 10, 25};
constexpr int mostRowsInView = 7;
// From the top of one row to the top of the next: a row of 34 and a gap of 4.
constexpr int rowPitch = 38;
constexpr int rowSpacing = 4;

QWidget* rowFor(const QString& id)
{
    return Row{(new ResultText(Font::body.mono(), 1))->setValue(id), Ui::copyIcon(id)}
        .padding(12, 7)
        .on(Ink::panel, 9)
        ->fixedHeight(rowPitch - rowSpacing);
}

class UUIDTool : public QWidget {
public:
    UUIDTool()
    {
        QStringList titles;
        for (const int count : counts)
            titles.append(QString::number(count));
        m_count = Ui::segmented(titles, 1, [this](int) { make(); })->named(u"Count"_s)->fixedWidth(200);
        m_lower = Ui::pushToggle(u"lowercase"_s, true, [this] { make(); });
        Column{Row{m_count, m_lower, Stretch{}, Ui::generateAgain([this] { make(); }), m_copyOne, m_copyAll}, m_list,
               Ui::footnote(u"Version 4, random. Made on this Mac."_s)}
            .spacing(14)
            .attachTo(this);
        make();
    }

private:
    void make()
    {
        const int count = counts[m_count->current()];
        const QString upper = DeveloperTools::generate(Utility::uuid, count, false);
        const QString ids = m_lower->isChecked() ? upper.toLower() : upper;
        Column rows;
        for (const QString& id : ids.split(u'\n'))
            rows.add(rowFor(id));
        // The height follows the count up to 7 rows: 5 rows take 190 pixels, while 10 and 25 take
        // 266 and scroll.
        m_list->fixedHeight(std::min(count, mostRowsInView) * rowPitch)->content()->set(rows.spacing(rowSpacing));
        m_copyOne->setCopyText(ids);
        m_copyAll->setCopyText(ids);
        // The two buttons copy the same text and differ in their label, so just one is shown,
        // depending on the count.
        m_copyOne->shown(count == 1);
        m_copyAll->shown(count > 1);
    }

    Segmented* m_count;
    Button* m_lower;
    CopyButton* m_copyOne = Ui::defaultCopy();
    CopyButton* m_copyAll = Ui::defaultCopy(Labels::copyAll);
    ScrollView* m_list = Ui::scroll({});
};

} // namespace

QWidget* UtilityViews::uuid()
{
    return new UUIDTool;
}

} // namespace parvalo
