#include "model/Recipe.h"

namespace parvalo {
namespace {

constexpr std::pair<Op, QStringView> symbols[] = {
    {Op::webp, u"globe"},
    {Op::budget, u"arrow.down.right.and.arrow.up.left"},
    {Op::read, u"text.viewfinder"},
    {Op::cutout, u"person.crop.rectangle"},
    {Op::barcode, u"barcode.viewfinder"},
    {Op::qr, u"qrcode"},
    {Op::protect, u"lock.fill"},
    {Op::palette, u"paintpalette.fill"},
    {Op::crop, u"crop"},
    {Op::rotate, u"rotate.right"},
    {Op::gif, u"film.stack"},
    {Op::merge, u"square.stack.3d.up.fill"},
    {Op::json, u"curlybraces"},
    {Op::zip, u"doc.zipper"},
    {Op::sku, u"tag.fill"},
    {Op::duplicates, u"doc.on.doc.fill"},
    {Op::scan, u"doc.viewfinder"},
    {Op::watermark, u"signature"},
    {Op::photoPDF, u"doc.richtext.fill"},
    {Op::slug, u"character.cursor.ibeam"},
    {Op::stats, u"number"},
    {Op::trim, u"text.alignleft"},
    {Op::frame, u"camera.fill"},
    {Op::mute, u"speaker.slash.fill"},
    {Op::border, u"square.dashed"},
    {Op::enhance, u"wand.and.stars"},
    {Op::blur, u"drop.fill"},
    {Op::pageNumbers, u"number.square"},
    {Op::pdfInfo, u"info.circle"},
    {Op::speed, u"hare.fill"},
    {Op::volume, u"speaker.wave.3.fill"},
    {Op::silence, u"waveform.path"},
    {Op::joinVideo, u"rectangle.stack.badge.plus"},
    {Op::cropVideo, u"crop"},
    {Op::mediaInfo, u"info.circle"},
    {Op::subtitles, u"captions.bubble.fill"},
    {Op::denoise, u"waveform.badge.minus"},
    {Op::blurFaces, u"face.dashed"},
    {Op::screenshotFrame, u"macwindow"},
    {Op::redactImage, u"eye.slash.fill"},
    {Op::cleanLinks, u"link"},
    {Op::transcribe, u"waveform.and.mic"},
    {Op::flattenPDF, u"square.3.layers.3d.down.right"},
    {Op::docScan, u"doc.viewfinder"},
    {Op::srtFile, u"captions.bubble"},
    {Op::burnSubtitles, u"captions.bubble.fill"},
};

} // namespace

std::optional<QString> Recipe::displayIcon() const
{
    for (const Step& step : pipeline) {
        for (const auto& [op, symbol] : symbols) {
            if (op == step.op)
                return symbol.toString();
        }
    }
    return {};
}

} // namespace parvalo
