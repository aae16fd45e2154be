#pragma once

#include "model/Utility.h"
#include "ui/kit/Chain.h"

namespace parvalo {

class UtilityBody;

/// One utility inside the launcher. It has a fixed width and doesn't scroll: its height, sizeHint().height(), changes
/// with what it shows. It takes the focus when it is shown.
class UtilityPane : public QWidget {
public:
    /// `back` returns to the search. `done` hides the launcher, and is what Escape does.
    UtilityPane(Utility tool, const QString& seed, Action back, Action done);

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UtilityBody* m_body;
};

} // namespace parvalo
