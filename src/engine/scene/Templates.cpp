/*
 * Builds template objects on first request and keeps them for the run, so later requests by the
 * same name get the same object. Get does the work: the JSON form becomes objects through
 * ObjectBuilder, and the remaining functions check, list or preload by way of it or its table.
 */
#include "engine/scene/Templates.h"

#include "engine/base/Resources.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/TemplateExpander.h"

namespace kelp {
namespace {

struct LoadedTemplates {
    std::unordered_map<std::string, Ref<SceneObject>> byName;
};

} // namespace

bool Templates::Exists(const std::string& name) {
    return PerRun<LoadedTemplates>().byName.contains(name) || Resources::Exists(TemplateExpander::FileOf(name));
}

SceneObject& Templates::Get(const std::string& name) {
    auto& loaded = PerRun<LoadedTemplates>().byName;
    if (const auto known = loaded.find(name); known != loaded.end()) return *known->second;
    ObjectBuilder builder = ObjectBuilder::ForTemplate(name);
    // Building has two stages: first the objects, then their fields. Registering the root in
    // between lets a field that names this same template find it in the table instead of starting
    // another build.
    const std::vector<SceneObject*>& roots = builder.MakeObjects();
    if (roots.size() != 1) throw DataError(TemplateExpander::FileOf(name) + ": a template is one object");
    loaded.emplace(name, roots.front()); // before its fields, which may lead back to it
    builder.BindFields();
    return *roots.front();
}

std::vector<SceneObject*> Templates::InFolder(std::string folder) {
    if (folder.ends_with('/')) folder.pop_back();
    std::vector<SceneObject*> templates;
    for (const std::string& name : Resources::List("templates/" + folder, ".json"))
        templates.push_back(&Get(folder + "/" + name));
    return templates;
}

// The order is that of an unordered map, so callers cannot rely on it.
std::vector<SceneObject*> Templates::Loaded() {
    std::vector<SceneObject*> templates;
    for (const auto& [name, root] : PerRun<LoadedTemplates>().byName) templates.push_back(&*root);
    return templates;
}

KELP_CONTENT_CHECK(Templates) {
    for (const std::string& name : Resources::List("templates", ".json"))
        Guarded("content", [&] { Templates::Get(name); });
}

} // namespace kelp
