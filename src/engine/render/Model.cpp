/*
 * Builds a model when its path is first asked for in a run and shares the result among all handles
 * to that path. Reading from data and the content check use the same constructor, so they fill the
 * same library.
 */
#include "engine/render/Model.h"

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/RunState.h"
#include "engine/render/models/ModelFile.h"

namespace kelp {
namespace {

struct ModelLibrary {
    // std::less<> allows a lookup by string_view without making a string.
    std::map<std::string, std::shared_ptr<const Model::Source>, std::less<>> byPath;
};

/// Moves the see-through triangles to the end and returns the number of indices before them.
size_t PutOpaqueFirst(Mesh& mesh) {
    std::vector<uint32_t> opaque, clear;
    for (auto first = mesh.indices.begin(); first != mesh.indices.end(); first += 3) {
        // One see-through corner is enough to make the whole triangle see-through.
        const bool isClear = std::any_of(first, first + 3, [&](uint32_t i) { return mesh.vertices[i].color.a < 1; });
        std::copy_n(first, 3, std::back_inserter(isClear ? clear : opaque));
    }
    mesh.indices = opaque;
    mesh.indices.insert(mesh.indices.end(), clear.begin(), clear.end());
    return opaque.size();
}

Model::Source Load(const std::string& path) {
    const auto mesh = std::make_shared<Mesh>(BuildModel(path));
    // Braces evaluate from left to right, and the mesh can be changed here only because this
    // pointer is not yet const.
    return {path, mesh, PutOpaqueFirst(*mesh), mesh->Min(), mesh->Max()};
}

} // namespace

KELP_CONTENT_CHECK(Models) {
    for (const std::string& path : Model::List()) Guarded("models", [&] { Model{path}; });
}

Model::Model(std::string_view path) {
    if (path.empty()) return;
    auto& library = PerRun<ModelLibrary>().byPath;
    auto entry = library.find(path);
    // Load runs before the entry is made, so a model that throws leaves nothing behind and is
    // tried again next time.
    if (entry == library.end()) entry = library.emplace(path, std::make_shared<Source>(Load(std::string(path)))).first;
    source = entry->second;
}

std::vector<std::string> Model::List() {
    return Resources::List("models", ".json");
}

void Model::Read(const DataReader& data) {
    const std::string path = data.Value().IsNull() ? "" : data.String();
    if (!path.empty() && !Resources::Exists(ModelFileOf(path))) data.Fail("there is no model " + path);
    *this = Model(path);
}

} // namespace kelp
