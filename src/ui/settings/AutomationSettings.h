#pragma once

#include "entry/Watcher.h"
#include "ui/kit/Layout.h"

namespace parvalo {

class SettingRow;

/// The watched folders with their recent activity, and the other ways to run a workflow from outside.
class AutomationSettings : public Box {
public:
    explicit AutomationSettings(Watcher& watcher);

    /// The titles of the workflows that a folder can run, the saved ones first.
    static QStringList names();
    /// The shell command that links the executable into /usr/local/bin under that name.
    static QString installCommand(const QString& executable, const QString& command);

private:
    void refresh();
    void add(bool existing);

    Watcher& m_watcher;
    SettingRow* m_noFolders;
    KeyedRows* m_rules = new KeyedRows(0);
    Box* m_activity = new Box;
};

} // namespace parvalo
