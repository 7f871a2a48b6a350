#pragma once

#include <deque>

#include "engine/scene/SceneObject.h"

namespace kelp {

/// Turns a scene or template file into objects that have not woken yet. A mistake in one object or field is reported
/// as a fault, and the rest is still built.
class ObjectBuilder {
public:
    // These read the file, and throw DataError when it is missing or no JSON.
    static ObjectBuilder ForScene(const std::string& name);
    static ObjectBuilder ForTemplate(const std::string& name);
    /// A scene built like a template, outside the running one; for the content check.
    static ObjectBuilder ForSceneCheck(const std::string& name);

    /// Returns the root objects.
    std::vector<SceneObject*> Build() {
        MakeObjects();
        BindFields();
        return roots;
    }
    /// The two halves of Build. All objects exist before any reference is followed.
    const std::vector<SceneObject*>& MakeObjects();
    void BindFields();

    /// The ReferenceFinder of a run.
    static Tracked& FindReference(const DataReader& path, bool (*accepts)(Tracked&), const std::type_info& type);

private:
    struct Unbound {
        Component* component;
        const Json* fields;
        std::string file;
        std::string place;
    };

    ObjectBuilder(std::string file, Json document, bool asTemplate);

    void MakeAll(const std::string& inFile, const Json& nodes, Transform* parent);
    void Include(const DataReader& node, Transform* parent);
    void MakeObject(const DataReader& node, Transform* parent);
    void ApplyKey(SceneObject& object, std::string_view key, const DataReader& value);
    void MakeComponent(SceneObject& object, std::string_view key, const DataReader& fields);

    std::string file;
    bool asTemplate;
    std::deque<Json> documents; // each a list of objects; the first is the file's own, the others are included
    std::vector<SceneObject*> roots;
    std::vector<Unbound> unbound;
};

} // namespace kelp
