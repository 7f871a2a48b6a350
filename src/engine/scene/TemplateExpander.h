#pragma once

#include <map>
#include <set>

#include "engine/base/DataReader.h"

namespace kelp {

/// Resolves "use" and "with" in scene and template files, leaving plain nested objects.
///
/// An object that uses a template starts as that template's root. Its own keys are laid over it: JSON objects merge
/// key by key, null removes a key, "children" are added after the template's, and anything else replaces.
/// "with" does the same to objects further down, each named by a path.
class TemplateExpander {
public:
    static std::string FileOf(const std::string& templateName) { return "templates/" + templateName + ".json"; }

    /// The root object of a template; its name defaults to the file's.
    const Json& Expanded(const std::string& templateName);
    /// Expands a list of objects.
    Json ExpandAll(const DataReader& nodes);

private:
    Json Expand(const DataReader& node);
    void Overlay(Json& object, const DataReader& changes);

    std::map<std::string, Json> expanded;
    std::set<std::string> inProgress;
};

} // namespace kelp
