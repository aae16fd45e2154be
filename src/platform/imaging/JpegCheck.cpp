#include "platform/imaging/ImageSniffing.h"

#include <csetjmp>
#include <cstdio>

// After <cstdio>, which they need and don't include.
#include <jpeglib.h>

#include <jerror.h>

namespace parvalo::ImageSniffing {
namespace {

/// The smallest scale is the quickest, and still reads all of the data.
constexpr int largestReduction = 8;

[[noreturn]] void giveUp(j_common_ptr decoder)
{
    std::longjmp(*static_cast<std::jmp_buf*>(decoder->client_data), 1);
}

void giveUpOnLostPixels(j_common_ptr decoder, int)
{
    const int code = decoder->err->msg_code;
    // A baseline file may lack just its end marker. A progressive one that ends early may lack whole passes.
    const bool lacksPasses = code == JWRN_JPEG_EOF && reinterpret_cast<j_decompress_ptr>(decoder)->progressive_mode;
    if (lacksPasses || code == JWRN_HIT_MARKER || code == JWRN_MUST_RESYNC || code == JWRN_HUFF_BAD_CODE)
        giveUp(decoder);
}

void readAll(jpeg_decompress_struct& decoder, QByteArrayView file)
{
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&decoder, true);
    decoder.scale_denom = largestReduction;
    jpeg_start_decompress(&decoder);
    const JSAMPARRAY row = decoder.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&decoder), JPOOL_IMAGE,
                                                     decoder.output_width * decoder.output_components, 1);
    while (decoder.output_scanline < decoder.output_height)
        jpeg_read_scanlines(&decoder, row, 1);
}

} // namespace

bool isWholeJpeg(QByteArrayView file)
{
    jpeg_error_mgr errors;
    std::jmp_buf exit;
    jpeg_decompress_struct decoder{};
    decoder.err = jpeg_std_error(&errors);
    decoder.client_data = &exit;
    errors.error_exit = giveUp;
    errors.emit_message = giveUpOnLostPixels;

    if (setjmp(exit) != 0) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    readAll(decoder, file);
    jpeg_destroy_decompress(&decoder);
    return true;
}

} // namespace parvalo::ImageSniffing
