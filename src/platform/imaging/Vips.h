#pragma once

#include "platform/base/Cancellation.h"
#include "platform/base/Problem.h"

#include <vips/vips8>

#include <QSize>

/// What the sources of the imaging layer share about libvips.
namespace parvalo::Vips {

using vips::VImage;

/// Starts the library on first use, silent and with only the loaders that are safe on hostile files.
void start();

/// Whether the library, or a loader under it, failed for want of memory, which is no fault of the file.
bool isOutOfMemory(const vips::VError& error);

/// Runs work that calls the library. Its errors become a Problem with the message, or Cancelled.
template <typename Work>
auto attempt(QStringView failure, Work work)
{
    start();
    try {
        return work();
    } catch (const vips::VError& error) {
        vips_error_clear();
        checkCancellation();
        if (isOutOfMemory(error))
            throw std::bad_alloc();
        throw Problem(failure.toString());
    }
}

template <typename Work>
auto attempt(Work work)
{
    return attempt(u"Image rendering failed.", work);
}

/// Hands the picture to something that computes its pixels, and makes that fail when the running task is cancelled.
template <typename Sink>
auto cancellably(const VImage& image, Sink sink)
{
    const VImage own = image.copy(); // Other tasks may be using the picture itself.
    const std::stop_callback stop(currentStopToken(), [&] { vips_image_set_kill(own.get_image(), true); });
    auto result = sink(own);
    checkCancellation(); // The library may have stopped early without saying so.
    return result;
}

/// Makes the value live as long as the picture, or anything computed from it. Returns where it lies.
template <typename Value>
Value* keepWith(const VImage& image, Value value)
{
    auto* kept = new Value(std::move(value));
    g_object_set_data_full(G_OBJECT(image.get_image()), "parvalo-kept", kept,
                           [](void* data) { delete static_cast<Value*>(data); });
    return kept;
}

/// The pixels of an 8-bit sRGB picture in memory, and nothing else of it.
VImage inMemory(const VImage& image);
/// The same for a picture that `load` reads from a file. It fails when any part of the file could not be read.
VImage wholeInMemory(const std::function<VImage()>& load);
/// Smoothly to exactly that size. Takes any number of bands and any depth.
VImage resize(const VImage& image, QSize size);
/// Applies a filter that mixes neighbouring pixels, so that the colours of transparent ones don't bleed.
VImage premultiplied(const VImage& image, const std::function<VImage(const VImage&)>& filter);
VImage orient(const VImage& image, int orientation);

} // namespace parvalo::Vips
