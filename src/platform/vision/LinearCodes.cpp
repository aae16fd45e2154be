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
        Code code{QString::fromUtf8(zbar_symbol_get_data(symbol), zbar_symbol_get_data_length(symbol))};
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

} // namespace

QStringList linearCodes(const cv::Mat& shades)
{
    QStringList texts;
    for (const Code& code : scan(shades))
        texts += QStringList(copiesOf(code, shades), code.text);
    return texts;
}

} // namespace parvalo::Vision
