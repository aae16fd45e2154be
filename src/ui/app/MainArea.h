#pragma once

#include "ui/kit/Layout.h"

namespace parvalo {

class BrowsePage;
class CategoryPage;
class Home;
class Label;
class ScrollView;
class SearchPage;
class TitleRow;
struct Screens;

/// The scrolling column: the title row, then the search results, the browse page or the category.
class MainArea : public Box {
public:
    MainArea(Home& home, const Screens& screens, Action copiedConfiguration);
    void refresh();

private:
    Home& m_home;
    TitleRow* m_title;
    Label* m_error;
    SearchPage* m_search;
    BrowsePage* m_browse;
    CategoryPage* m_category;
    ScrollView* m_scroll;
    QString m_identity;
    QString m_message;
};

} // namespace parvalo
