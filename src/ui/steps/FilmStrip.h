#pragma once

#include "ui/kit/Chain.h"

#include <QImage>

namespace parvalo {

/// The frames of Media::filmStrip side by side, each filling an equal share of the width. It takes the free room.
class FilmStrip : public Chain<FilmStrip> {
public:
    FilmStrip();

    FilmStrip* setFrames(const QList<QImage>& frames);
    const QList<QImage>& frames() const { return m_frames; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QImage> m_frames;
};

} // namespace parvalo
