/*
 * Measures the contrast of the kit's colours against the surfaces they are drawn on, in the dark
 * and the light appearance. Translucent inks are first laid over what is beneath them, giving the
 * colour seen on screen, and that is compared with the least ratio for text or for controls. The
 * measure itself is checked first against known ratios, as the rest relies on it.
 */
#include "support/widgets/Widgets.h"

#include "platform/base/Settings.h"
#include "ui/kit/Contrast.h"
#include "ui/kit/Painter.h"
#include "ui/kit/Theme.h"

namespace parvalo {
namespace {

struct Ground {
    const char* name;
    QColor colour;
};

// Takes the layers from the bottom up. The first goes on black, which would darken the result if
// that ink were translucent.
QColor laid(std::initializer_list<Ink> layers)
{
    QColor colour = Qt::black;
    for (const Ink& layer : layers)
        colour = Contrast::over(layer.color(), colour);
    return colour;
}

/// What the kit puts text on, in the current appearance.
QList<Ground> grounds()
{
    // Colours are worked out when this is called, so the list has to be made again after a change
    // of appearance.
    return {
        {"canvas", laid({Ink::canvas})},
        {"panel", laid({Ink::panel})},
        {"menu", laid({Look::floating(8).fill})},
        {"field", laid({Ink::panel, Look::field(false).fill})},
        {"well on a panel", laid({Ink::panel, Ink::well})},
        {"well on the canvas", laid({Ink::canvas, Ink::well})},
        {"quiet capsule", laid({Ink::canvas, {Ink::primary, 0.05}})},
    };
}

// Counts up to tintCount, so a tint added to the kit is measured without a change here.
QList<std::pair<QString, Ink>> tints()
{
    QList<std::pair<QString, Ink>> all{{u"accent"_s, Ink::accent}};
    for (size_t tint = 0; tint < tintCount; ++tint)
        all.append({u"tint %1"_s.arg(tint), Tint(tint)});
    return all;
}

// A ratio equal to the least passes. The message names the pair and the appearance, as one test
// covers them all.
void expectAtLeast(double least, const Ink& front, const QColor& back, const QString& what)
{
    const double ratio = Contrast::ratio(front.color(), back);
    EXPECT_GE(ratio, least) << qPrintable(what) << " in " << (Theme::isDark() ? "dark" : "light");
}

TEST(Contrast, MeasuresAsTheGuidelinesDo)
{
    EXPECT_NEAR(Contrast::ratio(Qt::black, Qt::white), 21, 0.01);
    EXPECT_NEAR(Contrast::ratio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    // A transparent front leaves just the background, which has a ratio of 1 with itself. Black at
    // 128 of 255 over white comes to 127, or 0x7f, hence the grey in the next check.
    EXPECT_NEAR(Contrast::ratio(QColor(0, 0, 0, 0), Qt::white), 1, 0.01);
    EXPECT_NEAR(Contrast::ratio(QColor(0, 0, 0, 128), Qt::white), Contrast::ratio(QColor(0x7f, 0x7f, 0x7f), Qt::white),
                0.05);
    const QColor deepened = Contrast::deepenedUnderWhite(QColor(0x2b, 0x90, 0xff));
    EXPECT_GE(Contrast::ratio(Qt::white, deepened), Contrast::text);
    // Deepening may change how dark the colour is, but it must still look like the same hue.
    EXPECT_NEAR(deepened.hslHueF(), QColor(0x2b, 0x90, 0xff).hslHueF(), 0.01);
}

TEST(Contrast, EveryPairOfTheKitReadsInBothAppearances)
{
    TestWindow window;
    for (const QString& appearance : {u"dark"_s, u"light"_s}) {
        Settings::appearance.set(appearance);
        // The new appearance has to take effect before a colour is read, or the round would
        // measure the previous one.
        settle();
        for (const auto& [name, back] : grounds()) {
            const QString on = u" on the "_s + QString::fromUtf8(name);
            expectAtLeast(Contrast::text, Ink::primary, back, u"text"_s + on);
            expectAtLeast(Contrast::text, Ink::secondary, back, u"secondary text"_s + on);
            expectAtLeast(Contrast::text, Ink::tertiary, back, u"a placeholder"_s + on);
            for (const auto& [tintName, tint] : tints())
                expectAtLeast(Contrast::text, tint, back, tintName + on);
        }
        for (const auto& [tintName, tint] : tints()) {
            for (const Ink under : {Ink::canvas, Ink::panel}) {
                // The wash is the tint at 16% over the surface, so text and background draw closer
                // together than on the bare surface.
                const QColor wash = laid({under, tint.opacity(0.16)});
                expectAtLeast(Contrast::text, tint, wash, tintName + u" on a wash of itself"_s);
            }
            const QColor solid = tint.solid().color();
            expectAtLeast(Contrast::text, Look::textOn(tint.solid()), solid, u"text on a solid "_s + tintName);
        }
        // A switch is a shape and not text, so it is held to the ratio for controls.
        for (const Ink behind : {Ink::canvas, Ink::panel})
            expectAtLeast(Contrast::control, Look::switchOff(), laid({behind}), u"a switch that is off"_s);
    }
}

} // namespace
} // namespace parvalo
