#pragma once

#include "ui/kit/Layout.h"

namespace parvalo {

class Button;
class Toggle;
struct ExportRecord;

/// The remembered runs, with the switch that records them. It takes the free room of a sheet or a settings page.
class ExportHistory : public Box {
public:
    /// With `done` it ends in a "Done" button.
    explicit ExportHistory(Action done = {});

private:
    void refresh();
    QWidget* card(const ExportRecord& record);
    void reveal(const QString& folder);
    void askToClear();

    Toggle* m_recording;
    Box* m_list;
    Button* m_clear;
};

} // namespace parvalo
