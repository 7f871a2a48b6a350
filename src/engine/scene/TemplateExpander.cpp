/*
 * Turns a template or a list of scene nodes into plain JSON with every "use" and "with" worked
 * out. Expand starts from a copy of the used template and passes it to Overlay, which lays the
 * node's own keys, its "with" changes and its added children over it, in that order. Expanded and
 * Expand call each other for templates built on templates, sharing a cache of finished results and
 * a set of names still being worked on, which catches cycles.
 */
#include "engine/scene/TemplateExpander.h"

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"

namespace kelp {
namespace {

// Recursion happens only where both sides are objects: {"a": {"x": 1, "y": 2}} changed by {"a":
// {"x": null, "z": 3}} leaves {"a": {"y": 2, "z": 3}}. Arrays are not merged item by item; the new
// one takes the old one's place.
void MergeKey(Json& object, const std::string& key, const Json& change) {
    Json* present = object.Find(key);
    if (change.IsNull()) {
        object.Erase(key);
    } else if (present && present->IsObject() && change.IsObject()) {
        for (const Json::Member& member : change.Members()) MergeKey(*present, member.key, member.value);
    } else {
        object.Set(key, change);
    }
}

/// The descendant of that name that is the fewest levels down.
Json& Nearest(Json& object, std::string_view name, const DataReader& where) {
    // Searches one level at a time, so a name repeated deeper down does not matter, but two
    // matches on the same level are an error. The starting object itself is not considered.
    for (std::vector<Json*> level{&object}; !level.empty();) {
        std::vector<Json*> below;
        for (Json* node : level)
            if (Json* children = node->Find("children"))
                for (Json& child : children->Items()) below.push_back(&child);
        const auto isNamed = [name](const Json* node) { return (*node)["name"].AsString() == name; };
        const auto count = std::ranges::count_if(below, isNamed);
        if (count > 1) where.Fail(Format("{0} objects are named \"{1}\"; give more of the path", count, name));
        if (count == 1) return **std::ranges::find_if(below, isNamed);
        level = std::move(below);
    }
    where.Fail(Format("no object named \"{0}\"", name));
}

} // namespace

const Json& TemplateExpander::Expanded(const std::string& templateName) {
    if (const auto known = expanded.find(templateName); known != expanded.end()) return known->second;
    const DataSource source{FileOf(templateName)};
    Json document = Resources::ReadJson(source.name);
    // Set before expanding, the default counts as the root's own key, so it wins over the name of
    // a template that this root uses.
    if (document.IsObject() && !document.Find("name"))
        document.Set("name", std::string(Split(templateName, '/').back()));
    // A name still in the set here means that expanding it has led back to it.
    if (!inProgress.insert(templateName).second) throw DataError(source.name + ": the template uses itself");
    try {
        expanded.emplace(templateName, Expand(DataReader(source, document)));
    } catch (const DataError&) {
        // Without this, a second request after a failure would report a cycle instead of the
        // actual error.
        inProgress.erase(templateName);
        throw;
    }
    inProgress.erase(templateName);
    return expanded.at(templateName);
}

Json TemplateExpander::ExpandAll(const DataReader& nodes) {
    Json objects = Json::Array();
    for (std::size_t i = 0; i < nodes.ItemCount(); ++i)
        Guarded("content", [&] { objects.Append(Expand(nodes.Item(i))); });
    return objects;
}

Json TemplateExpander::Expand(const DataReader& node) {
    Json object = Json::Object();
    if (node.Value().Find("use")) {
        const DataReader use = node.Member("use");
        if (!Resources::Exists(FileOf(use.String()))) use.Fail(Format("no template \"{0}\"", use.String()));
        // This copies the cached template, so the overlay below cannot change it for its other
        // users.
        object = Expanded(use.String());
    }
    Overlay(object, node);
    return object;
}

void TemplateExpander::Overlay(Json& object, const DataReader& changes) {
    for (const Json::Member& member : changes.Members())
        if (member.key != "use" && member.key != "with" && member.key != "children")
            MergeKey(object, member.key, member.value);
    if (changes.Value().Find("with")) {
        const DataReader with = changes.Member("with");
        for (const Json::Member& member : with.Members()) {
            const DataReader inner = with.Member(member.key);
            if (inner.Value().Find("use")) inner.Fail("\"use\" cannot change what an object already is");
            Json* target = &object;
            // Each step searches below the object found by the step before: "Panel/Title" finds
            // the nearest Panel, then the nearest Title under it.
            for (const std::string_view step : Split(member.key, '/')) target = &Nearest(*target, step, inner);
            Overlay(*target, inner);
        }
    }
    // Children come last, so that the paths in "with" are looked up before this node's own
    // additions are in the tree.
    if (changes.Value().Find("children")) {
        Json added = ExpandAll(changes.Member("children"));
        Json& children = object.Find("children") ? *object.Find("children") : object.Set("children", Json::Array());
        for (Json& child : added.Items()) children.Append(std::move(child));
    }
}

} // namespace kelp
