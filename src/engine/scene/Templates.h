#pragma once

#include "engine/scene/SceneObject.h"

namespace kelp {

/// The shipped templates, named by their paths under data/templates/ without the ending. Each is read once.
class Templates {
public:
    static bool Exists(const std::string& name);
    /// Throws DataError when the file is missing or unreadable.
    static SceneObject& Get(const std::string& name);
    /// Every template in and below a folder, sorted by name.
    static std::vector<SceneObject*> InFolder(std::string folder);
    /// Those that have been read so far.
    static std::vector<SceneObject*> Loaded();
};

} // namespace kelp
