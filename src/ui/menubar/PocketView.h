/*
 * Declares a view that owns no state of the popover beyond its widgets: it reads a pocket that
 * must outlive it, and is refreshed by that pocket's signals.
 */
#pragma once

#include "model/Job.h"
#include "ui/kit/Kit.h"

namespace parvalo {

class Pocket;
class PocketRows;

/// The content of the menu-bar popover.
class PocketView : public Box {
public:
    PocketView(Pocket& pocket, Action close);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* chips();
    QWidget* dropZone();
    QWidget* searchField();
    QWidget* status();
    void refresh();
    void refreshDropZone();
    void refreshStatus();

    Pocket& m_pocket;
    // In the order shown. An empty kind stands for all kinds.
    QList<std::pair<std::optional<Job>, Button*>> m_chips;
    Label* m_filesIcon;
    Label* m_filesTitle;
    Label* m_filesHint;
    Button* m_clear;
    TextField* m_search;
    PocketRows* m_favourites;
    PocketRows* m_tools;
    PocketRows* m_choices;
    Box* m_status;
    Box* m_running;
    Label* m_progress;
    Box* m_done;
    Label* m_saved;
    Label* m_message;
    // The state at the last refreshStatus(), by which it notices that a run has ended.
    bool m_wasRunning = false;
};

} // namespace parvalo
