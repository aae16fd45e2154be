/*
 * Reads a point in time from the field and lists it in several rows. Typing and the Now button
 * both end in refresh(), which shows either the card with the rows or the hint, but not both.
 */
#include "processors/developer/Moments.h"
#include "ui/utilities/Controls.h"
#include "ui/utilities/ValueRow.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

class TimestampTool : public QWidget {
public:
    TimestampTool()
    {
        m_input =
            Ui::field(u"1765500000, 1765500000000 or 2026-12-12T09:00:00Z"_s, [this](const QString&) { refresh(); })
                ->plain()
                ->styled(Font::title3.mono())
                ->named(u"Time"_s);
        Column{Ui::inputBar({m_input, Ui::button(u"Now"_s, [this] { showNow(); })}), m_hint, m_card}
            .spacing(12)
            .attachTo(this);
        showNow();
    }

private:
    void showNow()
    {
        // One reading of the clock serves both the field and the rows, so they can't fall on
        // different sides of a second.
        const QDateTime now = QDateTime::currentDateTime();
        m_input->setText(QString::number(now.toSecsSinceEpoch()));
        refresh(now);
    }

    // The default is evaluated at each call, so an edit is compared with the time of that edit and
    // not with the time the tool was opened.
    void refresh(const QDateTime& now = QDateTime::currentDateTime())
    {
        const std::optional<QDateTime> date = LiveTools::date(m_input->text(), now);
        m_hint->shown(!date);
        m_card->shown(date.has_value());
        if (date)
            m_rows->setRows(LiveTools::rows(*date, now));
    }

    TextField* m_input;
    Label* m_hint = Ui::message(u"Enter Unix seconds, milliseconds or a date such as 12 Dec 2026 9:00."_s);
    ValueRows* m_rows = new ValueRows;
    Card* m_card = new Card(m_rows);
};

} // namespace

QWidget* UtilityViews::timestamp()
{
    return new TimestampTool;
}

} // namespace parvalo
