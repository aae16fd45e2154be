/*
 * Turns a parsed JSON value into the tree that the viewer lists. make() and the two nodesOf()
 * functions call each other, one level of nesting at a time, so the whole tree is built before the
 * first call returns.
 */
#include "processors/developer/JSONNode.h"

#include "platform/base/Cancellation.h"
#include "platform/base/Unicode.h"
#include "processors/text/NumberText.h"

#include <algorithm>

namespace parvalo {
namespace {

std::vector<JSONNode> nodesOf(const Json::Object& members)
{
    // Sorts pointers, which spares copying the members. They point into `members`, which must stay
    // unchanged until the nodes are made.
    std::vector<const Json::Member*> sorted;
    for (const Json::Member& member : members)
        sorted.push_back(&member);
    std::ranges::sort(sorted,
                      [](auto* left, auto* right) { return Unicode::compareCodePoints(left->key, right->key) < 0; });
    // Cutting after the sort keeps the first 500 keys in order, and not the first 500 in the
    // document.
    sorted.resize(std::min(sorted.size(), JSONNode::mostChildren));

    std::vector<JSONNode> nodes;
    nodes.reserve(sorted.size());
    for (const Json::Member* member : sorted)
        nodes.push_back(JSONNode::make(member->key, member->value));
    return nodes;
}

std::vector<JSONNode> nodesOf(const Json::Array& items)
{
    std::vector<JSONNode> nodes;
    for (size_t index = 0; index < std::min(items.size(), JSONNode::mostChildren); ++index)
        nodes.push_back(JSONNode::make(QString::number(index), items[index]));
    return nodes;
}

} // namespace

JSONNode JSONNode::make(const QString& key, const Json& value)
{
    // Runs for every node, so a large document can be given up midway.
    checkCancellation();
    // The count is of all members, listed or not: an object of 800 shows "{ 800 }" but has 500
    // children.
    if (value.isObject())
        return {key, u"{ %1 }"_s.arg(value.members().size()), Kind::object, nodesOf(value.members())};
    if (value.isArray())
        return {key, u"[ %1 ]"_s.arg(value.items().size()), Kind::array, nodesOf(value.items())};
    if (const auto string = value.string())
        return {key, u'"' + *string + u'"', Kind::string};
    if (const auto number = value.numberText())
        return {key, TextTools::plainDecimal(*number), Kind::number};
    return {key, value.text(), value.isBool() ? Kind::boolean : Kind::null};
}

QString LiveTools::formatted(const Json& value)
{
    return value.text({.pretty = true, .sortedKeys = true, .escapedSlashes = true});
}

} // namespace parvalo
