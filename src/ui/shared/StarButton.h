#pragma once

#include "ui/kit/Button.h"

namespace parvalo {

/// Stars the item of that favourite id, and follows the stored favourites by itself.
class StarButton : public Button {
public:
    explicit StarButton(const QString& id);
    bool isOn() const;

private:
    void refresh();

    QString m_id;
};

} // namespace parvalo
