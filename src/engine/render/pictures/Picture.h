#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelp {

/// Pixels in memory, top row first, with the colour already multiplied by alpha.
struct Picture {
    using Pixel = std::array<uint8_t, 4>; // red, green, blue, alpha

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Picture() = default;
    Picture(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(size_t(columns) * size_t(rows), fill) {}

    /// Draws an SVG document stretched over the whole picture. Throws if it cannot be read.
    static Picture FromSvg(std::string_view svg, int columns, int rows);
    /// The contents of a PNG or JPEG file. Throws if they cannot be read.
    static Picture FromFileBytes(std::string_view bytes);

    Pixel& At(int x, int y) { return pixels[size_t(y * width + x)]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y * width + x)]; }

    /// Whether every pixel is fully covered.
    bool IsOpaque() const;
    /// A copy with the outermost pixels repeated once, so that filtering never reaches a neighbour in an atlas.
    Picture WithBorder() const;
    void Paste(const Picture& other, int left, int top);
    /// Throws if the file cannot be written.
    void SavePng(const std::string& path) const;
};

} // namespace kelp
