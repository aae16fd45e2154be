/*
 * Turns a Json into text by walking it recursively and appending to one string. value() chooses by
 * type; arrays and objects both go through list(), which sets the brackets, commas and line breaks
 * and calls back for each item, one level deeper. The style affects spacing, key order and
 * slashes, while numbers go out in the text they hold.
 */
#include "platform/base/Json.h"

#include "platform/base/Unicode.h"

#include <algorithm>

namespace parvalo {
namespace {

struct Writer {
    Json::Style style;
    QString out;

    void value(const Json& json, int depth)
    {
        if (json.isArray())
            array(json.items(), depth);
        else if (json.isObject())
            object(json.members(), depth);
        else if (json.isString())
            string(*json.string());
        else if (json.isNumber())
            out.append(*json.numberText());
        else if (json.isBool())
            out.append(*json.boolean() ? "true"_L1 : "false"_L1);
        else
            out.append("null"_L1);
    }

    void newLine(int depth)
    {
        if (!style.pretty)
            return;
        out.append(u'\n');
        out.resize(out.size() + 2 * depth, u' ');
    }

    // An empty list stays [] or {} even in the pretty style, as no line is begun for it. Otherwise
    // the items stand one level further in than the closing bracket.
    void list(QChar open, QChar close, size_t count, int depth, const auto& writeItem)
    {
        out.append(open);
        for (size_t index = 0; index < count; ++index) {
            if (index > 0)
                out.append(u',');
            newLine(depth + 1);
            writeItem(index);
        }
        if (count > 0)
            newLine(depth);
        out.append(close);
    }

    void array(const Json::Array& items, int depth)
    {
        list(u'[', u']', items.size(), depth, [&](size_t index) { value(items[index], depth + 1); });
    }

    void object(const Json::Object& members, int depth)
    {
        // Pointers are sorted rather than members, so nothing is copied and the value keeps its
        // own order. The sort is stable: equal keys stay as they were.
        std::vector<const Json::Member*> ordered;
        for (const Json::Member& member : members)
            ordered.push_back(&member);
        if (style.sortedKeys) {
            std::ranges::stable_sort(ordered, [](const Json::Member* left, const Json::Member* right) {
                return Unicode::less(left->key, right->key);
            });
        }
        list(u'{', u'}', ordered.size(), depth, [&](size_t index) {
            string(ordered[index]->key);
            out.append(style.pretty ? ": "_L1 : ":"_L1);
            value(ordered[index]->value, depth + 1);
        });
    }

    void string(QStringView text)
    {
        out.append(u'"');
        // Everything before this index is already written. For a"b the quote at index 1 flushes
        // the a, is escaped, and sets this to 2; the b follows after the loop.
        qsizetype copied = 0;
        for (qsizetype index = 0; index < text.size(); ++index) {
            const char16_t unit = text[index].unicode();
            if (unit >= u' ' && unit != u'"' && unit != u'\\' && !(unit == u'/' && style.escapedSlashes))
                continue;
            out.append(text.sliced(copied, index - copied));
            escape(unit);
            copied = index + 1;
        }
        out.append(text.sliced(copied)).append(u'"');
    }

    void escape(char16_t unit)
    {
        const qsizetype known = QStringView(u"\"\\/\b\f\n\r\t").indexOf(unit);
        if (known >= 0)
            out.append(u'\\').append(u"\"\\/bfnrt"[known]);
        else
            out.append(u"\\u%1"_s.arg(int(unit), 4, 16, QChar(u'0')));
    }
};

} // namespace

QString Json::text() const
{
    return text(Style{});
}

QString Json::text(Style style) const
{
    Writer writer{style};
    writer.value(*this, 0);
    return writer.out;
}

} // namespace parvalo
