#pragma once

#include "platform/pdf/Document.h"
#include "ui/kit/Background.h"
#include "ui/kit/Sheet.h"

namespace parvalo {

class Box;
class Button;
class Label;
class LazyGrid;
class PageCell;

/// The sheet in which one page of a PDF is chosen, or several in the order wanted. Pages are counted from 1.
class PagePicker : public Sheet {
public:
    using Pages = QList<int>;

    PagePicker(const QString& file, bool many, Pages chosen, std::function<void(const Pages&)> done);

    /// "1-3, 5", in the order of the list.
    static QString ranges(const Pages& pages);
    /// None when the text isn't valid.
    static Pages pages(const QString& text);

private:
    Box* makeToolbar();
    QWidget* makeCell(int page);
    void showDocument(const std::optional<Pdf::Document>& document);
    void drawNextCell();
    void toggle(int page);
    void chooseEvery(int stride, int first);
    void refresh();

    bool m_many;
    Pages m_chosen;
    std::optional<Pdf::Document> m_document;
    Background m_reading;

    Box* m_toolbar;
    Button* m_reverse = nullptr;
    Label* m_ranges = nullptr;
    LazyGrid* m_grid;
    QList<PageCell*> m_cells;
    Label* m_problem;
    Button* m_confirm;
};

} // namespace parvalo
