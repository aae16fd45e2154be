#pragma once

#include "model/Recipe.h"

#include <functional>

/// Links that carry a whole workflow, for the person to review in the editor. They are handled as text, because QUrl
/// would change the host's letter case and the escapes.
namespace parvalo::Bridge {

struct Draft {
    Recipe recipe;
    QString from;
    QString note;
};

/// The friendly name of the connected assistant.
inline QString client = u"your assistant"_s;
/// Opens a link in the application, and answers whether that could be done. Filled at start-up.
inline std::function<bool(const QString& link)> deliver = [](const QString&) { return false; };

QString link(const Recipe& recipe, const QString& from, const QString& note);
/// The validated workflow, under a new id. Throws a Problem for any other link.
Draft draft(const QString& link);
/// "Claude" for "claude-ai", and so on.
QString friendly(const QString& name);

} // namespace parvalo::Bridge
