#pragma once

#include "ui/kit/Chain.h"

namespace parvalo {

/// The loudness of a clip as a row of bars, from the levels of Media::peaks. It takes the free room.
class Waveform : public Chain<Waveform> {
public:
    explicit Waveform(const QList<float>& peaks = {});

    Waveform* setPeaks(const QList<float>& peaks);
    const QList<float>& peaks() const { return m_peaks; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<float> m_peaks;
};

} // namespace parvalo
