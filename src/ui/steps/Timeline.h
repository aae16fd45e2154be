#pragma once

#include "ui/kit/Background.h"
#include "ui/kit/Sheet.h"
#include "ui/steps/TimeChoice.h"

namespace parvalo {

class Button;
class FilmStrip;
class Label;
class Painter;
class Player;
class Slider;
class Waveform;

/// The sheet in which a step's whole seconds are chosen on a clip.
class Timeline : public Sheet {
public:
    Timeline(const QString& clip, bool video, TimeChoice choice, std::function<void(qint64)> done);

    /// "1:30". Minutes aren't folded into hours.
    static QString clock(double seconds);

private:
    void load(const QString& clip);
    void choose(double seconds);
    void playFromHere();
    void confirm();
    void paintPlayhead(Painter& painter, const QRectF& bounds) const;
    void refresh();

    TimeChoice m_choice;
    std::function<void(qint64)> m_done;
    Player* m_player;
    Background m_loading;
    // One of the two.
    FilmStrip* m_frames = nullptr;
    Waveform* m_waveform = nullptr;
    QWidget* m_playhead;
    Slider* m_slider;
    Label* m_value;
    Label* m_length;
    Button* m_use;
};

} // namespace parvalo
