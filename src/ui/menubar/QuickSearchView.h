#pragma once

#include "ui/kit/Kit.h"

namespace parvalo {

class QuickSearch;

/// The launcher's search field or pasted input, and its list.
class QuickSearchView : public QWidget {
public:
    static constexpr QSize panelSize{620, 440};

    QuickSearchView(QuickSearch& search, Action close);
    QSize sizeHint() const override { return panelSize; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Stack header(Action close);
    QWidget* row(int index);
    bool handleKey(const QKeyEvent* key);
    void takeFocus();
    void relist();
    void refresh();

    QuickSearch& m_search;
    TextField* m_field;
    Box* m_typing;
    Box* m_pasted;
    Label* m_size;
    Label* m_error;
    Box* m_nothing;
    Button* m_build;
    LazyGrid* m_rows;
    ScrollView* m_list;
    Label* m_hint;
    /// Until the row that the arrow keys have just selected has told a screen reader.
    bool m_selectionMoved = false;
};

} // namespace parvalo
