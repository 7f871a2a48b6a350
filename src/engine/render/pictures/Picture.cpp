/*
 * Turns SVG, PNG and JPEG data into pixels in one common form, and prepares and saves the pictures
 * made from them. Both loaders throw std::runtime_error on data they cannot read and end with red
 * first and colour multiplied by alpha, so the other methods need not know where a picture came
 * from.
 */
#include "engine/render/pictures/Picture.h"

#include <librsvg/rsvg.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace kelp {
namespace {

[[noreturn]] void ThrowSvgError(GError* error) {
    // Copied first, because g_clear_error frees the message along with the error.
    const std::string message = error ? error->message : "the picture cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

} // namespace

Picture Picture::FromSvg(std::string_view svg, int columns, int rows) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!document) ThrowSvgError(error);
    RsvgRectangle viewport{0, 0, double(columns), double(rows)};
    rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &viewport.width, &viewport.height);

    Picture picture(columns, rows);
    // Cairo draws straight into the picture's own pixels, so the vector must not be resized while
    // the surface lives.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(picture.pixels.data()->data(), CAIRO_FORMAT_ARGB32,
                                                                   columns, rows, columns * int(sizeof(Pixel)));
    cairo_t* painter = cairo_create(surface);
    // Each axis has its own scale, so proportions may change: a document of 50 by 20 drawn at 100
    // by 100 is scaled by 2 and by 5.
    cairo_scale(painter, columns / viewport.width, rows / viewport.height);
    const bool drawn = rsvg_handle_render_document(document.get(), painter, &viewport, &error);
    cairo_destroy(painter);
    cairo_surface_destroy(surface);
    // Tested only after both cairo objects are released, since throwing earlier would leak them.
    if (!drawn) ThrowSvgError(error);

    for (Pixel& pixel : picture.pixels) std::swap(pixel[0], pixel[2]); // cairo stores blue first
    return picture;
}

Picture Picture::FromFileBytes(std::string_view bytes) {
    constexpr int Opaque = 255;
    int columns = 0, rows = 0;
    // Four channels are requested whatever the file holds; without transparency in the file, alpha
    // comes out as 255.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &columns, &rows,
                              nullptr, sizeof(Pixel)),
        stbi_image_free);
    if (!decoded) throw std::runtime_error("it is no picture");
    Picture picture(columns, rows);
    const stbi_uc* source = decoded.get();
    for (Pixel& pixel : picture.pixels) {
        // Rounds down, so no channel exceeds alpha: 200 at alpha 128 gives 25600 / 255, which is
        // 100.
        const auto covered = [alpha = source[3]](int channel) { return uint8_t(channel * alpha / Opaque); };
        pixel = {covered(source[0]), covered(source[1]), covered(source[2]), source[3]};
        source += sizeof(Pixel);
    }
    return picture;
}

bool Picture::IsOpaque() const {
    return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel[3] == 255; });
}

Picture Picture::WithBorder() const {
    Picture bordered(width + 2, height + 2);
    for (int y = 0; y < bordered.height; ++y) {
        // With a height of 4, the six values of y read rows 0, 0, 1, 2, 3, 3. The picture must
        // have at least one pixel.
        const Pixel* row = &At(0, std::clamp(y - 1, 0, height - 1));
        bordered.At(0, y) = row[0];
        std::copy_n(row, width, &bordered.At(1, y));
        bordered.At(width + 1, y) = row[width - 1];
    }
    return bordered;
}

void Picture::Paste(const Picture& other, int left, int top) {
    // Cuts off what sticks out at the right or bottom: 10 columns pasted at 60 into a width of 64
    // become 4. The left and top must not be negative.
    const int columns = std::min(other.width, width - left), rows = std::min(other.height, height - top);
    for (int y = 0; y < rows; ++y) std::copy_n(&other.At(0, y), columns, &At(left, top + y));
}

void Picture::SavePng(const std::string& path) const {
    constexpr int Channels = sizeof(Pixel);
    if (!stbi_write_png(path.c_str(), width, height, Channels, pixels.data(), width * Channels)) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace kelp
