#pragma once

#include "model/Recipe.h"
#include "model/ToolScreen.h"
#include "model/Utility.h"
#include "ui/shared/CaptureAction.h"

#include <variant>

namespace parvalo {

/// One entry of the launcher's list.
struct QuickChoice {
    QuickChoice(Utility utility);
    QuickChoice(const Recipe& workflow);
    QuickChoice(ToolScreen screen);
    QuickChoice(CaptureAction action);

    /// Whether the text is a JSON document or a JWT, rather than words to search for.
    static bool looksPasted(QStringView text);
    /// The operations that suit a pasted text.
    static QList<Op> suggestions(QStringView text);

    std::variant<Utility, Recipe, ToolScreen, CaptureAction> target;
    QString id;
    QString title;
    QString icon;
    QString detail;
};

} // namespace parvalo
