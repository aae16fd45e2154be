#pragma once

#include "model/Recipe.h"
#include "model/ToolScreen.h"
#include "model/Utility.h"

#include <QObject>

#include <variant>

namespace parvalo {

/// What the menu bar, the launcher, links and other programs leave for the home window. Each slot holds one item,
/// which a newer one replaces, and is taken once. Handing something over brings the main window forward.
class Launcher : public QObject {
    Q_OBJECT

public:
    struct Request {
        Recipe recipe;
        QStringList files;
        std::optional<QString> text; ///< Even an empty one makes the editor start without files.
        std::optional<QString> note;
        QUuid id = QUuid::createUuid();
    };
    struct Capture {
        bool operator==(const Capture&) const = default;
    };
    using Place = std::variant<ToolScreen, Utility, Capture>;
    static constexpr qsizetype mostDrafts = 100;

    static Launcher& shared();

    // For the writers. A place and files arrive a moment later, once the window is up.
    void open(Request request);
    /// A workflow that another program drafted. Drafts wait their turn: each shows when the one before it closes, so
    /// that none that an assistant was told it opened is lost. Refused beyond the number that may wait.
    void draft(Request request);
    void go(Place place);
    void hand(const QStringList& files);

    // For the home window, which empties what it takes.
    std::optional<Request> request;
    QList<Request> drafts;
    std::optional<Place> place;
    QStringList files;

Q_SIGNALS:
    void requestStored();
    void placeStored();
    void filesStored();
};

} // namespace parvalo
