#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Format.h"
#include "engine/base/RunState.h"

namespace kelp {

/// An entry of the table of data assets, made by KELP_TABLE or KELP_SETTINGS. The code that reads an asset is
/// compiled there, and not in every file that uses it. The content check loads each entry.
struct AssetType {
    const std::type_info* type;
    const char* folder;
    void (*read)(const DataReader& document);
    void (*touch)();

    static bool Add(const AssetType& asset);
    /// Reads FOLDER/CLASS.json. A missing file is logged and leaves the defaults; bad content is a fault.
    static void Load(const std::type_info& type);
};

/// What tables and settings share: one T in a run, read on first use from the file named like its class.
template <class T>
class ScriptableAsset {
public:
    static T& Instance() {
        T& asset = PerRun<T>();
        if (ScriptableAsset& base = asset; !base.isLoaded) [[unlikely]] {
            base.isLoaded = true;
            AssetType::Load(typeid(T));
            base.HandleOnEnable();
        }
        return asset;
    }

    static const std::string& FileName() { return TypeName<T>(); }
    static const std::string& ResourcePath() { return FileName(); }

    ScriptableAsset() = default;
    ScriptableAsset(const ScriptableAsset&) = delete;
    ScriptableAsset& operator=(const ScriptableAsset&) = delete;
    virtual ~ScriptableAsset() = default;

protected:
    /// Runs once, after loading.
    virtual void HandleOnEnable() {}

private:
    bool isLoaded = false;
};

} // namespace kelp
