#pragma once

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"

namespace kelp {

class DebugGui;
class SceneObject;

/// The loaded objects of one type.
struct ProfilerItem {
    std::string Name;
    int Count = 0;
    std::int64_t Size = 0; // bytes
};

/// The terminal's facts about the device and the memory, and its sample of what the engine has loaded.
class SystemInfoPane {
public:
    void Draw(DebugGui& gui);
    bool ShowsSample() const { return _isProfilerDetail; }

    /// Takes the sample: the objects and components of the scene and the templates at the size of their own blocks
    /// of memory, the textures and meshes that the graphics driver holds, and the synthesised sounds.
    void InitProfiler();
    /// Largest first.
    const std::vector<ProfilerItem>& Records() const { return _records; }

private:
    void DrawDevice(DebugGui& gui);
    void DrawSample(DebugGui& gui) const;
    void Count(const SceneObject& object);
    void Count(const std::string& type, std::size_t bytes);

    bool _isProfilerDetail = false;
    std::vector<ProfilerItem> _records;
    std::optional<DateTime> _sampleTime; // local
    int _sampleCount = 0;
    std::int64_t _sampleSize = 0; // bytes
};

} // namespace kelp
