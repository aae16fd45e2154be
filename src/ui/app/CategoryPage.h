#pragma once

#include "ui/kit/Layout.h"

namespace parvalo {

class DescribeBox;
class DropCard;
class Home;
class Label;
class WorkflowGrid;
struct Screens;

/// The boards and the workflows of the current category.
class CategoryPage : public Box {
public:
    CategoryPage(Home& home, const Screens& screens);
    void refresh();
    /// Whether it has the describe box, which shows the home state's message.
    bool showsMessage() const;

private:
    Item boards();
    QWidget* toolScreens();
    void refreshList();
    /// Once the chosen files are taken, the keyboard goes to the first control that works on them.
    void focusOnFiles();
    QWidget* firstForFiles() const;

    Home& m_home;
    const Screens& m_screens;
    DropCard* m_dropCard;
    DescribeBox* m_describe;
    Box* m_boards;
    Label* m_title;
    Label* m_count;
    Box* m_heading;
    Box* m_empty;
    WorkflowGrid* m_grid;
    bool m_awaitsFiles = false;
};

} // namespace parvalo
