#pragma once

#include "platform/base/Literals.h"

#include <QList>

/// What the panel at the top of the AI category says. It changes with AIStatus.
namespace parvalo::AIOverviewContent {

/// One of the two routes. A card that isn't ready offers "Set up".
struct Card {
    QString title;
    QString detail;
    bool ready;
};

/// Another place where AI helps.
struct Use {
    QString symbol;
    QString title;
    QString detail;
};

Card onDevice();
Card ownKey();

inline const QString usesHeading = u"AI also helps in"_s;
QList<Use> uses();

inline const QString footnote =
    u"Everything outside this tab works without AI. Turn AI features off entirely in Settings → AI."_s;

} // namespace parvalo::AIOverviewContent
