/*
 * Draws the week's tile: a heading, the total number of files, the bytes saved and a bar for each
 * day. The constructor reads all it needs from the Week, and day() makes one column whose drawing
 * function keeps copies of its values. Nothing is updated later, so new figures need a new widget.
 */
#include "ui/home/WeekWidget.h"

#include "platform/base/Dates.h"
#include "platform/base/Numbers.h"
#include "ui/home/Bento.h"
#include "ui/home/Usage.h"
#include "ui/kit/Painter.h"
#include "ui/kit/Pieces.h"

namespace parvalo {
namespace {

// busiest must be at least files, which holds as the caller passes the highest count of the week;
// it is then above zero wherever it divides.
QWidget* day(const QDateTime& date, qint64 files, qint64 busiest, bool isToday)
{
    const QString initial = Dates::localised(date, u"EEEEE");
    auto* bar = new Drawing([=](Painter& painter, const QRectF& bounds) {
        constexpr double radius = 5;
        constexpr double labelHeight = 17;
        // Leaves the bottom strip free for the day's initial, which is aligned to the bottom of
        // the full bounds.
        const QRectF track = bounds.adjusted(0, 0, 0, -labelHeight);
        painter.surface(track, {{Ink::primary, 0.06}, radius});
        if (files > 0) {
            // The busiest day fills the track. On a track 60 high, 3 files against 12 give 15,
            // while 1 against 60 would give 1 and is raised to 5, so that even a single file
            // shows.
            const double height = std::max(radius, track.height() * double(files) / double(busiest));
            painter.surface(track.adjusted(0, track.height() - height, 0, 0),
                            {{Tint::blue, isToday ? 1 : 0.6}, radius});
        }
        painter.text(bounds, initial, isToday ? Font::caption.bold() : Font::caption,
                     isToday ? Ink::primary : Ink::secondary, Qt::AlignHCenter | Qt::AlignBottom);
    });
    return bar->wide()->tall()->tip(
        u"%1 · %2"_s.arg(Dates::localised(date, u"EEEE"), Numbers::counted(files, u"file")));
}

} // namespace

WeekWidget::WeekWidget(const Week& week, const QDateTime& now)
{
    Row chart;
    for (int index = 0; index < Week::days; ++index) {
        // Index 0 is six days ago and index 6 is today, the same order as perDay.
        const int age = Week::days - 1 - index;
        chart.add(day(now.addDays(-age), week.perDay[index], std::ranges::max(week.perDay), age == 0));
    }
    Label* saving = Ui::label(Numbers::byteCount(week.saved) + u" saved"_s, Font::callout.semibold(), Tint::green);
    const Stack total = Row{Ui::label(QString::number(week.files), Font::largeTitle.bold())->lines(1),
                            Ui::note(week.files == 1 ? u"file"_s : u"files"_s, Font::callout)->lines(1), Stretch{},
                            saving->lines(1)->shown(week.saved > 0)}
                            .baseline()
                            .spacing(5);
    set(Column{Ui::label(u"This week"_s, Font::title3.bold()), total, Space{4}, chart.spacing(6)}.spacing(2).padding(
        Bento::cellPadding));
    surface(Bento::cellSurface());
}

} // namespace parvalo
