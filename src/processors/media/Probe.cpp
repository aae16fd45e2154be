#include "processors/media/Probe.h"

#include "files/HelperPrograms.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "platform/base/Unicode.h"

#include <cmath>

namespace parvalo::Media {
namespace {

struct Codec {
    QStringView code;
    QStringView name;
    QStringView ffmpegName; ///< Empty where only the file's own code tells the variants apart.
};

constexpr Codec codecs[] = {
    {u"avc1", u"H.264", u"h264"},
    {u"hvc1", u"HEVC (H.265)", u"hevc"},
    {u"hev1", u"HEVC (H.265)"},
    {u"ap4h", u"ProRes 4444"},
    {u"apch", u"ProRes 422 HQ"},
    {u"apcn", u"ProRes 422"},
    {u"apcs", u"ProRes 422 LT"},
    {u"apco", u"ProRes 422 Proxy"},
    {u"vp09", u"VP9", u"vp9"},
    {u"av01", u"AV1", u"av1"},
    {u"mp4v", u"MPEG-4", u"mpeg4"},
    {u"jpeg", u"Motion JPEG", u"mjpeg"},
    {u"aac ", u"AAC", u"aac"},
    {u"lpcm", u"PCM", u"pcm"},
    {u".mp3", u"MP3", u"mp3"},
    {u"alac", u"Apple Lossless", u"alac"},
    {u"opus", u"Opus", u"opus"},
    {u"flac", u"FLAC", u"flac"},
    {u"ac-3", u"Dolby Digital", u"ac3"},
    {u"ec-3", u"Dolby Digital Plus", u"eac3"},
    {u"tx3g", u"Timed text", u"mov_text"},
    {u"c608", u"CEA-608 captions", u"eia_608"},
};

/// What ffprobe says about the file; null when it can't read it.
Json probe(const QString& file)
{
    try {
        QByteArray report;
        const QStringList options{u"-v"_s, u"error"_s, u"-show_format"_s, u"-show_streams"_s, u"-of"_s, u"json"_s};
        invoke(u"ffprobe"_s, options + input(file), {}, [&](QByteArrayView bytes) { report.append(bytes); });
        return Json::parse(QString::fromUtf8(report));
    } catch (const Problem&) {
        return {};
    }
}

/// ffprobe writes most numbers as text.
double numberIn(const Json& value)
{
    return value.number().value_or(Numbers::decimal(value.string().value_or(QString())).value_or(0));
}

QString typeOf(const Json& stream)
{
    const bool isCoverArt = stream[u"disposition"][u"attached_pic"].integer() == 1;
    return isCoverArt ? QString() : stream[u"codec_type"].string().value_or(QString());
}

const Json* firstStream(const Json& report, QStringView type)
{
    for (const Json& stream : report[u"streams"].items()) {
        if (typeOf(stream) == type)
            return &stream;
    }
    return nullptr;
}

double secondsIn(const Json& report)
{
    return std::max(0.0, numberIn(report[u"format"][u"duration"]));
}

std::optional<QSize> shownSize(const Json& stream)
{
    const QSize stored(int(numberIn(stream[u"width"])), int(numberIn(stream[u"height"])));
    if (stored.isEmpty())
        return {};
    for (const Json& sideData : stream[u"side_data_list"].items()) {
        if (std::abs(std::lround(numberIn(sideData[u"rotation"]))) % 180 == 90)
            return stored.transposed();
    }
    return stored;
}

QString codecOf(const Json& stream)
{
    QString name = stream[u"codec_name"].string().value_or(u"unknown"_s);
    if (name.startsWith(u"pcm_"))
        name = u"pcm"_s;
    for (const Codec& codec : codecs) {
        if (codec.ffmpegName == name)
            return codec.name.toString();
    }
    // A missing code reads "[0][0][0][0]".
    const QString code = stream[u"codec_tag_string"].string().value_or(QString());
    return code.size() == 4 ? codecName(code) : name;
}

/// "2:05", "1:02:05"
QString clock(double seconds)
{
    const qint64 whole = std::llround(seconds);
    const QString rest = Numbers::padded(whole % 60, 2);
    if (whole < 3600)
        return u"%1:%2"_s.arg(whole / 60).arg(rest);
    return u"%1:%2:%3"_s.arg(whole / 3600).arg(Numbers::padded(whole / 60 % 60, 2), rest);
}

QString lengthLine(double seconds)
{
    return u"Length: "_s + clock(seconds);
}

/// Where the last packet of any stream ends, of those from the key frame before `from` seconds on; from the start
/// without it. FFmpeg reads the packets without decoding them, and stops where the file does, whatever its header
/// promised.
double lastPacketEnd(const QString& file, std::optional<double> from = {})
{
    QByteArray listing;
    QStringList options{u"-v"_s,  u"error"_s,  u"-show_entries"_s, u"packet=pts_time,duration_time"_s,
                        u"-of"_s, u"csv=p=0"_s};
    if (from)
        options << u"-read_intervals"_s << QString::number(*from, 'f', 3) + u'%';
    invoke(u"ffprobe"_s, options + input(file), {}, [&](QByteArrayView bytes) { listing.append(bytes); });
    double end = 0;
    for (const QByteArray& line : listing.split('\n')) {
        const QList<QByteArray> fields = line.split(',');
        const double start = Numbers::decimal(QString::fromLatin1(fields.value(0))).value_or(0);
        const double length = Numbers::decimal(QString::fromLatin1(fields.value(1))).value_or(0);
        end = std::max(end, start + std::max(0.0, length));
    }
    return end;
}

void checkSampleRates(const Json& report, const QString& name)
{
    // From the lowest rate of speech codecs to well past what studio converters offer.
    constexpr double lowest = 1000;
    constexpr double highest = 768'000;
    for (const Json& stream : report[u"streams"].items()) {
        if (typeOf(stream) != u"audio")
            continue;
        if (const double rate = numberIn(stream[u"sample_rate"]); rate < lowest || rate > highest)
            throw Problem(u"“%1” says its sound has a sample rate of %2 Hz, which no recording has. The file is "
                          "damaged."_s.arg(name, QString::number(qint64(rate))));
    }
}

QString frameRate(const Json& stream)
{
    for (const QStringView key : {u"avg_frame_rate", u"r_frame_rate"}) {
        const QString fraction = stream[key].string().value_or(QString());
        const double rate = numberIn(fraction.section(u'/', 0, 0)) / numberIn(fraction.section(u'/', 1));
        if (std::isfinite(rate) && rate > 0)
            return QString::number(rate, 'f', 2).remove(u".00"_s) + u" fps"_s;
    }
    return {};
}

/// Bits a second of each stream. Matroska, Ogg and FLAC leave that to the container, so the one stream that
/// lacks it gets what the container's rate leaves over.
QList<double> streamRates(const Json& report)
{
    QList<double> rates;
    QList<qsizetype> unknown;
    double known = 0;
    for (const Json& stream : report[u"streams"].items()) {
        double rate = numberIn(stream[u"bit_rate"]);
        if (rate <= 0)
            rate = numberIn(stream[u"tags"][u"BPS"]);
        if (const QString type = typeOf(stream); rate <= 0 && (type == u"video" || type == u"audio"))
            unknown.append(rates.size());
        known += std::max(0.0, rate);
        rates.append(rate);
    }
    if (unknown.size() == 1)
        rates[unknown.first()] = numberIn(report[u"format"][u"bit_rate"]) - known;
    return rates;
}

QString videoLine(const Json& stream, double rate)
{
    const auto size = shownSize(stream);
    const QString dimensions = size ? u"%1 × %2"_s.arg(size->width()).arg(size->height()) : u"?"_s;
    QString line = u"Video: %1, %2, %3"_s.arg(codecOf(stream), dimensions, frameRate(stream));
    if (rate > 0)
        line += u", %1 Mbps"_s.arg(rate / 1'000'000, 0, 'f', 1);
    return line;
}

QString audioLine(const Json& stream, double rate)
{
    QString line = u"Audio: "_s + codecOf(stream);
    if (const double sampleRate = numberIn(stream[u"sample_rate"]); sampleRate > 0) {
        const int channels = int(numberIn(stream[u"channels"]));
        line += u", %1 kHz, "_s.arg(sampleRate / 1000, 0, 'f', 1).replace(u".0 kHz"_s, u" kHz"_s);
        line += channels == 1 ? u"mono"_s : channels == 2 ? u"stereo"_s : u"%1 channels"_s.arg(channels);
    }
    if (rate > 0)
        line += u", %1 kbps"_s.arg(qint64(rate / 1000));
    return line;
}

QStringList streamLines(const Json& report)
{
    if (report.isNull())
        return {};
    QStringList lines{lengthLine(secondsIn(report))};
    const QList<double> rates = streamRates(report);
    const Json::Array& streams = report[u"streams"].items();
    for (size_t index = 0; index < streams.size(); ++index) {
        const Json& stream = streams[index];
        const QString type = typeOf(stream);
        if (type == u"video")
            lines.append(videoLine(stream, rates[qsizetype(index)]));
        else if (type == u"audio")
            lines.append(audioLine(stream, rates[qsizetype(index)]));
        else if (type == u"subtitle")
            lines.append(u"Subtitles: "_s + codecOf(stream));
    }
    return lines;
}

} // namespace

double seconds(const QString& file)
{
    return secondsIn(probe(file));
}

std::optional<QSize> pictureSize(const QString& file)
{
    const Json report = probe(file);
    const Json* video = firstStream(report, u"video");
    return video ? shownSize(*video) : std::nullopt;
}

bool hasAudio(const QString& file)
{
    const Json report = probe(file);
    return report.isNull() || firstStream(report, u"audio");
}

void checkIntact(const QString& file)
{
    // A week: past any recording, and what a damaged header claims is often far more.
    constexpr double longest = 7 * 24 * 3600;
    const QString name = Path::name(file);
    const Json report = probe(file);
    if (report.isNull() || (!firstStream(report, u"audio") && !firstStream(report, u"video")))
        throw Problem(u"“%1” isn’t a media file that can be read."_s.arg(name));
    checkSampleRates(report, name);
    const double claimed = secondsIn(report);
    if (!std::isfinite(claimed) || claimed > longest)
        throw Problem(
            u"“%1” says it lasts %2, which no recording does. The file is damaged."_s.arg(name, clock(claimed)));
    // A file cut off in a copy or download keeps the header that gives the whole length. Only these containers
    // store it; for others FFmpeg may guess it from the first second's bit rate.
    const QString container = report[u"format"][u"format_name"].string().value_or(QString());
    if (!container.contains(u"mp4") && !container.contains(u"matroska"))
        return;
    const double start = std::max(0.0, numberIn(report[u"format"][u"start_time"]));
    const double allowed = std::max(2.0, claimed / 10);
    // The packets near the stated end show a whole file to be whole at once; reading all of them takes seconds for a
    // film of hours, and only a file that is cut short needs it, to tell how much of it is there.
    try {
        if (claimed - (lastPacketEnd(file, start + std::max(0.0, claimed - 2)) - start) <= allowed)
            return;
    } catch (const Problem&) {
        // It could not seek there, as in a file cut before its index.
    }
    const double present = lastPacketEnd(file) - start;
    if (claimed - present > allowed)
        throw Problem(u"“%1” is cut short: only %2 of its %3 is there."_s.arg(name, clock(present), clock(claimed)));
}

QString details(const QString& file)
{
    QStringList lines{u"File: "_s + Path::name(file), u"Size: "_s + Numbers::byteCount(Files::size(file)),
                      u"Container: "_s + Unicode::upper(Path::extension(file))};
    const QStringList streams = streamLines(probe(file));
    if (streams.size() < 2)
        lines.append(u"macOS can't read the streams in this file; only its size is shown."_s);
    return (lines + streams).join(u'\n') + u'\n';
}

QString codecName(const QString& code)
{
    for (const Codec& codec : codecs) {
        if (codec.code.compare(code, Qt::CaseInsensitive) == 0)
            return codec.name.toString();
    }
    return Unicode::isAscii(code) ? Unicode::trimSpaces(code) : u"?"_s;
}

std::optional<QString> subtitleFile(const QString& media)
{
    const auto comparable = [](const QString& name) { return Unicode::nfc(Unicode::lower(name)); };
    const QString stem = comparable(Path::stem(media));
    std::optional<QString> tagged;
    try {
        for (const QString& path : Files::list(Path::parent(media))) {
            const QString name = comparable(Path::name(path));
            if (name == stem + u".srt"_s)
                return path;
            if (!tagged && name.startsWith(stem + u'.') && name.endsWith(u".srt"))
                tagged = path;
        }
    } catch (const Problem&) {
        // A folder that can't be listed holds no subtitles for us.
    }
    return tagged;
}

} // namespace parvalo::Media
