#pragma once

#include "ui/kit/Background.h"
#include "ui/kit/Chain.h"

namespace parvalo {

class Box;
class Button;
class FilmStrip;
class Label;
class Player;
class ToolState;
class Waveform;
struct ToolOptions;

/// The first clip over a strip with two handles, between which lies what is kept.
class TrimArea : public Chain<TrimArea> {
public:
    TrimArea(ToolState& state, const QString& file);

    /// "1:30". Minutes aren't folded into hours.
    static QString clock(double seconds);

    // What becomes of the times. A run cuts at whole seconds, so that is where a handle comes to rest.
    /// Brings times that were chosen for another clip into one of this length.
    static void fit(ToolOptions& options, double total);
    static void moveStart(ToolOptions& options, double seconds);
    static void moveEnd(ToolOptions& options, double seconds, double total);

private:
    class Handle;

    void load(const QString& file, double seconds);
    QWidget* strip();
    QRectF selection() const;
    void refresh();

    ToolState& m_state;
    double m_total = 0; ///< 0 until it is known.
    Player* m_player = nullptr;
    Background m_loading;

    Box* m_top;
    // One of the two.
    FilmStrip* m_frames = nullptr;
    Waveform* m_waveform = nullptr;
    QWidget* m_shade = nullptr;
    Handle* m_startHandle = nullptr;
    Handle* m_endHandle = nullptr;
    Label* m_start;
    Button* m_play;
    Label* m_end;
};

} // namespace parvalo
