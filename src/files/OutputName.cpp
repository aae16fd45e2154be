#include "files/OutputName.h"

#include "files/FileDates.h"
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
    if (const auto output = recipe.output(); output && Media::extensions().contains(*output))
        return Media::extensions().value(*output);
    return recipe.has(Op::array) ? u"json"_s : startingExtension(recipe, file);
}

QString withReplacement(const QString& stem, const QString& oldAndNew)
{
    const qsizetype sign = oldAndNew.indexOf(u'=');
    return sign > 0 ? Unicode::replaced(stem, oldAndNew.first(sign), oldAndNew.sliced(sign + 1)) : stem;
}

QString without(const QString& stem, const QString& part)
{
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

QString renamed(const QString& stem, const Step& step, const QString& file, qsizetype index)
{
    switch (step.op) {
    case Op::prefix: return step.value + stem;
    case Op::suffix: return stem + step.value;
    case Op::slug: return Unicode::slug(stem);
    case Op::sequence: return Numbers::padded(step.number + index, 3) + u'-' + stem;
    case Op::lowerName: return Unicode::lower(stem);
    case Op::upperName: return Unicode::upper(stem);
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
    QString stem = given.value_or(Path::stem(file));
    for (const Step& step : recipe.pipeline)
        stem = renamed(stem, step, file, index);
    if (stem.isEmpty() || stem.startsWith(u'.'))
        stem.prepend(u"file");

    const QString extension = outputExtension(recipe, file);
    return extension.isEmpty() ? stem : stem + u'.' + extension;
}

const QHash<Op, QString>& Media::extensions()
{
    static const QHash<Op, QString> table = {
        {Op::webp, u"webp"_s},      {Op::heic, u"heic"_s},         {Op::favicon, u"png"_s},
        {Op::photoPDF, u"pdf"_s},   {Op::palette, u"txt"_s},       {Op::barcode, u"txt"_s},
        {Op::toCSV, u"csv"_s},      {Op::tsv, u"tsv"_s},           {Op::markdown, u"md"_s},
        {Op::qr, u"png"_s},         {Op::code128, u"png"_s},       {Op::compress, u"mp4"_s},
        {Op::mp4, u"mp4"_s},        {Op::gif, u"gif"_s},           {Op::frame, u"png"_s},
        {Op::mp3, u"mp3"_s},        {Op::mute, u"mp4"_s},          {Op::webm, u"webm"_s},
        {Op::wav, u"wav"_s},        {Op::tiff, u"tiff"_s},         {Op::bmp, u"bmp"_s},
        {Op::gifImage, u"gif"_s},   {Op::ico, u"ico"_s},           {Op::avif, u"avif"_s},
        {Op::docPDF, u"pdf"_s},     {Op::rtf, u"rtf"_s},           {Op::htmlDoc, u"html"_s},
        {Op::odt, u"odt"_s},        {Op::markdownText, u"md"_s},   {Op::word, u"docx"_s},
        {Op::altText, u"txt"_s},    {Op::extractFields, u"csv"_s}, {Op::sqlite, u"sqlite"_s},
        {Op::videoCap, u"mp4"_s},   {Op::icns, u"icns"_s},         {Op::htmlTable, u"html"_s},
        {Op::csvYAML, u"yaml"_s},   {Op::aiff, u"aiff"_s},         {Op::mov, u"mov"_s},
        {Op::pdfInfo, u"txt"_s},    {Op::mediaInfo, u"txt"_s},     {Op::joinVideo, u"mp4"_s},
        {Op::transcribe, u"txt"_s}, {Op::srtFile, u"srt"_s},       {Op::flac, u"flac"_s},
        {Op::m4a, u"m4a"_s},        {Op::opus, u"opus"_s},
    };
    return table;
}

} // namespace parvalo
