/*
 * Tests marking up a picture, from the drawn result up to the view that saves it. The first test
 * compares blurred pixels directly through annotated(). The others present an AnnotateView in a
 * test window, and those that save draw on its canvas by drags. Folder choices and alert answers
 * are scripted before the click that needs them.
 */
#include "support/widgets/Widgets.h"

#include "platform/base/Settings.h"
#include "support/Pictures.h"
#include "support/widgets/Dragging.h"
#include "ui/capture/AnnotateCanvas.h"
#include "ui/capture/AnnotateView.h"

namespace parvalo {
namespace {

using Kind = Annotation::Kind;

// Two pictures that differ only under the blurs must come out alike, or some of the hidden colour
// has reached the copy.
TEST(Annotation, NothingUnderABlurReachesTheCopy)
{
    // They overlap, so that each lies in the other's surroundings, and one is dragged backwards between pixels.
    const QList<Annotation> blurs{{Kind::blur, {60.4, 40.2}, {10.7, 10.9}}, {Kind::blur, {40, 30}, {100, 80}}};
    for (const QImage::Format format : {QImage::Format_RGBX8888, QImage::Format_RGBA8888}) {
        const auto hiding = [&](const QColor& secret) {
            QImage picture(100, 80, format);
            picture.fill(Qt::white);
            // The blurs in whole pixels, rounded outwards: x from 10.7 to 60.4 touches columns 10
            // to 60, which are 51, and y from 10.9 to 40.2 touches rows 10 to 40, which are 31.
            for (const QRect& area : {QRect(10, 10, 51, 31), QRect(40, 30, 60, 50)}) {
                for (int pixel = 0; pixel < area.width() * area.height(); ++pixel)
                    picture.setPixelColor(area.x() + pixel % area.width(), area.y() + pixel / area.width(), secret);
            }
            return annotated(picture, blurs);
        };
        EXPECT_EQ(hiding(Qt::black), hiding(QColor(250, 10, 90, 30)));
        EXPECT_EQ(hiding(Qt::black).pixelColor(9, 9), QColor(Qt::white));
    }
}

class Annotator : public testing::Test {
protected:
    void open(const QString& file)
    {
        view = window.present(new AnnotateView(file));
        ASSERT_TRUE(comesToShow(view, "Picture"));
        settle();
    }

    /// Between two points given as shares of the picture.
    void draw(const QString& tool, QPointF from, QPointF to)
    {
        click(view, tool);
        auto* canvas = find<AnnotateCanvas>(view, "Picture");
        const QRectF frame = canvas->frame();
        const auto place = [&](QPointF share) {
            return (frame.topLeft() + QPointF(share.x() * frame.width(), share.y() * frame.height())).toPoint();
        };
        drag(canvas, {place(from), place(to)});
    }

    const Scratch scratch;
    ScriptedDialogs dialogs;
    TestWindow window;
    QPointer<AnnotateView> view;
};

TEST_F(Annotator, SavesAFullSizeUprightCopyWithoutMetadata)
{
    QImage blank(1200, 2000, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const QString file = scratch.file("shot.jpg");
    blank.save(file);
    // Orientation 6 asks for a quarter turn, so the 1200 by 2000 file stands upright at 2000 by
    // 1200.
    ASSERT_EQ(runProgram("exiftool", {"-overwrite_original", "-Artist=Somebody", "-Orientation#=6", file}).status, 0);
    const QByteArray original = Files::read(file);
    // Takes the first name, so that the copy has to be numbered.
    scratch.write("shot annotated.png", "taken");
    Settings::outputMode.set("beside");

    open(file);
    draw("Arrow", {0.5, 0.5}, {0.5, 0.5});
    EXPECT_FALSE(find(view, "Save a copy")->isEnabled()); // That was only a click.
    draw("Box", {0.25, 0.25}, {0.75, 0.75});
    draw("Highlight", {0, 0}, {0.2, 0.2});
    click(view, "Undo");
    click(view, "Save a copy");
    ASSERT_TRUE(comesToShowPart(&window, "Saved as “shot annotated (2).png”"));

    const QByteArray png = Files::read(scratch.file("shot annotated (2).png"));
    const QImage copy = QImage::fromData(png);
    EXPECT_EQ(copy.size(), QSize(2000, 1200));
    // The box runs from (500, 300) to (1500, 900) in the copy, so this is the middle of its top
    // edge. The next point lay under the undone highlight.
    EXPECT_LT(copy.pixelColor(1000, 300).green(), 100);
    EXPECT_EQ(copy.pixelColor(100, 100), QColor(Qt::white));
    EXPECT_FALSE(png.contains("Somebody") || png.contains("eXIf"));
    EXPECT_EQ(Files::read(file), original);
    click(view, "Close");
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

TEST_F(Annotator, MarksSurviveAFailedSaveAndAreNotDroppedUnasked)
{
    open(photo(u"coffee"));
    // A step mark is placed by a click, unlike an arrow.
    draw("Step", {0.5, 0.5}, {0.5, 0.5});
    dialogs.willChoose({scratch.file("missing")});
    click(view, "Save a copy");
    ASSERT_TRUE(comesToShowPart(&window, "coffee annotated.png"));
    EXPECT_FALSE(shows(view, "Show"));

    // No answer is scripted for this alert, and the view has to stay open for the Close below.
    press(view, "Escape");
    ASSERT_TRUE(dialogs.hasShownAlerts(1));
    dialogs.willPress("Discard");
    click(view, "Close");
    EXPECT_EQ(Sheet::topmost(&window), nullptr);
}

TEST_F(Annotator, SaysWhenAFileIsNoPicture)
{
    window.present(new AnnotateView(scratch.write("broken.png", "nothing")));
    EXPECT_TRUE(comesToShowPart(&window, "This picture can’t be opened"));
}

} // namespace
} // namespace parvalo
