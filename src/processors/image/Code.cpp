/*
 * Trims the text of a file, checks it against the limit of the chosen kind of code, and enlarges
 * the resulting modules into a PNG. An empty text is refused before anything is encoded.
 */
#include "processors/image/Code.h"

#include "model/OpCases.h"
#include "platform/base/Problem.h"
#include "platform/base/Unicode.h"
#include "platform/imaging/ImageEncoder.h"
#include "platform/vision/Barcodes.h"
#include "processors/text/TextInput.h"

namespace parvalo::Engine {
namespace {

constexpr qsizetype mostQrBytes = 1800;
constexpr qsizetype mostBarcodeCharacters = 80;
constexpr int margin = 5;
constexpr QSize qrModule(10, 10);
constexpr QSize barcodeModule(3, 4);

// Accepts the characters from space to tilde, so a tab, a line break or an accented letter within
// the text fails. An empty text passes, which is why the caller tests for that itself.
bool fitsBarcode(const QString& text)
{
    const auto isPrintable = [](QChar character) { return character >= u' ' && character <= u'~'; };
    return text.size() <= mostBarcodeCharacters && std::ranges::all_of(text, isPrintable);
}

} // namespace

QByteArray code(const QString& file, const Recipe& recipe)
{
    const QString text = Unicode::trimWhiteSpace(textOfFile(file, recipe));
    const bool isQr = recipe.has(Op::qr);
    // The QR limit counts bytes, not characters: 900 letters such as "é", at two bytes each, just
    // fit.
    if (text.isEmpty() || !(isQr ? text.toUtf8().size() <= mostQrBytes : fitsBarcode(text)))
        throw Problem(u"Use up to 1800 UTF-8 bytes for QR or 80 printable ASCII characters for Code 128."_s);

    const QImage modules = isQr ? Vision::qrCode(text) : Vision::code128(text);
    if (modules.isNull())
        throw Problem(u"Cannot encode this text."_s);
    return ImageEncoder::png(Vision::enlargedCode(modules, margin, isQr ? qrModule : barcodeModule));
}

} // namespace parvalo::Engine
