/*
 * Drives the real program from outside, as its own process on a real desktop. Settings are saved
 * and a picture is written before the start, keys and clicks go through xdotool, and the outcome
 * is judged by the files on disk and the stored history.
 */
#include "support/Pictures.h"
#include "support/RealDesktop.h"

#include "engine/ExportRecord.h"
#include "platform/base/Settings.h"

#include <QDeadlineTimer>

namespace parvalo {
namespace {

using namespace std::chrono_literals;

TEST_F(RealDesktop, APhotoGoesThroughWebImagesAndIntoTheHistory)
{
    Settings::onboarded.save(true);
    Settings::outputMode.save("beside");
    const Scratch scratch;
    Client application(display, parvaloProgram(), {savedPng(scratch, quarteredPicture({2000, 1000}))});
    ASSERT_TRUE(comesForward(u"Parvalo"_s));

    // From outside nobody can see when the window has taken the file in, so a try that came too early is made again.
    ASSERT_TRUE(eventually([&] {
        xdotool(u"key Escape ctrl+f ctrl+a type \"Web images\""_s);
        xdotool(u"sleep 0.5 getactivewindow mousemove --window %1 150 410 click 1 sleep 1 key ctrl+Return"_s);
        const QDeadlineTimer patience(10s);
        // The folder already holds the source picture, so a second entry means a result. The wait
        // also ends after 10 seconds, which lets the outer loop try again.
        eventually([&] { return Files::list(scratch.path()).size() > 1 || patience.hasExpired(); });
        return Files::list(scratch.path()).size() > 1;
    }));
    ASSERT_TRUE(eventually([] { return !ExportRecord::stored().isEmpty(); }));

    const ExportRecord record = ExportRecord::stored().first();
    EXPECT_EQ(record.title, "Web images");
    // The 2000 by 1000 source comes out with its long side at 1600 and its 2:1 shape kept.
    EXPECT_EQ(QImage(record.folder + "/picture.jpg").size(), QSize(1600, 800));

    xdotool(u"key Escape sleep 0.5 key ctrl+q"_s);
    ASSERT_TRUE(eventually([&] { return application.state() == QProcess::NotRunning; }));
    EXPECT_EQ(application.exitCode(), 0);
}

} // namespace
} // namespace parvalo
