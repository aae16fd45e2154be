#pragma once

#include "model/Job.h"
#include "ui/kit/Layout.h"

namespace parvalo {

class Home;
class TryThis;

/// The board of the "All" page: the recents, seventeen tiles, and the way to everything else. It follows the settings
/// that it shows, and makes anew only the tiles that a change touches.
class HomeBoard : public Box {
public:
    explicit HomeBoard(Home& home);

protected:
    bool event(QEvent* event) override;

private:
    QWidget* grid();
    void refresh();
    void refreshWeek();

    Home& m_home;
    TryThis* m_tryThis;
    Box* m_recents = new Box;
    Box* m_week = new Box;
    Box* m_favourites = new Box;
    QHash<Job, Box*> m_kinds;
    Box* m_last = new Box;
    Box* m_seeAll = new Box;
};

} // namespace parvalo
