/*
 * Turns the alpha of a picture into a signed distance to the shape's edge. SquaredDistances
 * measures every pixel's distance to the shape and to its surroundings, using SpreadAlong first on
 * the columns and then on the rows. MakeDistanceField subtracts the two and scales the result to a
 * byte.
 */
#include "engine/render/pictures/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace kelp {
namespace {

constexpr float Far = 1e9f;

/// Lowers each squared distance of one row or column to the least that its neighbours within `reach` offer.
void SpreadAlong(float* line, int count, int stride, int reach, std::vector<float>& scratch) {
    scratch.resize(size_t(count));
    float* before = scratch.data();
    // Reads must come from a copy: in place, two steps of 1 would add up to 2 instead of 4.
    for (int i = 0; i < count; ++i) before[i] = line[i * stride];
    for (int i = 0; i < count; ++i) {
        float least = before[i];
        // Stops once the step alone costs as much as the best so far.
        for (int step = 1; step <= reach && float(step * step) < least; ++step) {
            if (i >= step) least = std::min(least, before[i - step] + float(step * step));
            if (i + step < count) least = std::min(least, before[i + step] + float(step * step));
        }
        line[i * stride] = least;
    }
}

/// The squared distance from each pixel to the shape, or with `inverse` to what surrounds it.
std::vector<float> SquaredDistances(const Picture& picture, bool inverse, int reach) {
    std::vector<float> distances, scratch;
    distances.reserve(picture.pixels.size());
    for (const Picture::Pixel& pixel : picture.pixels) {
        const int cover = inverse ? 255 - pixel[3] : pixel[3];
        // Half cover or more counts as inside. A cover of 51 is a share of 0.2, so the gap is 0.3
        // and its square 0.09.
        const float gap = std::max(0.0f, 0.5f - float(cover) / 255);
        distances.push_back(cover == 0 ? Far : gap * gap);
    }
    float* cells = distances.data();
    // Squared distances along x and y simply add, so two passes over lines suffice.
    for (int x = 0; x < picture.width; ++x) SpreadAlong(cells + x, picture.height, picture.width, reach, scratch);
    for (int y = 0; y < picture.height; ++y) SpreadAlong(cells + y * picture.width, picture.width, 1, reach, scratch);
    return distances;
}

} // namespace

void MakeDistanceField(Picture& picture, float spread) {
    const int reach = int(std::ceil(spread));
    const std::vector<float> outside = SquaredDistances(picture, false, reach);
    const std::vector<float> inside = SquaredDistances(picture, true, reach);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        const float depth = std::sqrt(inside[i]) - std::sqrt(outside[i]);
        // `spread` must be above 0. With 4, a pixel 2 deep gets 0.75, stored as 191.
        const float level = std::clamp(0.5f + depth / (2 * spread), 0.0f, 1.0f);
        picture.pixels[i].fill(uint8_t(std::lround(level * 255)));
    }
}

} // namespace kelp
