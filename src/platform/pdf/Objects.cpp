/*
 * Reads plain values out of PDF objects and builds new objects, with qpdf underneath. The small
 * readers check the type before they ask qpdf for a value, and answer with null, something empty
 * or a fallback, so that their calls can be nested without checks in between. Stream bytes and
 * page contents are fetched without such a check. New rectangles are written as PDF syntax and
 * parsed, which leaves the format of numbers to Syntax.
 */
#include "platform/pdf/Objects.h"

#include "platform/pdf/Syntax.h"

#include <qpdf/Pl_String.hh>
#include <qpdf/QPDFLogger.hh>

#include <cmath>

namespace parvalo::Pdf {

std::shared_ptr<QPDF> quietFile()
{
    // Warnings about objects that belong to no file go to the shared logger.
    static const bool silenced = [] {
        const auto logger = QPDFLogger::defaultLogger();
        logger->setWarn(logger->discard());
        logger->setError(logger->discard());
        return true;
    }();
    auto file = QPDF::create();
    file->setSuppressWarnings(silenced);
    return file;
}

Object entry(Object object, const std::string& key)
{
    // A stream keeps its keys in a dictionary of its own, so the question is passed on to that.
    if (object.isStream())
        return object.getDict().getKey(key);
    return object.isDictionary() ? object.getKey(key) : Object::newNull();
}

Objects lineage(Object field)
{
    constexpr size_t deepest = 64; // Ends a loop of parents.
    Objects fields;
    // Ends at the first holder without a dictionary as /Parent. A field that names itself as its
    // parent is listed 64 times.
    for (; field.isDictionary() && fields.size() < deepest; field = field.getKey("/Parent"))
        fields.push_back(field);
    return fields;
}

Object inherited(Object field, const std::string& key)
{
    for (Object holder : lineage(field)) {
        if (holder.hasKey(key))
            return holder.getKey(key);
    }
    return Object::newNull();
}

Objects items(Object array)
{
    return array.isArray() ? array.getArrayAsVector() : Objects();
}

std::map<std::string, Object> entries(Object dictionary)
{
    return dictionary.isDictionary() ? dictionary.getDictAsMap() : std::map<std::string, Object>();
}

QString textOf(Object string)
{
    return string.isString() ? QString::fromStdString(string.getUTF8Value()) : QString();
}

std::string nameOf(Object name)
{
    return name.isName() ? name.getName() : std::string();
}

double numberOf(Object number, double fallback)
{
    // Not getNumericValue(), which reads by the locale: "595.3" would be 595 where people write "595,3".
    if (number.isInteger())
        return double(number.getIntValue());
    const double value = number.isReal() ? QByteArray::fromStdString(number.getRealValue()).toDouble() : fallback;
    // Digits beyond the range of a double read as infinity, which is replaced here so that it
    // can't spread into later sums.
    return std::isfinite(value) ? value : fallback;
}

qint64 integerOf(Object number)
{
    // Converting a double that doesn't fit into the integer is undefined, so the value is limited
    // first. Whole numbers up to this size are exact in a double; fractions are cut off, so 2.9
    // gives 2.
    constexpr double largest = 1e15;
    return qint64(std::clamp(numberOf(number), -largest, largest));
}

std::vector<double> numbersOf(Object array)
{
    std::vector<double> numbers;
    for (Object item : items(array)) {
        // One wrong item voids the whole list. Leaving it out would move the later numbers to
        // other places: [1 /A 3] gives nothing, not 1 and 3.
        if (!item.isNumber())
            return {};
        numbers.push_back(numberOf(item));
    }
    return numbers;
}

std::optional<QRectF> rectOf(Object array)
{
    const auto corners = numbersOf(array);
    if (corners.size() != 4)
        return {};
    // A file may name any two opposite corners: [100 200 0 0] becomes a box at the origin, 100
    // wide and 200 high.
    return QRectF(QPointF(corners[0], corners[1]), QPointF(corners[2], corners[3])).normalized();
}

Object parsed(const QByteArray& syntax)
{
    return Object::parse(syntax.toStdString());
}

Object newText(const QString& text)
{
    return Object::newUnicodeString(text.toStdString());
}

Object newRect(const QRectF& rect)
{
    // PDF counts y upwards, so what Qt calls the top is the lower edge here. A box at (10, 20) of
    // 30 by 40 gives [10 20 40 60].
    return parsed('[' + Syntax::numbers({rect.left(), rect.top(), rect.right(), rect.bottom()}) + ']');
}

Object newDrawing(QPDF& file, const QRectF& box, const QByteArray& content, Object resources)
{
    Object drawing = Object::newStream(&file, content.toStdString());
    Object dictionary = drawing.getDict();
    dictionary.replaceKey("/Type", Object::newName("/XObject"));
    dictionary.replaceKey("/Subtype", Object::newName("/Form"));
    dictionary.replaceKey("/BBox", newRect(box));
    dictionary.replaceKey("/Resources", resources);
    return drawing;
}

Object resourcesWithInner(Object inner)
{
    return Object::newDictionary({{"/XObject", Object::newDictionary({{"/Inner", inner}})}});
}

void setAppearance(Object annotation, Object appearance)
{
    // Replaces the whole /AP dictionary, so appearances for other states that the annotation had
    // are dropped.
    annotation.replaceKey("/AP", Object::newDictionary({{"/N", appearance}}));
}

QByteArray dataOf(Object stream)
{
    // Throws when qpdf can't decode the stream. The buffer is copied into the result, which
    // therefore outlives it.
    const auto bytes = stream.getStreamData();
    return {reinterpret_cast<const char*>(bytes->getBuffer()), qsizetype(bytes->getSize())};
}

QByteArray contentOf(Object page)
{
    std::string content;
    Pl_String collector("content", nullptr, content);
    page.pipePageContents(&collector);
    return QByteArray::fromStdString(content);
}

} // namespace parvalo::Pdf
