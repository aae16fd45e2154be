#include "model/Step.h"

#include "platform/base/Unicode.h"

namespace parvalo {
namespace {

/// {} stands for the step's number, or for its text when the operation takes one. {s} is the plural ending.
constexpr std::pair<Op, QStringView> sentences[] = {
    {Op::resize, u"Longest edge at most {} px. Never enlarges."},
    {Op::pad, u"Centred on a {} px white square."},
    {Op::prefix, u"“{}photo.jpg”"},
    {Op::suffix, u"“photo{}.jpg”"},
    {Op::sequence, u"Numbers file names from {}."},
    {Op::budget, u"JPEG no larger than {} KB per file."},
    {Op::watermark, u"Draws “{}” across each image."},
    {Op::page, u"Keeps page {} of each PDF."},
    {Op::match, u"Keeps lines matching {}"},
    {Op::sku, u"SKU column counting from {}."},
    {Op::gif, u"{} second looping GIF."},
    {Op::frame, u"Still image at {} sec."},
    {Op::duration, u"Keeps {} second{s}."},
    {Op::start, u"Skips the first {} sec."},
    {Op::head, u"Keeps the first {} line{s}."},
    {Op::tail, u"Keeps the last {} line{s}."},
    {Op::exclude, u"Drops lines matching {}"},
    {Op::column, u"Keeps only column {}."},
    {Op::dropColumn, u"Removes column {}."},
    {Op::sortColumn, u"Sorts rows by column {}, numbers before text."},
    {Op::dedupeColumn, u"Keeps the first row for each value in column {}."},
    {Op::headRows, u"Keeps the header and the first {} row{s}."},
    {Op::filterRows, u"Keeps rows where a cell matches {}"},
    {Op::blur, u"Blurs with a {} px radius."},
    {Op::border, u"Adds a {} px white margin on every side."},
    {Op::percent, u"Shrinks to {}% of the original width and height."},
    {Op::fadeIn, u"Fades in over {} sec."},
    {Op::fadeOut, u"Fades out over the last {} sec."},
    {Op::width, u"Picture at most {} px wide. Never enlarges."},
    {Op::setWidth, u"Exactly {} px wide, height in proportion."},
    {Op::setHeight, u"Exactly {} px tall, width in proportion."},
    {Op::brightness, u"Brightness at {}%."},
    {Op::contrast, u"Contrast at {}%."},
    {Op::saturation, u"Saturation at {}%."},
    {Op::pixelate, u"Blocks of {} px."},
    {Op::rounded, u"Corners rounded with a {} px radius."},
    {Op::avif, u"AVIF at {}% quality."},
    {Op::keepPages, u"Keeps pages {} of each PDF."},
    {Op::removePage, u"Removes page {} from each PDF."},
    {Op::stampPDF, u"Writes “{}” across every page."},
    {Op::wrap, u"Lines at most {} characters wide."},
    {Op::translate, u"Translates into {}."},
    {Op::extractFields, u"Reads {} into a CSV row per image."},
    {Op::removeName, u"Removes “{}” from names."},
    {Op::splitRows, u"Files of {} rows, each with the header."},
    {Op::splitColumn, u"One CSV per value in column {}."},
    {Op::countBy, u"Counts each value in column {}."},
    {Op::prefixLines, u"Adds “{}” to the start of every line."},
    {Op::suffixLines, u"Adds “{}” to the end of every line."},
    {Op::redact, u"Blacks out every “{}”; pages become images."},
    {Op::cropRatio, u"Crops the centre to {}."},
    {Op::cropVideo, u"Crops the centre to {}."},
    {Op::videoCap, u"MP4 under {} MB."},
    {Op::blurFaces, u"Pixelates faces in blocks of {} px."},
    {Op::screenshotFrame, u"{} px of background around the image."},
    {Op::redactImage, u"Blacks out every “{}” it can read."},
};

QString qualitySentence(const Step& step)
{
    const QStringView level = step.number < 75 ? u"smaller files" : step.number < 90 ? u"balanced" : u"near original";
    return u"%1 at %2% quality, %3."_s.arg(step.op.rawValue(), QString::number(step.number), level);
}

std::optional<QString> replacementSentence(const Step& step)
{
    QStringView text = step.value;
    while (text.startsWith(u'='))
        text = text.sliced(1);
    const qsizetype sign = text.indexOf(u'=');
    if (sign < 0 || sign + 1 == text.size())
        return {};
    return u"Replaces “%1” with “%2”%3."_s.arg(text.first(sign), text.sliced(sign + 1),
                                               step.op == Op::replaceName ? u" in names" : u"");
}

/// The sentences whose wording depends on the number or the text.
std::optional<QString> specialSentence(const Step& step)
{
    const qint64 number = step.number;
    if (step.op.isAny({Op::jpeg, Op::webp, Op::heic}))
        return qualitySentence(step);
    if (step.op.isAny({Op::replaceName, Op::replaceText}))
        return replacementSentence(step);
    if (step.op == Op::start && number == 0)
        return u"Starts at the beginning."_s;
    if (step.op.isAny({Op::brightness, Op::contrast, Op::saturation}) && number == 100)
        return u"Leaves %1 unchanged."_s.arg(Unicode::lower(step.op.rawValue()));
    if (step.op == Op::speed && number == 100)
        return u"Keeps the original speed."_s;
    if (step.op == Op::speed)
        return u"Plays at %1% speed, %2."_s.arg(QString::number(number), number < 100 ? u"slower" : u"faster");
    if (step.op == Op::volume && number == 100)
        return u"Keeps the original volume."_s;
    if (step.op == Op::volume)
        return u"Sets volume to %1%, %2."_s.arg(QString::number(number), number < 100 ? u"quieter" : u"louder");
    return {};
}

} // namespace

QString Step::detail() const
{
    if (const auto sentence = specialSentence(*this))
        return *sentence;
    for (const auto& [subject, sentence] : sentences) {
        if (subject != op)
            continue;
        const QString inflected = sentence.toString().replace(u"{s}"_s, number == 1 ? u""_s : u"s"_s);
        return QString(inflected).replace(u"{}"_s, op.tool().text ? value : QString::number(number));
    }
    return op.tool().about.toString();
}

} // namespace parvalo
