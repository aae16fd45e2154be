#pragma once

#include "ui/kit/Button.h"

namespace parvalo {

/// Stars the item of that favourite id, and follows the stored favourites by itself. Its name says what it does, and
/// its description the title of what it stars, for the screen reader that reaches it among many.
class StarButton : public Button {
public:
    StarButton(const QString& id, const QString& title);
    bool isOn() const;

private:
    void refresh();

    QString m_id;
};

} // namespace parvalo
