#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace kelp {

class DataReader;
struct Mesh;

/// A cheap handle to a model under data/models, built once from its primitives. It needs no graphics context.
class Model {
public:
    Model() = default;
    /// `path` is as in "decor/Rock". Throws if the file is missing or wrong; an empty path gives the empty model.
    explicit Model(std::string_view path);

    /// The paths of all models, sorted.
    static std::vector<std::string> List();

    /// In data a model is its path.
    void Read(const DataReader& data);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Model&) const = default;

    /// What was built from the file. It lives as long as the run, and its address stands for the model.
    struct Source {
        std::string path;
        std::shared_ptr<const Mesh> mesh;
        size_t opaqueIndices = 0; // the see-through triangles follow these
        Vec3 min{0}, max{0};
    };
    /// Not for the empty model.
    const Source& Facts() const { return *source; }

private:
    std::shared_ptr<const Source> source;
};

} // namespace kelp
