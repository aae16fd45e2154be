/*
 * Draws a list of levels as evenly spaced bars around the middle line, and repaints when the list
 * is replaced.
 */
#include "ui/steps/Waveform.h"

#include "ui/kit/Painter.h"

namespace parvalo {

Waveform::Waveform(const QList<float>& peaks)
    : m_peaks(peaks)
{
    named(u"Waveform"_s)->wide()->tall();
}

Waveform* Waveform::setPeaks(const QList<float>& peaks)
{
    m_peaks = peaks;
    update();
    return this;
}

void Waveform::paintEvent(QPaintEvent*)
{
    Painter painter(this);
    painter.surface(rect(), {{Ink::primary, 0.04}, 6});
    // An empty list counts as one slot, which avoids a division by zero; the loop then draws
    // nothing.
    const double slot = double(width()) / double(std::max<qsizetype>(m_peaks.size(), 1));
    for (qsizetype index = 0; index < m_peaks.size(); ++index) {
        // On 640 pixels, 160 levels get slots of 4 and bars of 3 with a gap of 1. The lower limits
        // keep narrow or silent bars visible.
        QRectF bar(0, 0, std::max(slot - 1, 1.0), std::max(height() * double(m_peaks[index]), 2.0));
        bar.moveCenter({(double(index) + 0.5) * slot, height() / 2.0});
        painter.surface(bar, {{Tint::cyan, 0.7}, Surface::capsule});
    }
}

} // namespace parvalo
