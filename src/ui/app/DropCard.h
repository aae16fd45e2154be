#pragma once

#include "model/Job.h"
#include "ui/kit/Layout.h"

namespace parvalo {

class Button;
class Home;
class Label;

/// Invites files, tells what was taken, and narrows it to one kind.
class DropCard : public Box {
public:
    explicit DropCard(Home& home);
    void refresh();

private:
    QString title() const;
    QString subtitle() const;
    void refreshGroups();

    Home& m_home;
    Label* m_icon;
    Label* m_title;
    Label* m_subtitle;
    Button* m_clear;
    Button* m_choose;
    QWidget* m_groups;
    QList<std::pair<std::optional<Job>, Button*>> m_chips;
};

} // namespace parvalo
