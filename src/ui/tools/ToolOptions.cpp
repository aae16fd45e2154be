/*
 * Stores each tool screen's options as JSON and reads them back, and holds the labels that serve
 * both as display text and as stored values. One list of fields drives both directions, so writing
 * and reading can't disagree about keys. Reading is all or nothing: a single value that doesn't
 * decode discards the record, and the screen starts with its defaults.
 */
#include "ui/tools/ToolOptions.h"

#include "files/OutputName.h"
#include "model/OpCases.h"
#include "platform/base/Json.h"
#include "platform/base/Settings.h"

#include <cmath>

namespace parvalo {
namespace {

/// Far beyond any clip, and still a whole number of seconds that a step can hold.
constexpr double largestNumber = 1e15;

// The keys are the stored format, so renaming one makes existing records unreadable. A field left
// out here is neither saved nor restored. The options may be const or not, which lets the same
// list serve writing and reading.
void forEachField(auto& options, const auto& visit)
{
    visit(u"quality", options.quality);
    visit(u"cap", options.cap);
    visit(u"capMB", options.capMB);
    visit(u"silent", options.silent);
    visit(u"format", options.format);
    visit(u"imageQuality", options.imageQuality);
    visit(u"longest", options.longest);
    visit(u"naming", options.naming);
    visit(u"find", options.find);
    visit(u"replace", options.replace);
    visit(u"text", options.text);
    visit(u"start", options.start);
    visit(u"numbers", options.numbers);
    visit(u"protect", options.protect);
    visit(u"fit", options.fit);
    visit(u"size", options.size);
    visit(u"percent", options.percent);
    visit(u"cutFormat", options.cutFormat);
    visit(u"pageAction", options.pageAction);
    visit(u"pages", options.pages);
    visit(u"page", options.page);
    visit(u"terms", options.terms);
    visit(u"trimStart", options.trimStart);
    visit(u"trimEnd", options.trimEnd);
    visit(u"audioFormat", options.audioFormat);
    visit(u"fades", options.fades);
    visit(u"transcript", options.transcript);
    visit(u"signPage", options.signPage);
    visit(u"signDate", options.signDate);
    visit(u"rememberSignature", options.rememberSignature);
    visit(u"signPlace", options.signPlace);
    visit(u"flatten", options.flatten);
    visit(u"scanPDF", options.scanPDF);
    visit(u"scanOCR", options.scanOCR);
    visit(u"ocr", options.ocr);
    visit(u"tidy", options.tidy);
}

template <class Value>
Json encoded(const Value& value)
{
    // Enums go out as their label and operations as their raw value, so reordering cases doesn't
    // change what a record means. A rectangle becomes two pairs, origin then size: the default
    // signature place is [[0.56, 0.8], [0.3, 0.07]].
    if constexpr (std::is_enum_v<Value>)
        return ToolOptions::label(value);
    else if constexpr (std::is_same_v<Value, Op>)
        return value.rawValue();
    else if constexpr (std::is_same_v<Value, QRectF>)
        return Json::array({Json::array({value.x(), value.y()}), Json::array({value.width(), value.height()})});
    else
        return value;
}

template <class Value>
bool take(const std::optional<Value>& read, Value& field)
{
    // A value of the wrong type leaves the field as it was.
    if (read)
        field = *read;
    return read.has_value();
}

// Each answers whether the value was of the field's type.
// clang-format off
bool decode(const Json& json, bool& field) { return take(json.boolean(), field); }
bool decode(const Json& json, qint64& field) { return take(json.integer(), field); }
bool decode(const Json& json, QString& field) { return take(json.string(), field); }
// The comparison also turns down NaN, for which it is false. By then the field has been
// overwritten, so a caller must discard it when the answer is no.
bool decode(const Json& json, double& field) { return take(json.number(), field) && std::abs(field) <= largestNumber; }
bool decode(const Json& json, Op& field) { return take(Op::fromRawValue(json.string().value_or(QString())), field); }
// clang-format on

bool decode(const Json& json, QPointF& field)
{
    const Json::Array& pair = json.items();
    return pair.size() == 2 && decode(pair[0], field.rx()) && decode(pair[1], field.ry());
}

bool decode(const Json& json, QRectF& field)
{
    const Json::Array& pairs = json.items();
    // Both pairs are read into locals first, so a rectangle that is only half readable doesn't
    // alter the field.
    QPointF origin;
    QPointF extent;
    if (pairs.size() != 2 || !decode(pairs[0], origin) || !decode(pairs[1], extent))
        return false;
    field = QRectF(origin, QSizeF(extent.x(), extent.y()));
    return true;
}

template <class Choice>
requires std::is_enum_v<Choice>
bool decode(const Json& json, Choice& field)
{
    // The position of the label is the value of the case: "Small" is at 2, which is
    // Quality::small. An unknown label gives -1, which is no case at all, so the field may only be
    // used when this returns true.
    const qsizetype index = ToolOptions::labels<Choice>().indexOf(json.string().value_or(QString()));
    field = Choice(index);
    return index >= 0;
}

std::optional<ToolOptions> fromJson(const Json& json)
{
    ToolOptions options;
    bool isComplete = true;
    // After the first failure, && skips decoding the remaining fields. That does no harm, since
    // the partly filled options are then dropped.
    forEachField(options, [&](QStringView key, auto& field) { isComplete = isComplete && decode(json[key], field); });
    return isComplete ? std::optional(options) : std::nullopt;
}

} // namespace

// The order must match the enum, as label() indexes this list by the value of the case. The texts
// are also what is stored, so rewording one makes records that hold it fall back to the defaults.
// The same goes for the lists below.
template <>
QStringList ToolOptions::labels<ToolOptions::Quality>()
{
    return {u"High"_s, u"Balanced"_s, u"Small"_s};
}

template <>
QStringList ToolOptions::labels<ToolOptions::Naming>()
{
    // Nine labels for nine cases: "lowercase" is at 5, as is Naming::lower.
    return {u"Replace"_s,   u"Prefix"_s,    u"Suffix"_s,     u"Number"_s,  u"Date"_s,
            u"lowercase"_s, u"UPPERCASE"_s, u"Title Case"_s, u"web-safe"_s};
}

template <>
QStringList ToolOptions::labels<ToolOptions::Fit>()
{
    return {u"Longest side"_s, u"Percent"_s, u"Width"_s, u"Height"_s};
}

template <>
QStringList ToolOptions::labels<ToolOptions::PageAction>()
{
    return {u"Keep pages"_s, u"Remove a page"_s, u"Reverse order"_s,      u"Rotate right"_s, u"Rotate left"_s,
            u"Odd pages"_s,  u"Even pages"_s,    u"Remove blank pages"_s, u"Number pages"_s};
}

template <>
QStringList ToolOptions::labels<ToolOptions::Transcript>()
{
    return {u"Text"_s, u"Subtitles"_s, u"On the video"_s, u"Summary"_s};
}

const QList<Op>& ToolOptions::formats()
{
    static const QList<Op> all{Op::jpeg, Op::png, Op::webp, Op::avif, Op::heic, Op::tiff, Op::gifImage, Op::bmp};
    return all;
}

QString ToolOptions::formatLabel(Op format)
{
    // A format without a known extension shows its raw value instead.
    const QString extension = Media::extensions().value(format);
    return extension.isEmpty() ? format.rawValue() : extension.toUpper();
}

ToolOptions ToolOptions::saved(ToolScreen screen)
{
    const auto json = Json::tryParse(Settings::toolOptions(screen.rawValue()).value());
    // Text that isn't JSON is replaced by an empty value, which doesn't decode either, so both
    // kinds of damage end in the defaults.
    return fromJson(json.value_or(Json())).value_or(ToolOptions());
}

void ToolOptions::remember(ToolScreen screen) const
{
    Json json = Json::object();
    forEachField(*this, [&](QStringView key, const auto& field) { json.set(key.toString(), encoded(field)); });
    const auto setting = Settings::toolOptions(screen.rawValue());
    // Reads the new record back before keeping it. One that wouldn't load, such as a trimEnd of
    // 2e15, removes the setting, so the next visit gets the defaults rather than older choices.
    if (fromJson(json))
        setting.set(json.data());
    else
        setting.remove();
}

} // namespace parvalo
