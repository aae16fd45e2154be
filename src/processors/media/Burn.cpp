/*
 * Draws captions into a video by laying a series of transparent pictures over it. `CaptionStyle`
 * decides the place and look of a caption, `showings` cuts the time into stretches in which the
 * same cues show, and `SlideShow` draws a picture for each different set of cues and lists them
 * with their durations. `subtitles` measures the video first, because the slides depend on its
 * frame and length, then gives video and list to one FFmpeg run. Sound and subtitle tracks are
 * copied; only the picture is encoded again.
 */
#include "processors/media/Burn.h"

#include "files/HelperPrograms.h"
#include "files/TemporaryFolders.h"
#include "platform/base/Cancellation.h"
#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "processors/media/Arguments.h"
#include "processors/media/Ffmpeg.h"
#include "processors/media/Probe.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <map>
#include <set>

namespace parvalo::Burn {
namespace {

using Transcribe::Cue;

Problem cannotExport()
{
    return Problem(u"This video can't be exported with subtitles."_s);
}

/// Where and how a caption is drawn on a frame of a given size.
class CaptionStyle {
public:
    // All sizes follow the frame's height: 1080 rows give letters of 59 pixels, while 200 rows
    // would give 11 and get the minimum of 14.
    explicit CaptionStyle(QSize frame)
        : m_frame(frame)
        , m_size(std::max(14.0, std::round(frame.height() * 0.055)))
        , m_margin(m_size * 0.45)
        , m_font(u"Inter"_s)
    {
        m_font.setPixelSize(int(m_size));
        m_font.setWeight(QFont::DemiBold);
    }

    QRectF box(const QString& text) const
    {
        // Measured with the same width and flags that `draw` uses; otherwise the lines could break
        // differently and leave the box.
        const QSizeF measured =
            QFontMetricsF(m_font).boundingRect(QRectF(0, 0, wrappingWidth(), 0), flags, text).size();
        const QSizeF size(std::ceil(measured.width()) + 2 * m_margin, std::ceil(measured.height()) + 1.2 * m_margin);
        // The bottom edge stays at 93% of the height, so a caption with more lines grows upwards.
        return {{(m_frame.width() - measured.width()) / 2 - m_margin, m_frame.height() * 0.93 - size.height()}, size};
    }

    void draw(QPainter& painter, const QString& text) const
    {
        const QRectF frame = box(text);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.6f));
        painter.drawRoundedRect(frame, m_size * 0.3, m_size * 0.3);
        painter.setPen(Qt::white);
        painter.setFont(m_font);
        // The text area has the full wrapping width and is centred like the box, so centred lines
        // fall inside it. The 0.6 is half of the 1.2 margins that `box` adds to the height.
        const QPointF corner((m_frame.width() - wrappingWidth()) / 2, frame.top() + 0.6 * m_margin);
        painter.drawText(QRectF(corner, QSizeF(wrappingWidth(), frame.height())), flags, text);
    }

private:
    static constexpr int flags = Qt::AlignHCenter | int(Qt::TextWordWrap) | int(Qt::TextDontClip);

    double wrappingWidth() const { return m_frame.width() * 0.86; }

    QSize m_frame;
    double m_size;
    double m_margin;
    QFont m_font;
};

/// From each millisecond at which something changes: the positions of the cues that show.
std::map<qint64, std::set<qsizetype>> showings(const QList<Cue>& cues)
{
    // A time before the start counts as 0.
    const auto millisecond = [](double seconds) { return std::llround(std::max(0.0, seconds) * 1000); };
    // The moment 0 is there from the beginning, so the slides start with the video even when the
    // first cue comes later.
    std::map<qint64, std::set<qsizetype>> moments{{0, {}}};
    // Every start and end must be in the map before the next loop, which looks up the start and
    // walks to the end. Inserting a time twice changes nothing.
    for (const Cue& cue : cues)
        moments.insert({{millisecond(cue.start), {}}, {millisecond(cue.end), {}}});
    for (qsizetype index = 0; index < cues.size(); ++index) {
        const qint64 end = millisecond(cues[index].end);
        // Cues from 1 to 3 and from 2 to 4 seconds give nothing at 0, the first at 1000, both at
        // 2000, the second at 3000 and nothing at 4000. A cue that ends no later than it starts is
        // never shown.
        for (auto moment = moments.find(millisecond(cues[index].start)); moment->first < end; ++moment)
            moment->second.insert(index);
    }
    return moments;
}

/// The captions as a slide show of the frame's lower part, which FFmpeg lays over the video in a single pass
/// however many there are.
class SlideShow {
public:
    SlideShow(const QList<Cue>& cues, QSize frame)
        : m_cues(cues)
        , m_style(frame)
        , m_band(0, frame.height() - 2, frame.width(), 2)
    {
        // The band begins as the lowest two rows, and each caption can only raise its top. It thus
        // holds the tallest caption, and slides are no larger than needed.
        for (const Cue& cue : cues)
            m_band.setTop(std::clamp(int(m_style.box(cue.text).top()), 0, m_band.top()));
        m_band.setTop(m_band.top() / 2 * 2); // Colour is stored for pairs of rows.
    }

    int top() const { return m_band.top(); }

    /// Returns the path of the list of slides.
    QString write(double videoSeconds)
    {
        // The last slide outlasts the video, so that it is the video that ends the run; but not by much, because
        // FFmpeg takes a jump of many hours for damage.
        const qint64 end = std::llround((videoSeconds + 10) * 1000);
        auto moments = showings(m_cues);
        // Drops what begins after the end, so that no duration below is negative. The moment 0
        // stays, since the caller has made sure that the video has a length.
        moments.erase(moments.lower_bound(end), moments.end());
        QString list = u"ffconcat version 1.0\n"_s;
        for (auto moment = moments.begin(); moment != moments.end(); ++moment) {
            const auto next = std::next(moment);
            // Each slide lasts until the next moment and the last one until `end`, so the
            // durations add up to exactly that.
            list += entry(moment->second, (next == moments.end() ? end : next->first) - moment->first);
        }
        const QString path = m_folder.file(u"slides.txt"_s);
        // A blank slide of one millisecond closes the list, behind the one that lasts until `end`.
        Files::write(path, (list + entry({}, 1)).toUtf8());
        return path;
    }

private:
    QString entry(const std::set<qsizetype>& shown, qint64 milliseconds)
    {
        // The lookup already adds an empty name, so the size counts this slide and the first is
        // 1.png. The same set of cues reuses its picture, as all pauses do with the blank one.
        QString& name = m_slides[shown];
        if (name.isEmpty()) {
            name = u"%1.png"_s.arg(m_slides.size());
            draw(shown, m_folder.file(name));
        }
        // At 1000 frames a second the times are kept to the millisecond. The name is relative to
        // the folder that also holds the list.
        return u"file %1\noption framerate 1000\nduration %2ms\n"_s.arg(name).arg(milliseconds);
    }

    void draw(const std::set<qsizetype>& shown, const QString& path) const
    {
        constexpr int lightCompression = 80;
        // Checked before each slide, because a long video can need very many.
        checkCancellation();
        QImage slide(m_band.size(), QImage::Format_ARGB32_Premultiplied);
        slide.fill(Qt::transparent);
        QPainter painter(&slide);
        painter.setRenderHint(QPainter::Antialiasing);
        // Captions are placed by the coordinates of the whole frame, and this shifts them into the
        // band.
        painter.translate(-m_band.topLeft());
        for (const qsizetype index : shown)
            m_style.draw(painter, m_cues[index].text);
        painter.end();
        if (!slide.save(path, "png", lightCompression))
            throw cannotExport();
    }

    // Not a copy: the caller's cues must outlive the slide show.
    const QList<Cue>& m_cues;
    const CaptionStyle m_style;
    QRect m_band;
    const PrivateFolder m_folder = Engine::temporaryFolder();
    std::map<std::set<qsizetype>, QString> m_slides;
};

} // namespace

void subtitles(const QList<Cue>& cues, const QString& source, const QString& output, std::optional<qint64> kilobits)
{
    using Ffmpeg::options;
    const auto frame = Media::pictureSize(source);
    if (!frame)
        throw Problem(u"This file has no picture to put subtitles on."_s);
    const double seconds = Media::seconds(source);
    if (seconds <= 0)
        throw cannotExport();

    // Stays alive until the run is over, because FFmpeg reads the slides from the folder that this
    // object holds.
    SlideShow slides(cues, *frame);
    QStringList arguments = Ffmpeg::opening() + Media::input(source);
    arguments << options(u"-protocol_whitelist file -f concat -safe 0 -i") << slides.write(seconds);
    // Puts the band back at the height it was cut from, and ends with the shorter input, which is
    // the video.
    arguments << u"-filter_complex"_s << u"[0:v:0][1:v]overlay=0:%1:shortest=1[v]"_s.arg(slides.top());
    arguments << options(u"-map [v] -map 0:a? -map 0:s? -c:a copy -c:s copy");
    arguments << (kilobits ? Media::cappedVideoOptions(*kilobits)
                           : options(u"-c:v libx264 -crf 18 -pix_fmt yuv420p -movflags +faststart"));
    // The container is named outright: mov for that extension and mp4 for every other.
    arguments << u"-f"_s << (Path::extension(output).toLower() == u"mov" ? u"mov"_s : u"mp4"_s) << output;
    Ffmpeg::run(arguments);
}

} // namespace parvalo::Burn
