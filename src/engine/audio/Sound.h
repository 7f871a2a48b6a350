#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelp {

class DataReader;
struct Score;

/// A cheap handle to a clip or tune under data/sounds. It needs no sound device: it is only synthesised once the
/// Speaker is open. The empty sound has no length, and playing it does nothing.
class Sound {
public:
    Sound() = default;
    /// `path` is as in "ui/coin". Throws if there is no such sound; an empty path gives the empty sound.
    explicit Sound(std::string_view path);

    /// The paths of all sounds, sorted.
    static std::vector<std::string> List();

    /// In data a sound is its path.
    void Read(const DataReader& data);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sound&) const = default;

    std::string Path() const;
    /// In seconds.
    float Length() const;
    /// Not for the empty sound.
    const Score& GetScore() const;

private:
    struct Source;
    struct Library;

    std::shared_ptr<const Source> source;
};

} // namespace kelp
