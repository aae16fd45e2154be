/*
 * Builds a result's file name from the input's stem, the recipe's steps and the extension of what
 * gets written. The extension is settled first, because a suffix step must know how many bytes
 * will follow it. Each step receives the stem that the one before it produced, so their order
 * matters. At the end an empty or hidden name is avoided and the whole is fitted to the file
 * system's limit.
 */
#include "files/OutputName.h"

#include "files/FileDates.h"
#include "files/NameLength.h"
#include "model/OpCases.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Unicode.h"

namespace parvalo {
namespace {

QString startingExtension(const Recipe& recipe, const QString& file)
{
    const bool writesJson = recipe.hasAny({Op::pretty, Op::compact, Op::json});
    switch (recipe.job) {
    case Job::image:
        if (recipe.writesText())
            return u"txt"_s;
        return recipe.png() ? u"png"_s : u"jpg"_s;
    case Job::text: return writesJson ? u"json"_s : u"txt"_s;
    case Job::csv: return writesJson ? u"json"_s : u"csv"_s;
    case Job::document: return u"txt"_s;
    case Job::pdf:
    case Job::files:
    case Job::hash:
    case Job::audio:
    case Job::video: return Path::extension(file);
    }
    Q_UNREACHABLE();
}

QString outputExtension(const Recipe& recipe, const QString& file)
{
    // An output operation with a catalogued extension wins over the recipe's kind. One without
    // falls through to the rules below.
    if (const auto output = recipe.output(); output && Media::extensions().contains(*output))
        return Media::extensions().value(*output);
    return recipe.has(Op::array) ? u"json"_s : startingExtension(recipe, file);
}

QString withReplacement(const QString& stem, const QString& oldAndNew)
{
    // "draft=final" swaps the words, "draft=" deletes one, and "=x" or a text without a sign
    // changes nothing. Only the first sign divides, so "a=b=c" puts in "b=c".
    const qsizetype sign = oldAndNew.indexOf(u'=');
    return sign > 0 ? Unicode::replaced(stem, oldAndNew.first(sign), oldAndNew.sliced(sign + 1)) : stem;
}

QString without(const QString& stem, const QString& part)
{
    // Taking "draft" out of "scan_draft" leaves "scan_", which the trim turns into "scan".
    const auto isFiller = [](char32_t unit) { return unit == ' ' || unit == '-' || unit == '_'; };
    return Unicode::trimmedView(Unicode::replaced(stem, part, {}), isFiller).toString();
}

QString titleCased(const QString& stem)
{
    QStringList words = stem.split(u' ');
    for (QString& word : words)
        word = Unicode::capitalised(word);
    return words.join(u' ');
}

/// `ending` is what follows the stem, so that a suffix that makes the name too long cuts the stem and not itself.
QString renamed(const QString& stem, const Step& step, const QString& file, qsizetype index, const QString& ending)
{
    switch (step.op) {
    case Op::prefix: return step.value + stem;
    // With a limit of 255 bytes, a 250-byte stem with "-web" and ".jpg" would need 258, so it is
    // cut to 255 - 7 - 8 = 240.
    case Op::suffix: return Engine::fittingStem(stem, step.value + ending, Engine::clashRoom) + step.value;
    case Op::slug: return Unicode::slug(stem);
    case Op::sequence: return Numbers::padded(step.number + index, 3) + u'-' + stem;
    case Op::lowerName: return Unicode::lower(stem);
    case Op::upperName: return Unicode::upper(stem);
    // The date replaces the whole stem, so what earlier steps did to it is lost.
    case Op::dateName: return Engine::stamp(Engine::taken(file), u"yyyy-MM-dd HH.mm.ss");
    case Op::replaceName: return withReplacement(stem, step.value);
    case Op::removeName: return without(stem, step.value);
    case Op::titleName: return titleCased(stem);
    default: return stem;
    }
}

} // namespace

QString Engine::name(const Recipe& recipe, const QString& file, qsizetype index, const std::optional<QString>& given)
{
    const QString extension = outputExtension(recipe, file);
    const QString ending = extension.isEmpty() ? QString() : u'.' + extension;
    QString stem = given.value_or(Path::stem(file));
    for (const Step& step : recipe.pipeline)
        stem = renamed(stem, step, file, index, ending);
    // Checked after the steps, since they can empty a stem or leave a dot in front. ".notes"
    // becomes "file.notes".
    if (stem.isEmpty() || stem.startsWith(u'.'))
        stem.prepend(u"file");
    return fittingStem(stem, ending, clashRoom) + ending;
}

const QHash<Op, QString>& Media::extensions()
{
    static const QHash<Op, QString> table = [] {
        QHash<Op, QString> outputs;
        for (const Op op : Op::allCases()) {
            if (const auto& extension = op.tool().extension; extension && !extension->isEmpty())
                outputs.insert(op, extension->toString());
        }
        return outputs;
    }();
    return table;
}

} // namespace parvalo
