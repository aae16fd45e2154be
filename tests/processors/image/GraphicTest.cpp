#include "Steps.h"

#include "model/OpCases.h"
#include "platform/imaging/Icns.h"
#include "platform/imaging/ImageSource.h"
#include "processors/image/Graphic.h"

#include <QFile>

namespace parvalo {
namespace {

using testing::HasSubstr;
using testing::Not;

QByteArray encoded(const Image& image, const QList<Step>& steps)
{
    return Engine::graphic(image, workflow(Job::image, steps));
}

TEST(Graphic, WritesFilesThatAnotherProgramReads)
{
    const Scratch scratch;
    QImage picture = quarteredPicture({65, 47}).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)), 16, 0);

    const struct {
        Op op;
        QString extension;
        int tolerance;
    } cases[] = {
        {Op::jpeg, u"jpg"_s, 6},  {Op::budget, u"jpg"_s, 3},   {Op::png, u"png"_s, 0},   {Op::favicon, u"png"_s, 0},
        {Op::webp, u"webp"_s, 8}, {Op::heic, u"heic"_s, 8},    {Op::avif, u"avif"_s, 8}, {Op::tiff, u"tiff"_s, 0},
        {Op::bmp, u"bmp"_s, 0},   {Op::gifImage, u"gif"_s, 4}, {Op::ico, u"ico"_s, 0},
    };
    for (const auto& [op, extension, tolerance] : cases) {
        for (const Image& image : {Image(picture), Image(picture).flattened()}) {
            const QString file = scratch.file(u"out."_s + extension);
            Files::replace(file, encoded(image, {Step(op)}));
            // ImageMagick drops the alpha of these two.
            const bool isHeif = op.isAny({Op::heic, Op::avif});
            const QImage read = QImage::fromData(isHeif ? runProgram(u"vips"_s, {u"copy"_s, file, u".png"_s}).output
                                                        : magick({file, u"png32:-"_s}));
            ASSERT_EQ(read.size(), picture.size()) << op.rawValue();
            EXPECT_THAT(read.pixelColor(50, 8), IsColour(QColor(Qt::green), tolerance)) << op.rawValue();
            EXPECT_THAT(read.pixelColor(10, 40), IsColour(QColor(Qt::blue), tolerance)) << op.rawValue();
            if (image.hasAlpha() && extension != u"jpg")
                EXPECT_LE(read.pixelColor(4, 4).alpha(), tolerance) << op.rawValue();
            else
                EXPECT_THAT(read.pixelColor(4, 4), IsColour(QColor(Qt::white), tolerance)) << op.rawValue();
        }
    }
}

TEST(Graphic, CarriesNoMetadataOver)
{
    const Scratch scratch;
    const QString input = scratch.write(u"holiday.jpg"_s, Files::read(photo(u"grass")));
    const QStringList tags{u"-Artist=Someone"_s, u"-XMP:Creator=Someone"_s, u"-Comment=Someone"_s,
                           u"-GPSLatitude=48.85"_s};
    ASSERT_EQ(runProgram(u"exiftool"_s, tags + QStringList{input}).status, 0);

    for (const Op op : {Op::jpeg, Op::png, Op::webp, Op::heic, Op::avif, Op::tiff, Op::gifImage}) {
        const Recipe recipe = workflow(Job::image, {Step(op)});
        const QByteArray output = Engine::graphic(Engine::prepare(input, recipe), recipe);
        EXPECT_FALSE(output.contains("Someone")) << op.rawValue();
        EXPECT_THAT(runProgram(u"exiftool"_s, {u"-"_s}, output).output.toStdString(), Not(HasSubstr("GPS")));
    }
}

TEST(Graphic, ChoosesTheFormatByRankAndTheQualityByStep)
{
    const Image image(QImage(photo(u"grass")));
    EXPECT_TRUE(encoded(image, {Step(Op::heic), Step(Op::webp)}).startsWith("RIFF"));
    EXPECT_TRUE(encoded(image, {Step(Op::budget), Step(Op::photoPDF)}).startsWith("%PDF"));
    EXPECT_EQ(encoded(image, {}), encoded(image, {{Op::resize, 10}, {Op::jpeg, 100}}));
    for (const Op op : {Op::jpeg, Op::webp, Op::heic, Op::avif})
        EXPECT_LT(encoded(image, {{op, 20}}).size(), encoded(image, {{op, 60}}).size()) << op.rawValue();
}

TEST(Graphic, MeetsASizeCapAtTheHighestQuality)
{
    const Image image(QImage(photo(u"coffee")));
    int quality = 100;
    while (encoded(image, {{Op::jpeg, quality}}).size() > 30'000)
        --quality;
    EXPECT_EQ(encoded(image, {{Op::budget, 30}}), encoded(image, {{Op::jpeg, quality}}));
    EXPECT_EQ(problemOf([&] {
                  encoded(image, {{Op::budget, 1}});
              }),
              u"Cannot meet the size cap at these dimensions. Add a Resize step first."_s);
}

TEST(Graphic, FailsRatherThanWriteABrokenFile)
{
    EXPECT_EQ(problemOf([] {
                  encoded(Image::filled({16384, 2}, whitePixel), {Step(Op::heic)});
              }),
              u"Encoding failed."_s);
}

TEST(Graphic, MakesAPdfPageOfOnePointAPixel)
{
    const Scratch scratch;
    const QString file =
        scratch.write(u"page.pdf"_s, encoded(Image(quarteredPicture({300, 200})), {Step(Op::photoPDF)}));
    const QImage page = QImage::fromData(runProgram(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-png"_s, file}).output);
    ASSERT_EQ(page.size(), QSize(300, 200));
    EXPECT_EQ(page.pixelColor(290, 10), Qt::green);
}

TEST(Icns, HoldsTheCentreSquareInFiveSizes)
{
    const Image centre = Image::filled({100, 100}, {0, 0, 255, 128});
    const Image picture = centre.over(Image::filled({300, 100}, clearPixel), {100, 0});
    const QByteArray file = encoded(picture, {Step(Op::icns)});
    EXPECT_EQ(file.first(8), "icns" + QByteArray::fromHex(QByteArray::number(file.size(), 16).rightJustified(8, '0')));

    QList<int> sides;
    for (const Icns::Element& element : Icns::read(file)) {
        const QImage icon = QImage::fromData(element.png);
        sides.append(element.side);
        EXPECT_EQ(icon.size(), QSize(element.side, element.side));
        EXPECT_THAT(icon.pixelColor(0, 0), IsColour(QColor(0, 0, 255, 128), 1));
    }
    EXPECT_THAT(sides, testing::ElementsAre(16, 32, 128, 256, 512));
}

TEST(ReadyMadeImageWorkflows, RunFromTheCommandLine)
{
    const Scratch scratch;
    const QString input = photo(u"astronaut");
    for (const Recipe& recipe : Recipe::defaults()) {
        if (recipe.job != Job::image || recipe.writesText())
            continue;
        const ProgramResult result =
            runProgram(parvaloProgram(), {u"run"_s, recipe.title, input, u"--out"_s, scratch.path()});
        ASSERT_EQ(result.status, 0) << recipe.title << ": " << result.errors.constData();
        const QString output = Files::list(QString::fromUtf8(result.output).trimmed()).value(0);
        if (recipe.has(Op::photoPDF))
            EXPECT_EQ(runProgram(u"qpdf"_s, {u"--check"_s, output}).status, 0);
        else
            EXPECT_FALSE(ImageSource::open(output).value().thumbnail(64).isNull()) << recipe.title;
    }
}

TEST(ReadyMadeCodeWorkflows, DrawWhatTheReadingWorkflowReads)
{
    const Scratch scratch;
    const auto resultOf = [&](const QString& title, const QString& input) {
        const ProgramResult result = runProgram(parvaloProgram(), {u"run"_s, title, input, u"--out"_s, scratch.path()});
        return Files::list(QString::fromUtf8(result.output).trimmed()).value(0);
    };
    const QString text = scratch.write(u"label.txt"_s, "Shelf 12\n");
    for (const QString& title : {u"Generate QR code"_s, u"Code 128 barcode"_s})
        EXPECT_EQ(Files::read(resultOf(u"Read QR & barcodes"_s, resultOf(title, text))), "Shelf 12") << title;
}

TEST(MissingModels, FailOnlyTheStepsThatNeedThem)
{
    const Scratch scratch;
    const QString program = Path::join(scratch.folder(u"bin"_s), u"parvalo"_s);
    Files::copy(parvaloProgram(), program);
    QFile::link(Path::join(Path::parent(Path::parent(parvaloProgram())), u"lib"_s), scratch.file(u"lib"_s));
    const auto run = [&](const QString& title) {
        return runProgram(program, {u"run"_s, title, photo(u"coffee"), u"--out"_s, scratch.path()});
    };
    for (const QString& title : {u"Isolate subject"_s, u"Blur faces"_s})
        EXPECT_THAT(run(title).errors.toStdString(), HasSubstr("Run scripts/fetch-models"));
    EXPECT_EQ(run(u"Scan photos of documents"_s).status, 0);
}

} // namespace
} // namespace parvalo
