#pragma once

#include "ui/kit/Background.h"
#include "ui/kit/Layout.h"
#include "ui/shared/SearchHits.h"

namespace parvalo {

class Button;
class HitSection;
class Home;
class Label;
class Segmented;
class WorkflowGrid;

/// The tools, capture actions and utilities among some hits, each under its heading.
class ToolSections : public Box {
public:
    explicit ToolSections(Home& home);
    void setHits(const SearchHits& hits);

private:
    Home& m_home;
    SearchHits m_shown;
    HitSection* m_screens;
    HitSection* m_capture;
    HitSection* m_developer;
};

/// What stands in for the category while there is a search. It is as wide as the width given, which it can't learn
/// while it is hidden.
class SearchPage : public Box {
public:
    SearchPage(Home& home, std::function<int()> width);
    void refresh();

private:
    Home& m_home;
    Label* m_heading;
    Label* m_count;
    Button* m_build;
    Box* m_nothing;
    ToolSections* m_tools;
    Label* m_workflowCount;
    Box* m_workflowHeading;
    WorkflowGrid* m_workflows;
    Background m_warmUp;
};

/// All that the application offers.
class BrowsePage : public Box {
public:
    explicit BrowsePage(Home& home);
    void refresh();

private:
    void showGroups();

    Home& m_home;
    Label* m_count;
    Segmented* m_kinds;
    ToolSections* m_tools;
    Box* m_groups;
    QList<Recipe> m_workflows;
};

} // namespace parvalo
