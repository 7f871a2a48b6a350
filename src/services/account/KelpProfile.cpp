#include "services/account/KelpProfile.h"

#include <cmath>

#include "core/config/VDebug.h"
#include "core/save/SavedText.h"
#include "engine/base/RunState.h"
#include "engine/base/Strings.h"
#include "services/account/LocalUserSystem.h"

namespace kelp {
namespace {

constexpr const char* FreshProfile = R"({"init":false})";

struct SavedProfile {
    SavedProfile() {
        try {
            _profileUnit = KelpProfileUnit(_localJson.Value());
        } catch (const DataError& error) {
            SavedText::SetAside(_localJson.GetKey(), _localJson.Value(), error.what());
        }
    }

    PersistenceData<std::string> _localJson{"KelpProfile_LocalJson", FreshProfile};
    KelpProfileUnit _profileUnit{FreshProfile};
};

} // namespace

KelpProfileUnit::KelpProfileUnit(const std::string& json) {
    if (json.empty()) return;
    const Json document = Json::Parse(json);
    if (!document.IsObject()) throw DataError("a profile is a JSON object");
    // A JSON string is a text whatever it reads like; the other values go by their JSON text.
    for (const auto& [key, value] : document.Members())
        Set(key, value.IsString() ? Value(value.AsString()) : JsonToObj(value.Dump()));
}

const KelpProfileUnit::Value* KelpProfileUnit::Find(const std::string& key) const {
    for (const auto& [known, value] : KeyToObj)
        if (known == key) return &value;
    return nullptr;
}

void KelpProfileUnit::Set(const std::string& key, Value value) {
    if (const Value* present = Find(key))
        *const_cast<Value*>(present) = std::move(value);
    else
        KeyToObj.emplace_back(key, std::move(value));
}

KelpProfileUnit::Value KelpProfileUnit::JsonToObj(const std::string& text) {
    if (const std::string lower = ToLower(text); lower == "true" || lower == "false") return lower == "true";
    if (const std::optional<int> whole = ParseInt(text)) return *whole;
    if (const auto real = static_cast<float>(ParseDouble(text).value_or(NAN)); std::isfinite(real)) return real;
    return text;
}

std::string KelpProfileUnit::DicToJsonString() const {
    Json object = Json::Object();
    // A float is written with its decimal point (2.0), so that it comes back as a float.
    for (const auto& [key, value] : KeyToObj)
        object.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    return object.Dump();
}

KelpProfileUnit& KelpProfile::Unit() {
    return PerRun<SavedProfile>()._profileUnit;
}

void KelpProfile::UpdateLocalJsonData(const std::string& json) {
    VDebug::Log("KelpProfile", "UpdateLocalJsonData :" + json);
    try {
        Unit() = KelpProfileUnit(json);
        PerRun<SavedProfile>()._localJson.SetValue(json);
    } catch (const DataError& error) {
        VDebug::LogError("KelpProfile", error.what());
    }
}

void KelpProfile::Set(const std::string& key, KelpProfileUnit::Value value) {
    Unit().Set(key, std::move(value));
    PersistenceData<std::string>& saved = PerRun<SavedProfile>()._localJson;
    saved.SetValue(Unit().DicToJsonString());
    GetSystem<LocalUserSystem>().UpdateProfile(saved.Value());
}

} // namespace kelp
