#pragma once

#include "ui/kit/Button.h"
#include "ui/kit/Label.h"

#include <QBasicTimer>
#include <QImage>

#include <optional>

// The small things that screens show.
namespace parvalo {

class Painter;

/// Work without a known end. It costs nothing while it is hidden.
class Spinner : public Chain<Spinner> {
public:
    explicit Spinner(int side = 16);
    /// How much is done, for a screen reader, which then reads it as a progress bar's value; it turns as before.
    Spinner* setProgress(qint64 done, qint64 total);
    /// In per cent, once a measure was given.
    std::optional<int> percent() const { return m_percent; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QBasicTimer m_timer;
    int m_angle = 0;
    std::optional<int> m_percent;
};

class ProgressBar : public Chain<ProgressBar> {
public:
    explicit ProgressBar(Ink tint = Ink::accent);
    /// A total below 1 counts as 1.
    ProgressBar* setProgress(double done, double total);
    double fraction() const { return m_fraction; }
    QSize sizeHint() const override { return {120, 6}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Ink m_tint;
    double m_fraction = 0;
};

/// A bar (a spinner until something is done), a status line and "Cancel".
class ProgressRow : public Chain<ProgressRow> {
public:
    explicit ProgressRow(Action cancel);
    void setProgress(qint64 done, qint64 total, const QString& status);

private:
    Spinner* m_spinner = new Spinner;
    ProgressBar* m_bar = new ProgressBar;
    Label* m_status;
};

/// An image, centred and sharp at any scale. It takes the free room unless it is given a size.
class Picture : public Chain<Picture> {
public:
    explicit Picture(const QImage& image = {});
    Picture* setImage(const QImage& image);
    const QImage& image() const { return m_image; }
    /// Covers its frame and is cropped, rather than fitting inside it.
    Picture* filling();
    Picture* rounded(double radius);
    /// With hard pixel edges, as suits a QR code.
    Picture* crisp();
    QSize sizeHint() const override { return {120, 90}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QImage m_scaled;
    Qt::AspectRatioMode m_aspect = Qt::KeepAspectRatio;
    Qt::TransformationMode m_smoothing = Qt::SmoothTransformation;
    double m_radius = 0;
};

/// Whatever a function paints. Include ui/kit/Painter.h to write one.
class Drawing : public Chain<Drawing> {
public:
    explicit Drawing(std::function<void(Painter&, const QRectF& bounds)> paint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(Painter&, const QRectF&)> m_paint;
};

/// The content, padded 16, on a panel as wide as there is room.
class Card : public Box {
public:
    explicit Card(const Item& content, double radius = 14);
};

/// A title, a detail under it, and a control at the trailing side. All but the last of a group end in a divider.
class SettingRow : public Chain<SettingRow> {
public:
    SettingRow(const QString& title, const QString& detail = {}, const Item& control = {}, bool last = false);
    void setTitle(const QString& title) { m_title->setText(title); }
    void setDetail(const QString& detail) { m_detail->setText(detail); }

private:
    Label* m_title;
    Label* m_detail;
};

/// A panel of SettingRows under a title, which may be empty.
class SettingsGroup : public Box {
public:
    SettingsGroup(const QString& title, Stack rows);
};

namespace Ui {

/// What stands in for a list with nothing in it.
Box* emptyState(const QString& symbol, const QString& title, const QString& description);
/// A line of tinted text on a wash of its tint.
Label* banner(const QString& symbol, const QString& text, Ink tint);

} // namespace Ui

} // namespace parvalo
