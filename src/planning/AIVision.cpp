/*
 * Turns one file's picture into alt text, a file name or a two-row CSV table by asking the
 * person's AI provider. The main entry point first settles the provider and the consent, then
 * prepares the picture, then sends it with the prompt that suits the step. Replies are free text,
 * so the parsers for names and fields cut out the part they can use and give nothing when there is
 * none. The caller then falls back or throws.
 */
#include "planning/AITools.h"

#include "model/OpCases.h"
#include "planning/AIAccess.h"
#include "planning/Providers.h"
#include "platform/base/Path.h"
#include "platform/base/Unicode.h"
#include "processors/image/Pictures.h"

#include <algorithm>

namespace parvalo::AITools {
namespace {

constexpr int longestEdge = 1600;
constexpr int jpegQuality = 80;
constexpr qsizetype mostWordsInName = 8;
constexpr qsizetype longestName = 60;

/// What Blur faces or Redact image text hides must not reach the provider.
QByteArray pictureToSend(const QString& file, const Recipe& recipe)
{
    // A renaming step may stand anywhere, also in front of the changes.
    const auto changesPicture = [](const Step& step) {
        return step.kind() == Op::Group::change && step.op.tool().suits(Job::image);
    };
    // A recipe for another kind of file, or one whose steps only rename or export, leaves nothing
    // to hide, so the plain fitted picture will do.
    const bool isChanged = recipe.job == Job::image && std::ranges::any_of(recipe.pipeline, changesPicture);
    return isChanged ? Engine::preparedJpeg(file, recipe, longestEdge, jpegQuality) : jpeg(file);
}

QString altText(const QByteArray& picture)
{
    return Providers::complete(u"Write alt text for this image: one plain sentence under 150 characters describing "
                               u"what matters for someone who can't see it. Reply with the sentence only."_s,
                               u"Alt text for this image."_s, picture);
}

QString contentName(const QByteArray& picture, const QString& file)
{
    const QString answer =
        Providers::complete(u"Give a short file name for this image: 2 to 6 lowercase words separated by hyphens, "
                            u"describing its main subject. Reply with the name only, no extension."_s,
                            u"Name this image."_s, picture);
    // An answer without a usable word falls back to the file's own stem, which is taken as it
    // stands and not slugged.
    return slugName(answer).value_or(Path::stem(file));
}

std::optional<QString> fieldTable(const QByteArray& picture, const QString& file, const QString& list)
{
    QStringList fields;
    for (const QString& piece : list.split(u','))
        fields.append(Unicode::trimSpaces(piece));
    // Blank entries would become columns without a name: "Total, , Date" gives the two fields
    // "Total" and "Date".
    fields.removeAll(QString());
    const QString system =
        u"Read these fields from the image: %1. Reply with one JSON object whose keys are exactly those field names "
        u"and whose values are strings, empty when a field isn't shown. No other text."_s.arg(fields.join(u", "));
    return fieldsCSV(Providers::complete(system, u"Extract the fields."_s, picture), fields, Path::name(file));
}

// Takes the list by value because the replacement changes it in place. A quote inside a cell is
// doubled, so the cells a"b and c become "a""b","c" and a line end.
QString quotedRow(QStringList cells)
{
    return u'"' + cells.replaceInStrings(u"\"", u"\"\"").join(u"\",\"") + u"\"\n"_s;
}

} // namespace

QString vision(Op op, const QString& file, const Recipe& recipe)
{
    const auto provider = AIAccess::route(op).provider;
    if (!provider)
        throw Problem(op.rawValue() + u" needs your own AI key. Set it up in Settings → AI."_s);
    // Has to come before the picture is prepared and sent, since it stops the step by throwing.
    requireConsent(*provider, u"images");

    const QByteArray picture = pictureToSend(file, recipe);
    if (op == Op::altText)
        return altText(picture);
    if (op == Op::contentName)
        return contentName(picture, file);
    // Whatever is neither alt text nor a name is read as field extraction. The recipe must hold a
    // step of this op, because its value is the comma-separated field list.
    if (const auto table = fieldTable(picture, file, recipe.first(op)->value))
        return *table;
    throw Providers::unreadableAnswer(*provider);
}

QByteArray jpeg(const QString& file)
{
    return Engine::fittedJpeg(file, longestEdge, jpegQuality);
}

std::optional<QString> fieldsCSV(const QString& answer, const QStringList& fields, const QString& fileName)
{
    // Takes the text from the first opening to the last closing brace, so words around the object
    // don't matter. In 'Sure: {"a":1} ok' start is 6 and end is 13. Without a closing brace end is
    // 0, and the check below fails.
    const qsizetype start = answer.indexOf(u'{');
    const qsizetype end = answer.lastIndexOf(u'}') + 1;
    const auto object = start >= 0 && end > start ? Json::tryParse(answer.sliced(start, end - start)) : std::nullopt;
    if (!object)
        return {};
    QStringList values{fileName};
    for (const QString& field : fields) {
        const Json& value = (*object)[field];
        // A null value leaves its cell empty, which keeps the row as long as the header. A value
        // that isn't a string is written as its JSON text.
        values.append(value.isNull() ? QString() : value.string().value_or(value.text()));
    }
    return quotedRow(QStringList{u"File"_s} + fields) + quotedRow(values);
}

std::optional<QString> slugName(const QString& answer)
{
    const QStringList words = Unicode::slug(answer).split(u'-').mid(0, mostWordsInName);
    // The word limit comes first, then the length limit. An empty slug splits into one empty word,
    // so the name is empty too and nothing is returned.
    const QString name = Unicode::prefix(words.join(u'-'), longestName);
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

} // namespace parvalo::AITools
