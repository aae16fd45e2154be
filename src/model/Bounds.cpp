#include "model/Op.h"

namespace parvalo {
namespace {

struct FixedRange {
    std::initializer_list<Op> ops;
    Op::Range range;
};

constexpr FixedRange fixedRanges[] = {
    {{Op::blur}, {1, 100}},
    {{Op::border}, {1, 1000}},
    {{Op::fadeIn, Op::fadeOut}, {1, 60}},
    {{Op::speed, Op::brightness, Op::contrast}, {50, 200}},
    {{Op::volume}, {10, 400}},
    {{Op::width}, {16, 8192}},
    {{Op::saturation}, {0, 300}},
    {{Op::pixelate}, {2, 200}},
    {{Op::rounded}, {1, 2000}},
    {{Op::wrap}, {20, 500}},
    {{Op::splitRows}, {1, 1'000'000}},
    {{Op::videoCap}, {1, 4000}},
    {{Op::blurFaces}, {4, 200}},
    {{Op::screenshotFrame}, {0, 400}},
    {{Op::gif}, {1, 30}},
    {{Op::frame, Op::start}, {0, 999'999}},
};

struct FixedPresets {
    std::initializer_list<Op> ops;
    std::initializer_list<qint64> numbers;
};

constexpr FixedPresets fixedPresets[] = {
    {{Op::sequence, Op::page, Op::sku}, {1, 10, 100}},
    {{Op::budget}, {100, 200, 500, 1000}},
    {{Op::gif}, {2, 4, 6, 10}},
    {{Op::frame, Op::start}, {0, 1, 3, 5, 10}},
    {{Op::duration}, {5, 10, 15, 30, 60}},
    {{Op::head, Op::tail}, {1, 5, 10, 50, 100}},
    {{Op::column, Op::dropColumn, Op::sortColumn, Op::dedupeColumn, Op::splitColumn, Op::countBy}, {1, 2, 3, 4, 5}},
    {{Op::headRows}, {10, 50, 100, 500, 1000}},
    {{Op::blur}, {2, 5, 10, 20, 40}},
    {{Op::border}, {10, 20, 40, 80}},
    {{Op::percent}, {25, 50, 75}},
    {{Op::fadeIn, Op::fadeOut}, {1, 2, 3, 5}},
    {{Op::speed}, {50, 75, 125, 150, 200}},
    {{Op::volume}, {50, 80, 120, 150, 200}},
    {{Op::width}, {480, 720, 1280, 1920}},
    {{Op::brightness, Op::contrast}, {80, 90, 110, 120, 140}},
    {{Op::saturation}, {0, 50, 130, 160}},
    {{Op::pixelate}, {6, 12, 24, 48}},
    {{Op::rounded}, {16, 32, 64, 128}},
    {{Op::avif}, {50, 60, 70, 80, 90}},
    {{Op::removePage}, {1, 2, 3}},
    {{Op::wrap}, {60, 72, 80, 100, 120}},
    {{Op::splitRows}, {100, 500, 1000, 5000, 10000}},
    {{Op::videoCap}, {8, 10, 25, 50, 100}},
    {{Op::blurFaces}, {12, 24, 48}},
    {{Op::screenshotFrame}, {32, 64, 96, 128}},
};

} // namespace

Op::Range Op::range() const
{
    for (const FixedRange& fixed : fixedRanges) {
        if (isAny(fixed.ops))
            return fixed.range;
    }
    const QStringView unit = tool().number ? tool().number->unit : u"px";
    if (unit == u"%")
        return {1, 100};
    return {1, unit == u"px" ? 8192 : 999'999};
}

QList<qint64> Op::presets() const
{
    if (!tool().number)
        return {};
    for (const FixedPresets& fixed : fixedPresets) {
        if (isAny(fixed.ops))
            return fixed.numbers;
    }
    if (tool().number->unit == u"%")
        return {60, 70, 80, 85, 90, 95};
    return {800, 1200, 1600, 2048};
}

} // namespace parvalo
