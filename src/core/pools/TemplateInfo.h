#pragma once

#include "engine/base/Fields.h"

namespace kelp {

class SceneObject;

/// A template of which a pool makes some copies in advance.
struct TemplateInfo {
    KELP_FIELDS(preLoadCount, Template)

    int preLoadCount = 2;
    Ref<SceneObject> Template;
};

/// A folder of templates, of each of which a pool makes some copies in advance.
struct PathInfo {
    KELP_FIELDS(preLoadCount, path)

    int preLoadCount = 2;
    std::string path;
};

} // namespace kelp
