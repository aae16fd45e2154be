#pragma once

#include "files/Intake.h"
#include "model/Recipe.h"
#include "model/ToolScreen.h"
#include "model/Utility.h"
#include "ui/shared/CaptureAction.h"

namespace parvalo {

/// What the browse page lists.
enum class BrowseKind { everything, tools, capture, developer, workflows };
constexpr size_t browseKindCount = size_t(BrowseKind::workflows) + 1;

/// What a search finds, over all that the application offers.
struct SearchHits {
    /// With files, only what can run on them. Nothing for a blank query.
    static SearchHits find(const QString& query, const QList<Recipe>& saved, const Intake& files);
    static SearchHits everything(const QList<Recipe>& saved);

    qsizetype total() const { return screens.size() + capture.size() + developer.size() + workflows.size(); }
    SearchHits only(BrowseKind kind) const;
    /// "Tools 16"
    QString title(BrowseKind kind) const;

    QList<ToolScreen> screens;
    QList<CaptureAction> capture;
    QList<Utility> developer;
    QList<Recipe> workflows; ///< The saved ones first, each title once.
};

} // namespace parvalo
