#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// A range of screen shapes: height over width, both ends included.
struct AdapterConfig {
    KELP_FIELDS(minRatio, maxRatio)

    bool IsMatched() const;

    float minRatio = 0;
    float maxRatio = 0;
};

struct CameraAdapterConfig : AdapterConfig {
    KELP_FIELDS_FROM(AdapterConfig, orthographicSize)

    float orthographicSize = 0;
};

struct ObjectAdapterConfig : AdapterConfig {
    KELP_FIELDS_FROM(AdapterConfig, scale)

    Vec3 scale{1};
};

/// Whenever it is enabled, applies the first of its entries that matches the screen, if one does.
template <class Config>
class BaseAdapter : public Component {
public:
    KELP_FIELDS(allConfigs)

    void EasyAdapter() {
        const auto matched = std::ranges::find_if(allConfigs, &Config::IsMatched);
        if (matched != allConfigs.end()) ApplyConfig(*matched);
    }
    virtual void ApplyConfig(const Config& config) = 0;

    std::vector<Config> allConfigs;

private:
    void OnEnable() override { EasyAdapter(); }
};

/// Sets how much the camera on its object sees.
class CameraAdapter : public BaseAdapter<CameraAdapterConfig> {
public:
    void ApplyConfig(const CameraAdapterConfig& config) override;
};

/// Sets the scale of its object.
class ObjectAdapter : public BaseAdapter<ObjectAdapterConfig> {
public:
    void ApplyConfig(const ObjectAdapterConfig& config) override;
};

} // namespace kelp
