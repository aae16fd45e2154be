#pragma once

#include <QObject>

namespace parvalo {

/// Lets any screen ask for one of the application's windows. The application answers the signals.
class Windows : public QObject {
    Q_OBJECT

public:
    static Windows& shared();

    /// Opens it or brings it forward.
    void showMain() { Q_EMIT mainWanted(); }
    /// On the section of that title, such as "AI", or else where it was.
    void showSettings(const QString& section = {}) { Q_EMIT settingsWanted(section); }

Q_SIGNALS:
    void mainWanted();
    void settingsWanted(const QString& section);
};

/// Whether the home window shows the first-run guide.
class Setup : public QObject {
    Q_OBJECT

public:
    static Setup& shared();

    bool showing() const { return m_showing; }
    void setShowing(bool showing);

Q_SIGNALS:
    void changed();

private:
    bool m_showing = false;
};

} // namespace parvalo
