/*
 * Keeps the table of data assets that KELP_TABLE and KELP_SETTINGS fill, and loads an asset by
 * matching its exact type and handing the parsed JSON to its entry's read function. The content
 * check walks the same table and touches each entry, which loads the asset through Instance()
 * unless that has happened already.
 */
#include "core/config/ScriptableAsset.h"

#include "engine/base/Log.h"
#include "engine/base/Resources.h"

namespace kelp {
namespace {

// Entries are added by static initialisers in several .cpp files, whose order is not fixed. A
// static inside the function is built on first use, so it exists whichever runs first.
std::vector<AssetType>& AssetTypes() {
    static std::vector<AssetType> types;
    return types;
}

std::string PathOf(const AssetType& asset) {
    return Format("{0}/{1}.json", asset.folder, TypeName(*asset.type));
}

} // namespace

bool AssetType::Add(const AssetType& asset) {
    AssetTypes().push_back(asset);
    return true;
}

void AssetType::Load(const std::type_info& type) {
    const auto asset =
        std::ranges::find_if(AssetTypes(), [&type](const AssetType& other) { return *other.type == type; });
    if (asset == AssetTypes().end()) return ReportFault(TypeName(type) + " needs KELP_TABLE or KELP_SETTINGS");
    const DataSource source{PathOf(*asset)};
    if (!Resources::Exists(source.name))
        return Log::Warning("No instance of {0} found, using default values", TypeName(type));
    Guarded("content", [&] {
        const Json document = Resources::ReadJson(source.name);
        asset->read(DataReader(source, document));
    });
}

KELP_CONTENT_CHECK(TablesAndSettings) {
    for (const AssetType& asset : AssetTypes()) {
        if (!Resources::Exists(PathOf(asset))) ReportFault(PathOf(asset) + ": no such file");
        asset.touch();
    }
}

} // namespace kelp
