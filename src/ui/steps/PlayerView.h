#pragma once

#include "ui/kit/Chain.h"

#include <QPointer>

namespace parvalo {

class Button;
class Label;
class Player;
class Slider;

/// A player's picture, whole and with rounded corners, and its controls over the foot. It takes the free room.
class PlayerView : public Chain<PlayerView> {
public:
    /// The player stays its parent's.
    explicit PlayerView(Player* player);

    QSize sizeHint() const override { return {320, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void togglePlaying();
    void refresh();

    QPointer<Player> m_player;
    Button* m_toggle;
    Label* m_position;
    Slider* m_scrubber;
    Label* m_length;
    QImage m_picture;
    bool m_pictureIsOld = true;
};

} // namespace parvalo
