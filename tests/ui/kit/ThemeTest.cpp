/*
 * Checks that an open window repaints when the appearance setting changes, and that the symbols
 * named by the application's catalogues exist and draw something.
 */
#include "support/widgets/Widgets.h"

#include "model/ToolScreen.h"
#include "model/Utility.h"
#include "platform/base/Settings.h"
#include "ui/kit/Symbols.h"

#include <QIcon>

namespace parvalo {
namespace {

TEST(Theme, WindowsFollowTheSettingAsItChanges)
{
    TestWindow window;
    // The expected grey changes at every step from the second on, so a window that missed a change
    // would fail. The unknown name “sepia” gives the same grey as “dark”.
    const std::pair<QString, int> cases[] = {{u"light"_s, 241}, {u"sepia"_s, 29}, {u"system"_s, 241}, {u"dark"_s, 29}};
    for (const auto& [appearance, grey] : cases) {
        Settings::appearance.set(appearance);
        settle();
        EXPECT_EQ(window.grab().toImage().pixelColor(5, 5).red(), grey) << appearance;
    }
}

TEST(Symbols, EachDrawsSomething)
{
    for (const QString& name : Symbols::names()) {
        const QImage drawn = Symbols::icon(name).pixmap(32).toImage();
        // The copy keeps the size and format of the drawn image, so the two can differ in their
        // pixels alone.
        QImage blank = drawn;
        blank.fill(Qt::transparent);
        EXPECT_NE(drawn, blank) << name;
    }
}

TEST(Symbols, TheCataloguesNameNoOthers)
{
    QStringList used;
    for (const ToolScreen screen : ToolScreen::allCases())
        used.append(screen.icon());
    for (const Utility utility : Utility::allCases())
        used.append(utility.icon());
    for (const Op op : Op::allCases())
        used.append(Recipe({}, *op.tool().jobs.begin(), {op}).displayIcon().value_or(u"star"_s));
    for (const QString& name : used)
        EXPECT_TRUE(Symbols::has(name)) << name;
}

} // namespace
} // namespace parvalo
