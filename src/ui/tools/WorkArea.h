#pragma once

#include "ui/kit/Layout.h"

namespace parvalo {

class Thumbnails;
class ToolState;

/// The large panel of a tool screen: it takes files, and shows them as the run will treat them.
class WorkArea : public Box {
public:
    explicit WorkArea(ToolState& state);

private:
    void choose();
    QWidget* emptyState();
    QWidget* header();
    bool showsTexts() const;
    QString areaKey() const;
    QWidget* area();
    void refresh();

    ToolState& m_state;
    Thumbnails& m_thumbnails;
    Box* m_area = new Box;
    QWidget* m_empty;
    Box* m_loaded;
};

} // namespace parvalo
