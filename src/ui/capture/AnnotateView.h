#pragma once

#include "ui/capture/AnnotateState.h"
#include "ui/kit/Kit.h"

namespace parvalo {

class AnnotateCanvas;

/// The sheet that draws arrows, boxes, highlights, steps and blur on a picture, and saves that as a copy.
class AnnotateView : public Sheet {
public:
    explicit AnnotateView(const QString& url);

private:
    Item toolbar();
    Item footer();
    void refresh();
    void refreshTools();
    void save();
    void leave();

    AnnotateState m_state;
    AnnotateCanvas* m_canvas;
    Box* m_placeholder = new Box;
    Box* m_toolbar;
    QList<Button*> m_swatches;
    Button* m_undo;
    Label* m_status = Ui::note()->elidingMiddle();
    Label* m_error = Ui::message();
    Spinner* m_spinner = new Spinner;
    Button* m_reveal;
    Button* m_close;
    Button* m_save;
};

} // namespace parvalo
