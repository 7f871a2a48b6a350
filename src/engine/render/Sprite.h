#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace kelp {

class DataReader;

/// The edges of a sprite that keep their size when it is stretched, in the sprite's own units.
struct SpriteSlices {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool Any() const { return left + top + right + bottom > 0; }
};

/// A cheap handle to a picture under data/sprites. It needs no graphics context: the picture is only turned into
/// pixels when it is drawn. An empty sprite measures nothing, and a DrawList draws it as plain colour.
class Sprite {
public:
    Sprite() = default;
    /// `path` is as in "ui/panel". Throws if there is no such sprite; an empty path gives the empty sprite.
    explicit Sprite(std::string_view path);

    static bool Exists(std::string_view path);
    /// The paths of the sprites in a folder and its sub-folders, sorted.
    static std::vector<std::string> List(std::string_view folder = "");

    /// In data a sprite is its path.
    void Read(const DataReader& data);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Path() const { return Facts().path; }
    /// The last segment of the path.
    std::string Name() const { return Path().substr(Path().rfind('/') + 1); }
    /// In canvas units: the document's width and height.
    Vec2 Size() const { return Facts().size; }
    Vec2 WorldSize() const { return Size() / PixelsPerUnit(); }
    float PixelsPerUnit() const { return Facts().pixelsPerUnit; }
    /// The point that lies on the object's position: 0, 0 is bottom left and 1, 1 top right.
    Vec2 Pivot() const { return Facts().pivot; }
    const SpriteSlices& Slices() const { return Facts().slices; }

    /// What the file holds. It lives as long as the run, and its address stands for the sprite.
    struct Source {
        std::string path;
        std::string svg;
        Vec2 size{0};
        Vec2 pivot{0.5f};
        float pixelsPerUnit = 100;
        SpriteSlices slices;
    };
    const Source& Facts() const { return source ? *source : none; }

private:
    static const Source none;

    std::shared_ptr<const Source> source;
};

} // namespace kelp
