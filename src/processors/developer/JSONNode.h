#pragma once

#include "platform/base/Json.h"

namespace parvalo {

/// One value of a JSON document, as the viewer lists it.
struct JSONNode {
    enum class Kind { object, array, string, number, boolean, null };

    /// No more of an object's members or an array's items are listed.
    static constexpr size_t mostChildren = 500;

    /// With all that it holds; members are in the order of their keys' code points. Can be cancelled.
    static JSONNode make(const QString& key, const Json& value);
    /// True for an empty object or array too.
    bool opens() const { return kind == Kind::object || kind == Kind::array; }

    QString key;
    QString summary;
    Kind kind;
    std::vector<JSONNode> children;
};

namespace LiveTools {

/// One member a line, with sorted keys.
QString formatted(const Json& value);

} // namespace LiveTools
} // namespace parvalo
