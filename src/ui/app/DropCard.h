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
    /// `chosen` follows the panel once the person has chosen files there.
    DropCard(Home& home, Action chosen);
    void refresh();
    /// The chip of the group that the files are narrowed to, while the files are of several kinds.
    QWidget* chosenChip() const;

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
