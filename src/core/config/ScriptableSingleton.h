#pragma once

#include "core/config/ScriptableAsset.h"

/// Lets a settings class be loaded, and adds it to the content check. Write it once, in the class's .cpp file.
#define KELP_SETTINGS(Class) static const bool isSettingsAdded##Class = Class::AddSettings()

namespace kelp {

/// Base of a settings asset: T's KELP_FIELDS, read from data/settings/T.json over their defaults.
template <class T>
class ScriptableSingleton : public ScriptableAsset<T> {
public:
    static bool AddSettings() {
        return AssetType::Add({&typeid(T), "settings",
                               [](const DataReader& document) { ReadValue(document, PerRun<T>()); },
                               [] { T::Instance(); }});
    }
};

} // namespace kelp
