/*
 * Small widgets that paint themselves, and rows, cards and notices put together from the layout
 * kit. The progress row drives a spinner and a bar and shows one of them at a time. Both tell a
 * screen reader of progress only when the whole percentage changes, so frequent calls don't flood
 * it.
 */
#include "ui/kit/Pieces.h"

#include "ui/kit/Accessible.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Painter.h"

#include <QEvent>

namespace parvalo {

Spinner::Spinner(int side)
{
    setFixedSize(side, side);
    setAccessibleName(u"Working"_s);
    Accessible::serve(this);
}

Spinner* Spinner::setProgress(qint64 done, qint64 total)
{
    // Painting doesn't use the percentage; the ring turns alike at any progress. A total of 0
    // counts as 1 to avoid dividing by zero: 0 of 0 gives 0 %, and 5 of 0 is clamped to 100 %.
    const int percent = qRound(100.0 * std::clamp<double>(double(done) / double(std::max<qint64>(total, 1)), 0, 1));
    if (std::exchange(m_percent, percent) != percent)
        Accessible::valueChanged(this, percent);
    return this;
}

bool Spinner::event(QEvent* event)
{
    constexpr int frameMilliseconds = 33;
    constexpr int degreesPerFrame = 12;
    // The timer runs only from Show to Hide, so a hidden spinner asks for no repaints. At 12
    // degrees a frame, a turn takes 30 frames, or about a second.
    if (event->type() == QEvent::Show)
        m_timer.start(frameMilliseconds, this);
    if (event->type() == QEvent::Hide)
        m_timer.stop();
    if (event->type() == QEvent::Timer) {
        m_angle = (m_angle + degreesPerFrame) % 360;
        update();
    }
    return QWidget::event(event);
}

void Spinner::paintEvent(QPaintEvent*)
{
    constexpr int unitsPerDegree = 16;
    const double thickness = std::max(2.0, width() / 10.0);
    // A pen straddles its outline, so without the inset the outer half of the stroke would be cut
    // off at the edges.
    const QRectF ring = QRectF(rect()).adjusted(thickness, thickness, -thickness, -thickness);
    Painter painter(this, Painter::WhenDisabled::stay);
    painter.setPen(QPen(Ink(Ink::primary, 0.15).color(), thickness));
    painter.drawEllipse(ring);
    painter.setPen(QPen(Ink(Ink::primary, 0.75).color(), thickness, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock; the minus
    // makes the spinner turn clockwise.
    painter.drawArc(ring, -m_angle * unitsPerDegree, 100 * unitsPerDegree);
}

ProgressBar::ProgressBar(Ink tint)
    : m_tint(tint)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(u"Progress"_s);
    Accessible::serve(this);
}

ProgressBar* ProgressBar::setProgress(double done, double total)
{
    // Compared as rounded: going from 0.501 to 0.504 repaints the bar but stays at 50 %, so
    // nothing is announced.
    const int before = qRound(m_fraction * 100);
    m_fraction = std::clamp(done / std::max(total, 1.0), 0.0, 1.0);
    setAccessibleDescription(u"%1 %"_s.arg(qRound(m_fraction * 100)));
    if (qRound(m_fraction * 100) != before)
        Accessible::valueChanged(this, qRound(m_fraction * 100));
    update();
    return this;
}

void ProgressBar::paintEvent(QPaintEvent*)
{
    Painter painter(this);
    painter.surface(rect(), {{Ink::primary, 0.12}, Surface::capsule});
    if (m_fraction <= 0)
        return; // A capsule can't be narrower than it is tall, so nothing done would show as a dot.
    // At least as wide as high, to keep the round ends: at 1 %, a bar of 200 by 6 would fill 2
    // points, and 6 are painted.
    painter.surface(QRectF(0, 0, std::max<double>(width() * m_fraction, height()), height()),
                    {m_tint, Surface::capsule});
}

ProgressRow::ProgressRow(Action cancel)
    : m_status(Ui::label()->elidingMiddle()->maxWidth(230))
{
    Row{m_spinner, m_bar, Stretch{}, m_status, Ui::button(Labels::cancel, std::move(cancel))}.spacing(12).attachTo(
        this);
    setProgress(0, 0, {});
}

void ProgressRow::setProgress(qint64 done, qint64 total, const QString& status)
{
    // Until something is done the spinner stands in for the bar, even if the total is known. The
    // constructor's call with zeros starts the row in that state.
    m_spinner->shown(done == 0);
    m_bar->setProgress(double(done), double(total))->shown(done != 0);
    m_status->setText(status);
}

Picture::Picture(const QImage& image)
    : m_image(image)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

Picture* Picture::setImage(const QImage& image)
{
    // The key tells whether both share the same pixel data, without comparing pixels. The scaled
    // copy has to go with the old image, since painting otherwise renews it only when its size
    // changes.
    if (image.cacheKey() != m_image.cacheKey()) {
        m_image = image;
        m_scaled = {};
        update();
    }
    return this;
}

Picture* Picture::filling()
{
    m_aspect = Qt::KeepAspectRatioByExpanding;
    return this;
}

Picture* Picture::rounded(double radius)
{
    m_radius = radius;
    return this;
}

Picture* Picture::crisp()
{
    m_smoothing = Qt::FastTransformation;
    return this;
}

void Picture::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    const double scale = devicePixelRatioF();
    // In device pixels: at a ratio of 2, a 400 by 200 image in a 100 by 100 widget becomes 200 by
    // 100, or 400 by 200 when filling. The minimum of 1 keeps a very thin image from vanishing.
    const QSize pixels = m_image.size().scaled(size() * scale, m_aspect).expandedTo({1, 1});
    if (m_scaled.size() != pixels) {
        m_scaled = m_image.scaled(pixels, Qt::IgnoreAspectRatio, m_smoothing);
        m_scaled.setDevicePixelRatio(1);
    }
    // In device pixels, and as a brush, because a clip would leave the corners jagged.
    const QRect frame(QPoint(0, 0), size() * scale);
    // Centres the image. When filling, the offset is negative, as in (200 - 400) / 2 = -100, and
    // the intersection with the frame below cuts off both sides. When fitting, the corners are
    // rounded on the image, not on the widget.
    const QRect target(QPoint(frame.width() - pixels.width(), frame.height() - pixels.height()) / 2, pixels);
    Painter painter(this, Painter::WhenDisabled::stay);
    painter.scale(1 / scale, 1 / scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_scaled);
    painter.setBrushOrigin(target.topLeft());
    painter.drawRoundedRect(target & frame, m_radius * scale, m_radius * scale);
}

// The function runs at each paint, so it must not be empty, and what it refers to must live as
// long as the widget.
Drawing::Drawing(std::function<void(Painter&, const QRectF&)> paint)
    : m_paint(std::move(paint))
{
}

void Drawing::paintEvent(QPaintEvent*)
{
    Painter painter(this, Painter::WhenDisabled::stay);
    m_paint(painter, rect());
}

Card::Card(const Item& content, double radius)
{
    set(Column{content}.padding(16))->surface({Ink::panel, radius})->wide();
}

SettingRow::SettingRow(const QString& title, const QString& detail, const Item& control, bool last)
    : m_title(Ui::label(title, Font::body.medium()))
    , m_detail(Ui::note(detail, Font::callout)->hiddenWhenEmpty())
{
    // The control's own box keeps it at its natural width, however long the detail is.
    Box* trailing = (new Box)->set(control);
    trailing->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    const Stack line = Row{Column{m_title, m_detail}.spacing(3), Stretch{8}, trailing}.padding(16, 12);
    // The line is inset on the left only, to start level with the title. A column wraps it because
    // a divider has no padding of its own.
    Column{line, last ? Item() : Item(Column{Divider{}}.padding(16, 0, 0, 0))}.spacing(0).attachTo(this);
}

SettingsGroup::SettingsGroup(const QString& title, Stack rows)
{
    // An empty item is dropped by the column, so a group without a title has no gap above its
    // rows.
    const Item heading = title.isEmpty() ? Item() : Item(Row{Ui::label(title, Font::headline)}.padding(4, 0));
    set(Column{heading, rows.spacing(0).on(Ink::panel, 12)})->wide();
}

Box* Ui::emptyState(const QString& symbol, const QString& title, const QString& description)
{
    return Column{Ui::symbol(symbol, Font(34).light(), Ink::tertiary), Space{4},
                  label(title, Font::title2.semibold())->centred()->lines(2),
                  note(description)->centred()->maxWidth(420)}
        .centred()
        .middle()
        .spacing(6)
        .padding(24, 36)
        .box()
        ->wide();
}

Label* Ui::banner(const QString& symbol, const QString& text, Ink tint)
{
    return label(text, Font::callout, tint)->symbol(symbol)->on({tint.opacity(0.12), 10}, 10, 10)->wide();
}

} // namespace parvalo
