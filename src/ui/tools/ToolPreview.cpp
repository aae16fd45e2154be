/*
 * Previews a video recipe by running it on a short excerpt from the middle of the file. The
 * excerpt is encoded into a private folder, then measured and compared with the original at the
 * same moment. The size of the whole result is estimated from that of the sample.
 */
#include "ui/tools/ToolPreview.h"

#include "files/OutputName.h"
#include "model/OpCases.h"
#include "platform/base/Files.h"
#include "platform/base/Problem.h"
#include "processors/media/Convert.h"
#include "processors/media/Glimpses.h"
#include "processors/media/Probe.h"
#include "ui/kit/Labels.h"

namespace parvalo::ToolPreview {
namespace {

Recipe excerpt(Recipe recipe, qint64 start, qint64 length)
{
    // The recipe's own start and duration would cut the sample a second time, so they are taken
    // out. The new ones go first, ahead of all other steps.
    recipe.pipeline.removeIf([](const Step& step) { return step.op.isAny({Op::duration, Op::start}); });
    recipe.pipeline = QList<Step>{Step(Op::start, start), Step(Op::duration, length)} + recipe.pipeline;
    return recipe;
}

QImage frameAt(const QString& video, double seconds)
{
    const QImage frame = Media::frame(video, seconds, {Sample::thumbnailEdge, Sample::thumbnailEdge});
    if (frame.isNull())
        throw Problem(Labels::cannotPreview);
    return frame;
}

std::optional<QString> dimensions(std::optional<QSize> before, std::optional<QSize> after)
{
    if (!before || !after)
        return {};
    const auto text = [](QSize size) { return u"%1 × %2"_s.arg(size.width()).arg(size.height()); };
    // Equal sizes are shown once, as in "1280 × 720"; otherwise as "1920 × 1080 → 1280 × 720".
    return before == after ? text(*before) : u"%1 → %2"_s.arg(text(*before), text(*after));
}

} // namespace

Sample video(const Recipe& recipe, const QString& file)
{
    recipe.validate();
    const double seconds = Media::seconds(file);
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0))
        throw Problem(u"Can't read this video's length."_s);
    // A 60 second video gives a length of 3 and a start of 28, from 28.5 cut to whole seconds. One
    // of 0.4 seconds gives a length of 1 and a start of 0.
    const qint64 length = std::clamp<qint64>(qint64(seconds), 1, sampleSeconds);
    const auto start = qint64(std::max(0.0, (seconds - double(length)) / 2));

    const PrivateFolder folder(u"compare-");
    const QString extension = Media::extensions().value(recipe.output().value_or(Op::mp4), u"mp4"_s);
    const QString sample = folder.file(u"sample."_s + extension);
    Media::convert(excerpt(recipe, start, length), file, sample, seconds);

    const double encoded = std::min(double(length), seconds); // A clip may be shorter than one second.
    // Both frames show the middle of the excerpt: 29.5 seconds into that 60 second video and 1.5
    // into the sample. A sample of 600,000 bytes for 3 seconds gives an estimate of 12,000,000.
    return {.before = frameAt(file, double(start) + encoded / 2),
            .after = frameAt(sample, encoded / 2),
            .input = Files::size(file),
            .output = qint64(seconds * double(Files::size(sample)) / encoded),
            .dimensions = dimensions(Media::pictureSize(file), Media::pictureSize(sample))};
}

} // namespace parvalo::ToolPreview
