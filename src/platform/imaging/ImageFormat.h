/*
 * Names the picture formats that the sniffing and loading code tell apart.
 */
#pragma once

namespace parvalo {

enum class ImageFormat { jpeg, png, webp, heic, avif, tiff, bmp, gif, ico, icns };

} // namespace parvalo
