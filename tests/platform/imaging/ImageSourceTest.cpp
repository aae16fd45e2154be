/*
 * Checks that pictures of many kinds open with the right size, colours and orientation, and that
 * damaged or foreign files are refused and never shown in part. Most samples are made on the spot:
 * a picture is saved as PNG, ImageMagick converts it, exiftool tags it where needed, and
 * ImageSource reads the result. The expected values come from the known colour, from Qt or from
 * ImageMagick, so that the decoder isn't measured against itself. The last tests cover capture
 * dates and the cancelling of long work.
 */
#include "support/Pictures.h"

#include "files/FileDates.h"
#include "platform/imaging/ImageEncoder.h"
#include "platform/imaging/ImageSource.h"

#include <QColorSpace>

#include <thread>

#include <sys/stat.h>

namespace parvalo {
namespace {

// Longer than any edge of the sample files, so decoding to it keeps their full size.
constexpr int anySize = 100'000;
const QString undecodable = u"Cannot decode image."_s;

QImage decoded(const QString& path, int edge = anySize)
{
    return ImageSource::open(path).value().decode(edge).toQImage();
}

// ImageMagick picks the format by the ending of the name. The options come after the input, so
// they may also name a second picture to join to it.
QString converted(const Scratch& scratch, const QString& input, const QStringList& options, const QString& name)
{
    magick(QStringList{input} + options + QStringList{scratch.file(name)});
    return scratch.file(name);
}

void tag(const QString& path, const QString& assignment)
{
    // With -n exiftool takes the value as a plain number, which lets the orientation be given as 1
    // to 8. It also rewrites the file in place and leaves no backup beside it.
    ASSERT_EQ(runProgram(u"exiftool"_s, {u"-overwrite_original"_s, u"-n"_s, assignment, path}).status, 0);
}

TEST(ImageSource, ReadsEveryKindOfFileInSrgb)
{
    const Scratch scratch;
    const QColor orange(220, 120, 40);
    const QColor grey(100, 100, 100);
    const QColor veiled(220, 120, 40, 128);
    const struct {
        QColor colour;
        QString options;
        QString name;
        // How far the colour may be off: nothing for lossless kinds, a few steps for lossy ones,
        // and 40 for CMYK, where the colour is converted to inks and back.
        int tolerance;
    } cases[] = {
        {orange, u""_s, u"palette.png"_s, 0},
        {orange, u"-interlace PNG -define png:bit-depth=16 -define png:color-type=2"_s, u"deep.png"_s, 0},
        {veiled, u"-define png:bit-depth=16 -define png:color-type=6"_s, u"deep-alpha.png"_s, 0},
        {grey, u"-define png:bit-depth=16 -define png:color-type=4"_s, u"grey-alpha.png"_s, 0},
        {orange, u"-interlace JPEG"_s, u"progressive.jpeg"_s, 2},
        {grey, u"-colorspace Gray"_s, u"grey[1].jpg"_s, 1},
        {orange, u"-colorspace CMYK"_s, u"cmyk.jpg"_s, 40},
        {orange, u"-colorspace CMYK -depth 16 -type ColorSeparation"_s, u"cmyk.tif"_s, 40},
        {veiled, u"-depth 16 -type TrueColorAlpha"_s, u"deep.tiff"_s, 0},
        {veiled, u"-define webp:lossless=true"_s, u"alpha.webp"_s, 0},
        {orange, u""_s, u"photo.heic"_s, 4},
        {orange, u"-type TrueColor"_s, u"plain.bmp"_s, 0},
        {orange, u"-type Palette -compress RLE"_s, u"packed.bmp"_s, 0},
        {veiled, u""_s, u"alpha.bmp"_s, 0},
    };
    for (const auto& [colour, options, name, tolerance] : cases) {
        const QString plain = savedPng(scratch, plainPicture({90, 66}, colour));
        // Made under a plain name and moved afterwards, because ImageMagick would read the “[1]”
        // in “grey[1].jpg” as the choice of a frame.
        const QString made =
            converted(scratch, plain, options.split(u' ', Qt::SkipEmptyParts), u"made."_s + Path::extension(name));
        Files::move(made, scratch.file(name));
        // Fitted into an edge of 20, a picture of 90 × 66 becomes 20 × 15, as 66 × 20 / 90 = 14.67
        // is rounded. The point (10, 10) lies inside both sizes.
        for (const auto& [edge, size] : {std::pair(anySize, QSize(90, 66)), {20, {20, 15}}}) {
            const QImage picture = decoded(scratch.file(name), edge);
            EXPECT_EQ(picture.size(), size) << name;
            EXPECT_THAT(picture.pixelColor(10, 10), IsColour(colour, tolerance)) << name << " at " << edge;
        }
    }
}

TEST(ImageSource, ConvertsAWideGamutProfile)
{
    const Scratch scratch;
    QImage picture = plainPicture({40, 40}, {200, 90, 60});
    // This only labels the pixels with the profile and leaves their numbers as they are.
    picture.setColorSpace(QColorSpace::DisplayP3);
    const QColor expected = picture.convertedToColorSpace(QColorSpace::SRgb).pixelColor(0, 0);
    // Makes sure that the sample can show a fault: a decoder that ignored the profile would give a
    // red of 200, outside the tolerance of 3 below.
    ASSERT_GT(expected.red(), 210);

    const QString png = savedPng(scratch, picture);
    for (const QString& file :
         {png, converted(scratch, png, {}, u"p3.jpg"_s),
          converted(scratch, png, {u"-depth"_s, u"16"_s, u"-type"_s, u"TrueColorAlpha"_s}, u"p3.tif"_s)})
        EXPECT_THAT(decoded(file).pixelColor(5, 5), IsColour(expected, 3)) << file;
}

TEST(ImageSource, AppliesEveryOrientation)
{
    const Scratch scratch;
    const QString file = converted(scratch, savedPng(scratch, quarteredPicture({120, 80})), {}, u"turned.jpg"_s);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        tag(file, u"-Orientation=%1"_s.arg(orientation));
        const QImage expected = QImage::fromData(magick({file, u"-auto-orient"_s, u"bmp:-"_s}));
        // Orientations 5 to 8 swap the sides, so 120 × 80 becomes 80 × 120, and the size must say
        // so before anything is decoded.
        EXPECT_EQ(ImageSource::open(file)->size(), expected.size());

        const QImage half = ImageSource::open(file)->thumbnail(60);
        ASSERT_EQ(half.size(), expected.size() / 2);
        // Doubled, these are (10, 10) and (70, 10), which lie in the two upper quarters whether
        // the picture is 120 or 80 wide.
        for (const QPoint place : {QPoint(5, 5), QPoint(35, 5)})
            EXPECT_THAT(half.pixelColor(place), IsColour(expected.pixelColor(place * 2), 8)) << orientation;
    }
}

TEST(ImageSource, NeverGivesHalfAPicture)
{
    const Scratch scratch;
    const std::pair<QStringList, QString> kinds[] = {
        {{}, u"a.jpg"_s},  {{u"-interlace"_s, u"JPEG"_s}, u"b.jpg"_s},
        {{}, u"a.png"_s},  {{u"-interlace"_s, u"PNG"_s}, u"b.png"_s},
        {{}, u"a.tif"_s},  {{}, u"a.webp"_s},
        {{}, u"a.heic"_s}, {{}, u"a.bmp"_s},
        {{}, u"a.gif"_s},
    };
    for (const auto& [options, name] : kinds) {
        const QByteArray whole = Files::read(converted(scratch, photo(u"coffee"), options, name));
        for (const double share : {0.1, 0.5, 0.97}) {
            const auto source = ImageSource::fromData(whole.first(qsizetype(whole.size() * share)));
            // The small edges are tried too, since a decoder may shrink a picture while it loads
            // and take another way through the data.
            for (const int edge : {anySize, 300, 50}) {
                // Refusing the cut file at once is fine as well. A file that does open must fail
                // at every size.
                if (source) {
                    EXPECT_EQ(problemOf([&] { source->decode(edge); }), undecodable) << name << share << " " << edge;
                }
            }
        }
    }
}

// The test runs end a program that writes the environment beside a second thread, so this fails when the library
// writes its prefix as it starts. HEIC is read by one of its modules, which it finds from that prefix.
TEST(ImageSource, TheFirstPictureOpensBesideOtherThreadsAndLeavesTheEnvironmentAlone)
{
    const Scratch scratch;
    const QString heic = converted(scratch, savedPng(scratch, plainPicture({90, 66}, Qt::red)), {}, u"a.heic"_s);
    const QByteArray prefix = qgetenv("VIPSHOME");
    QSize size;
    // The thread decodes while this one waits for it, so two threads exist during the first
    // opening.
    std::jthread([&] { size = decoded(heic).size(); }).join();
    EXPECT_EQ(size, QSize(90, 66));
    EXPECT_EQ(qgetenv("VIPSHOME"), prefix);
}

TEST(ImageSource, DoesNotBlameAWholeFileForOneReadBesideIt)
{
    const QByteArray whole = magick({photo(u"coffee"), u"png:-"_s});
    // Keeps decoding a copy that lacks its last thirtieth, so that failures pile up beside the
    // good reads. It borrows the bytes, which is fine because they are declared first and so
    // outlive the thread.
    const std::jthread other([&](std::stop_token stop) {
        while (!stop.stop_requested())
            EXPECT_TRUE(ImageSource::fromData(whole.chopped(whole.size() / 30))->thumbnail(100).isNull());
    });
    // Whether the two reads meet is a matter of timing, so one round would prove little.
    for (int round = 0; round < 20; ++round)
        EXPECT_FALSE(ImageSource::fromData(whole)->thumbnail(100).isNull());
}

TEST(ImageSource, TellsADamagedJpegFromOneWithHarmlessFlaws)
{
    const QByteArray whole = Files::read(photo(u"coffee"));
    const QImage expected = decoded(photo(u"coffee"));
    const auto decode = [](const QByteArray& bytes) { return ImageSource::fromData(bytes).value().decode(anySize); };

    // Stray bytes just before the marker that starts the picture data do no harm, since no part of
    // the picture is missing.
    EXPECT_EQ(decode(QByteArray(whole).insert(whole.indexOf("\xff\xda"), "stray")).toQImage(), expected);
    // Takes off the two bytes of the closing marker, after which the picture data is still
    // complete.
    EXPECT_EQ(decode(whole.chopped(2)).toQImage(), expected);
    EXPECT_EQ(decode(whole + "a video that a phone appended").toQImage(), expected);
    // The data is cut but a closing marker is put back, so its absence can't be what gives the
    // damage away. Even the last half per cent has to be missed.
    for (const double share : {0.5, 0.97, 0.995})
        EXPECT_EQ(problemOf([&] { decode(whole.first(qsizetype(whole.size() * share)) + "\xff\xd9"); }), undecodable)
            << share;
}

TEST(ImageSource, KnowsAnimationsAndPages)
{
    const Scratch scratch;
    // The names are numbers because ffmpeg collects both files below through the pattern “%d.png”.
    const QString red = savedPng(scratch, plainPicture({32, 32}, Qt::red), u"1.png"_s);
    const QString blue = savedPng(scratch, plainPicture({32, 32}, Qt::blue), u"2.png"_s);
    for (const QString& name : {u"two.gif"_s, u"two.tif"_s})
        EXPECT_FALSE(ImageSource::open(converted(scratch, red, {blue}, name)).value().isSingleFrame()) << name;
    for (const QString& format : {u"apng"_s, u"webp"_s}) {
        const QString file = scratch.file(u"two."_s + format);
        ASSERT_EQ(runProgram(u"ffmpeg"_s, {u"-i"_s, scratch.file(u"%d.png"_s), file}).status, 0);
        EXPECT_FALSE(ImageSource::open(file).value().isSingleFrame()) << format;
    }
    EXPECT_TRUE(ImageSource::open(converted(scratch, red, {}, u"one.gif"_s)).value().isSingleFrame());
}

TEST(ImageSource, GoesByContentAndOpensOnlyPictures)
{
    const Scratch scratch;
    // The name says PNG and the content is a JPEG, so the content must decide.
    EXPECT_EQ(decoded(scratch.write(u"really-a-jpeg.png"_s, Files::read(photo(u"grass")))).size(), QSize(320, 320));

    // “BMW” begins with the two letters of a bitmap file, and three bytes are only the start of a
    // JPEG. A PDF and an SVG are refused although they are real formats.
    for (const QByteArray bytes : {"", "BMW is a make of car, and this is a text.", "\xff\xd8\xff", "icns\0\0\0\0",
                                   "%PDF-1.4", "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"})
        EXPECT_FALSE(ImageSource::fromData(bytes)) << bytes.constData();
    // Opening a pipe can wait for a writer that never comes, so a missing check would hang the
    // test and not just fail it.
    ASSERT_EQ(mkfifo(qPrintable(scratch.file(u"pipe.png"_s)), 0600), 0);
    for (const QString& name : {u"pipe.png"_s, u"missing.png"_s, u"."_s})
        EXPECT_FALSE(ImageSource::open(scratch.file(name))) << name;
}

TEST(ImageSource, ShowsTheIconsThatAreWritten)
{
    const Image square(quarteredPicture({128, 128}));
    // The small picture comes first in the ICNS file, so taking the first entry would give 16 × 16
    // where 128 × 128 is expected.
    for (const QByteArray& icon :
         {ImageEncoder::icns({square.resized({16, 16}), square}), ImageEncoder::encode(square, ImageFormat::ico)}) {
        EXPECT_EQ(ImageSource::fromData(icon).value().size(), QSize(128, 128));
        EXPECT_EQ(ImageSource::fromData(icon)->thumbnail(64).pixelColor(60, 60), Qt::yellow);
    }
}

TEST(Taken, IsTheCaptureDateWhenAPhotoHasOne)
{
    const Scratch scratch;
    for (const QString& name : {u"a.jpg"_s, u"a.tif"_s, u"a.heic"_s, u"a.png"_s, u"a.webp"_s}) {
        const QString file = converted(scratch, photo(u"grass"), {}, name);
        // Without a capture date the file's modification date is used. It is read anew after each
        // tagging, because exiftool rewrites the file.
        EXPECT_EQ(Engine::taken(file), Files::info(file).modified) << name;
        // A date of zeros is present but names no day, so it has to count as none.
        tag(file, u"-EXIF:DateTimeOriginal=0000:00:00 00:00:00"_s);
        EXPECT_EQ(Engine::taken(file), Files::info(file).modified) << name;
        tag(file, u"-EXIF:DateTimeOriginal=2023:12:31 23:59:59"_s);
        // The tag carries no time zone, so it is compared as local time.
        EXPECT_EQ(Engine::taken(file), QDateTime({2023, 12, 31}, {23, 59, 59})) << name;
    }
}

TEST(Image, StopsRenderingWhenCancelled)
{
    // 3.6 billion pixels can't be finished in the 50 milliseconds before the stop. The mapping
    // returns each pixel unchanged and only adds work for the rendering.
    const Image huge = Image::filled({60'000, 60'000}, whitePixel).mapped([](Pixel pixel, int, int) { return pixel; });
    EXPECT_TRUE(
        stopsWhenCancelled([&] { ImageEncoder::encode(huge, ImageFormat::png); }, std::chrono::milliseconds(50)));
    EXPECT_TRUE(stopsWhenCancelled([&] { ImageSource::open(photo(u"coffee"))->decode(anySize); }));
}

} // namespace
} // namespace parvalo
