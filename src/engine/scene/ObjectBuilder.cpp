/*
 * Builds scene objects from the JSON of scenes and templates, in two passes. MakeObjects creates
 * the tree of objects with their components and notes where each component's fields are;
 * BindFields then reads those fields. It must come second, because a field may refer to an object
 * that appears later in the file. References are resolved by FindReference, which starts from the
 * object that holds the component and takes the roots from a scope that BindFields sets. Work is
 * guarded in small pieces, so a fault in one node, key or component leaves the rest to be built.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/scene/TemplateExpander.h"
#include "engine/scene/Templates.h"

namespace kelp {
namespace {

constexpr int LayerCount = 32;
constexpr std::size_t MaxIncludes = 200;

/// The roots of the file whose references are being followed.
struct BindingScope {
    // Set by BindFields for as long as it runs; paths that go above the roots search here.
    std::vector<SceneObject*> roots;
};

std::string SceneFile(const std::string& name) {
    return "scenes/" + name + ".json";
}

Json ReadSceneObjects(const std::string& name) {
    const DataSource source{SceneFile(name)};
    const Json document = Resources::ReadJson(source.name);
    const DataReader reader(source, document);
    // Any other key is refused, so that a misspelt one is reported instead of ignored.
    for (const Json::Member& member : reader.Members())
        if (member.key != "objects") reader.Member(member.key).Fail("unknown key; a scene has only \"objects\"");
    return PerRun<TemplateExpander>().ExpandAll(reader.Member("objects"));
}

/// The object of that name that is the fewest levels down, starting with `level` itself.
Transform& Nearest(std::vector<Transform*> level, std::string_view name, const DataReader& path) {
    // Searches level by level. From A and B, with A/Icon and B/Box/Icon below them, "Icon" is not
    // on the first level, is found once on the second, and the deeper one is never looked at.
    while (!level.empty()) {
        const auto isNamed = [name](const Transform* candidate) { return candidate->Object().Name() == name; };
        const auto count = std::ranges::count_if(level, isNamed);
        // Two matches on the same level are an error rather than a choice by order; matches
        // further down do not count.
        if (count > 1) path.Fail(Format("{0} objects are named \"{1}\"; give more of the path", count, name));
        if (count == 1) return **std::ranges::find_if(level, isNamed);
        std::vector<Transform*> below;
        for (const Transform* object : level)
            below.insert(below.end(), object->Children().begin(), object->Children().end());
        // Below the last level this is empty, which ends the loop and leads to the failure.
        level = std::move(below);
    }
    path.Fail(Format("no object named \"{0}\" in the reference \"{1}\"", name, path.String()));
}

SceneObject& Follow(const DataReader& path) {
    const std::string& text = path.String();
    // All that follows the sign is the template's name, so a path cannot lead on into the
    // template.
    if (text.starts_with('@')) {
        if (!Templates::Exists(text.substr(1))) path.Fail(Format("no template \"{0}\"", text.substr(1)));
        return Templates::Get(text.substr(1));
    }
    // BindFields sets the origin to the object whose component is being read. Without one, a
    // relative path has nowhere to start.
    auto* origin = static_cast<SceneObject*>(path.Source().origin);
    if (!origin) path.Fail("only a template, written \"@name\", can be referred to here");
    std::vector<Transform*> top;
    for (SceneObject* root : PerRun<BindingScope>().roots) top.push_back(&root->GetTransform());
    Transform* at = text.starts_with('/') ? nullptr : &origin->GetTransform(); // null is above the roots
    // From Panel/Ok, "../Title" steps up to Panel and then finds the nearest Title below it. A
    // ".." from a root leads above the roots, where the next name is looked up among them.
    for (const std::string_view step : Split(text, '/')) {
        if (step == "..")
            at = at ? at->Parent() : nullptr;
        else if (!step.empty() && step != ".")
            at = &Nearest(at ? at->Children() : top, step, path);
    }
    // Reached by a path that ends above the roots, such as "..", when it starts at a root.
    if (!at) path.Fail(Format("the reference \"{0}\" leads to no object", text));
    return at->Object();
}

/// [x, y] stands for [x, y, z].
Vec3 ReadPoint(const DataReader& reader, float z) {
    // The caller chooses the missing z: a position of [2, 3] gets 0, while a scale of [2, 3] gets
    // 1 and so leaves depth unchanged.
    return reader.Value().Items().size() == 2 ? Vec3(Vec2(reader.Vector(2)), z) : Vec3(reader.Vector(3));
}

} // namespace

ObjectBuilder::ObjectBuilder(std::string file, Json document, bool asTemplate)
    : file(std::move(file)), asTemplate(asTemplate) {
    // The builder keeps its documents because the entries in `unbound` point into them until
    // BindFields has run.
    documents.push_back(std::move(document));
}

ObjectBuilder ObjectBuilder::ForScene(const std::string& name) {
    return {SceneFile(name), ReadSceneObjects(name), false};
}

ObjectBuilder ObjectBuilder::ForSceneCheck(const std::string& name) {
    return {SceneFile(name), ReadSceneObjects(name), true};
}

ObjectBuilder ObjectBuilder::ForTemplate(const std::string& name) {
    Json objects;
    // Wrapped in a list of one, so that a template goes through MakeAll just as a scene does.
    objects.Append(PerRun<TemplateExpander>().Expanded(name));
    return {TemplateExpander::FileOf(name), std::move(objects), true};
}

const std::vector<SceneObject*>& ObjectBuilder::MakeObjects() {
    MakeAll(file, documents.front(), nullptr);
    return roots;
}

void ObjectBuilder::MakeAll(const std::string& inFile, const Json& nodes, Transform* parent) {
    const DataSource source{inFile};
    const std::string prefix = parent ? parent->Object().Path() + "/" : "";
    for (const Json& node : nodes.Items()) {
        const std::string place = prefix + node["name"].AsString();
        const DataReader reader(source, node, place);
        Guarded("content", [&] { node.Find("include") ? Include(reader, parent) : MakeObject(reader, parent); });
    }
}

void ObjectBuilder::Include(const DataReader& node, Transform* parent) {
    const std::string& name = node.Member("include").String();
    if (node.Members().size() > 1) node.Fail("\"include\" stands alone");
    // A file that includes itself would recurse without end, so the documents of the whole build
    // are counted. The first is the builder's own; 200 includes pass and the next one fails.
    if (documents.size() > MaxIncludes) node.Fail("\"" + name + "\" includes itself");
    // The included objects go under the same parent, as if written in place of the node, while
    // faults in them name their own file.
    MakeAll(SceneFile(name), documents.emplace_back(ReadSceneObjects(name)), parent);
}

void ObjectBuilder::MakeObject(const DataReader& node, Transform* parent) {
    // Being a rectangle passes down from parent to child. It is settled before the keys are
    // applied, since the constructor needs it.
    const bool isRect = node.Value().Find("rect") || node.Value().Find("Canvas") || (parent && parent->AsRect());
    auto* object = new SceneObject(node.Member("name").String(), parent, isRect, asTemplate);
    // The inherited layer is set before the keys are applied, so that a "layer" key can override
    // it.
    if (parent)
        object->layer = parent->Object().layer;
    else
        roots.push_back(object);
    if (isRect && !node.Value().Find("rect")) { // without a word on it, a rectangle fills its parent
        object->GetRect().SetAnchors(Vec2(0), Vec2(1));
        object->GetRect().SetSizeDelta(Vec2(0));
    }
    for (const Json::Member& member : node.Members())
        Guarded("content", [&] { ApplyKey(*object, member.key, node.Member(member.key)); });
    // Children come after the object's own keys, because they take over its layer as it stands
    // now.
    MakeAll(node.Source().name, node.Value()["children"], &object->GetTransform());
}

void ObjectBuilder::ApplyKey(SceneObject& object, std::string_view key, const DataReader& value) {
    Transform& transform = object.GetTransform();
    // Both are dealt with in MakeObject.
    if (key == "name" || key == "children") return;
    if (key == "active") {
        object.activeSelf = value.Bool();
    } else if (key == "layer") {
        if (value.Int() < 0 || value.Int() >= LayerCount) value.Fail("layers go from 0 to 31");
        object.layer = value.Int();
    } else if (key == "tag") {
        object.tag = value.String();
    } else if (key == "position") {
        transform.SetLocalPosition(ReadPoint(value, 0));
    } else if (key == "rotation") {
        // A single number turns the object about z, as suits flat content.
        transform.SetLocalEuler(value.Value().IsNumber() ? Vec3(0, 0, value.Number()) : Vec3(value.Vector(3)));
    } else if (key == "scale") {
        transform.SetLocalScale(ReadPoint(value, 1));
    } else if (key == "rect") {
        object.GetRect().ReadPlacement(value);
    } else {
        MakeComponent(object, key, value);
    }
}

void ObjectBuilder::MakeComponent(SceneObject& object, std::string_view key, const DataReader& fields) {
    // What follows '#' is ignored here, so "Image#2" finds the class Image and one object can
    // carry several components of a class under different keys. Without a '#', the whole key is
    // the name.
    const ComponentType* type = ComponentType::Find(key.substr(0, key.find('#')));
    if (!type) fields.Fail("unknown key: neither a property of objects nor a component class");
    Component& component = object.Attach(std::unique_ptr<Component>(type->make()));
    // Only notes where the fields are; reading them now could meet references to objects not yet
    // made.
    unbound.push_back({&component, &fields.Value(), fields.Source().name, Format("{0}.{1}", object.Path(), key)});
}

void ObjectBuilder::BindFields() {
    // Following a reference to a template binds that template in the middle of this one.
    std::vector<SceneObject*> outerRoots = std::exchange(PerRun<BindingScope>().roots, roots);
    for (const Unbound& entry : unbound) {
        Guarded("content", [&entry] {
            const DataSource source{entry.file, true, &entry.component->Object()};
            // A copy, since "enabled" is erased below and the document should stay as it was read.
            Json fields = *entry.fields;
            const DataReader reader(source, fields, entry.place);
            // On a component that has not woken this only stores the flag, since UpdateActive
            // activates nothing before then.
            if (fields.Find("enabled")) entry.component->SetEnabled(reader.Member("enabled").Bool());
            fields.Erase("enabled");
            ComponentType::Of(*entry.component)->read(reader, *entry.component);
        });
    }
    // Gives an outer BindFields its own roots back, so its remaining references resolve in its own
    // file.
    PerRun<BindingScope>().roots = std::move(outerRoots);
}

Tracked& ObjectBuilder::FindReference(const DataReader& path, bool (*accepts)(Tracked&), const std::type_info& type) {
    SceneObject& object = Follow(path);
    // The object itself is tried first, then its components in order; the first one accepted is
    // the answer.
    if (accepts(object)) return object;
    for (const auto& component : object.Components())
        if (accepts(*component)) return *component;
    path.Fail(Format("{0} has no {1}", object.Path(), TypeName(type)));
}

// Files in sub-folders of scenes/ are parts, checked through the scenes that include them.
KELP_CONTENT_CHECK(Scenes) {
    // Each scene is built under its own guard, so a fault in one does not keep the others from
    // being checked.
    for (const std::string& name : Resources::List("scenes", ".json"))
        if (name.find('/') == std::string::npos)
            Guarded("content", [&] { ObjectBuilder::ForSceneCheck(name).Build(); });
}

} // namespace kelp
