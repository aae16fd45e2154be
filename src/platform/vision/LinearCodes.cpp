#include "platform/vision/LinearCodes.h"

#include "platform/base/Cancellation.h"
#include "platform/vision/OpenCv.h"

#include <opencv2/imgproc.hpp>
#include <zbar.h>

#include <algorithm>
#include <optional>
#include <set>

namespace parvalo::Vision {
namespace {

using namespace zbar;

constexpr int narrowestGutter = 4;
/// A gutter has at most this share of the code's own contrast.
constexpr double gutterContrast = 0.33;

struct Code {
    zbar_symbol_type_t kind = ZBAR_NONE;
    QString text;
    std::vector<cv::Point> points; ///< Where each line of pixels that read it ended.
};

QList<Code> scan(const cv::Mat& shades)
{
    checkCancellation();
    const cv::Mat continuous = shades.isContinuous() ? shades : shades.clone();
    const std::unique_ptr<zbar_image_scanner_t, void (*)(zbar_image_scanner_t*)> scanner(zbar_image_scanner_create(),
                                                                                         zbar_image_scanner_destroy);
    const std::unique_ptr<zbar_image_t, void (*)(zbar_image_t*)> picture(zbar_image_create(), zbar_image_destroy);
    for (const zbar_symbol_type_t matrix : {ZBAR_QRCODE, ZBAR_SQCODE, ZBAR_PDF417})
        zbar_image_scanner_set_config(scanner.get(), matrix, ZBAR_CFG_ENABLE, 0);
    zbar_image_set_format(picture.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(picture.get(), shades.cols, shades.rows);
    zbar_image_set_data(picture.get(), continuous.data, continuous.total(), nullptr);
    zbar_scan_image(scanner.get(), picture.get());

    QList<Code> codes;
    for (auto* symbol = zbar_image_first_symbol(picture.get()); symbol; symbol = zbar_symbol_next(symbol)) {
        Code code{zbar_symbol_get_type(symbol),
                  QString::fromUtf8(zbar_symbol_get_data(symbol), zbar_symbol_get_data_length(symbol))};
        for (unsigned index = 0; index < zbar_symbol_get_loc_size(symbol); ++index)
            code.points.emplace_back(zbar_symbol_get_loc_x(symbol, index), zbar_symbol_get_loc_y(symbol, index));
        codes.prepend(code); // The scanner lists the last one first.
    }
    return codes;
}

std::optional<Code> findAgain(const QString& text, const cv::Mat& shades)
{
    for (const Code& code : scan(shades)) {
        if (code.text == text)
            return code;
    }
    return {};
}

/// The middle blank row of each stretch that lies between the points.
std::vector<int> gutters(const std::vector<cv::Point>& points, const cv::Mat& shades)
{
    const cv::Rect area = cv::boundingRect(points) & cv::Rect({}, shades.size());
    if (area.empty())
        return {};
    const cv::Mat columns = shades.colRange(area.x, area.br().x);
    const double limit = gutterContrast * OpenCv::contrast(shades(area));
    std::set<int> rowsRead;
    for (const cv::Point& point : points)
        rowsRead.insert(point.y);

    std::vector<int> found, blank;
    for (int y = area.y; y < area.br().y; ++y) {
        if (rowsRead.contains(y)) {
            if (blank.size() >= narrowestGutter)
                found.push_back(blank[blank.size() / 2]);
            blank.clear();
        } else if (OpenCv::contrast(columns.row(y)) < limit) {
            blank.push_back(y);
        }
    }
    return found;
}

Code transposed(Code code)
{
    for (cv::Point& point : code.points)
        std::swap(point.x, point.y);
    return code;
}

/// The scanner reports equal codes as one. There are more when it is still read on both sides of a blank gutter.
int copiesOf(const Code& code, const cv::Mat& shades)
{
    const std::pair<Code, cv::Mat> directions[] = {{code, shades}, {transposed(code), shades.t()}};
    for (const auto& [turnedCode, picture] : directions) {
        for (const int gutter : gutters(turnedCode.points, picture)) {
            const cv::Mat above = picture.rowRange(0, gutter);
            const cv::Mat below = picture.rowRange(gutter, picture.rows);
            const auto first = findAgain(code.text, above);
            if (const auto second = first ? findAgain(code.text, below) : std::nullopt)
                return copiesOf(*first, above) + copiesOf(*second, below);
        }
    }
    return 1;
}

/// Whether the code is another one of its kind in the shades misread: a part of its text, read by a single line of
/// pixels or by far fewer lines than it, that ends on or beside it. A line that crosses a turned code near a corner
/// misses some of its bars, and those left can look like a whole shorter code of a kind without a check digit, such as
/// Interleaved 2 of 5. A real code of the same kind lies apart, or is read by many lines; a turned one is read again
/// in its own patch.
bool partOf(const Code& code, const Code& whole, const cv::Mat& shades)
{
    constexpr std::size_t fewerLines = 8;
    if (code.kind != whole.kind || code.text.size() >= whole.text.size() || !whole.text.contains(code.text)
        || code.points.empty() || (code.points.size() > 1 && fewerLines * code.points.size() > whole.points.size()))
        return false;
    // The lines end where the reader is sure of a code, up to about a code's length beyond its bars, and the ends of
    // so few lines say little of how long it is.
    constexpr double nearShare = 0.25;
    const cv::Rect read = cv::boundingRect(whole.points);
    const int reach = std::max({read.width, read.height, int(nearShare * std::max(shades.cols, shades.rows))});
    const cv::Rect around(read.x - reach, read.y - reach, read.width + 2 * reach, read.height + 2 * reach);
    return std::ranges::all_of(code.points, [&](const cv::Point& point) { return around.contains(point); });
}

} // namespace

QStringList linearCodes(const cv::Mat& shades)
{
    const QList<Code> codes = scan(shades);
    QStringList texts;
    for (const Code& code : codes) {
        if (std::ranges::none_of(codes, [&](const Code& whole) { return partOf(code, whole, shades); }))
            texts += QStringList(copiesOf(code, shades), code.text);
    }
    return texts;
}

} // namespace parvalo::Vision
