#pragma once

#include "model/Utility.h"
#include "ui/kit/Sheet.h"

namespace parvalo {

class Tile;
class UtilityBody;

/// The sheet that lists every utility and shows the chosen one.
class DeveloperScreen : public Sheet {
public:
    explicit DeveloperScreen(Utility tool);
    Utility tool() const { return m_tool; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Box* sidebar();
    void choose(Utility tool);
    void refresh();

    Utility m_tool;
    QList<Tile*> m_rows;
    Box* m_detail = new Box;
    UtilityBody* m_body = nullptr;
};

} // namespace parvalo
