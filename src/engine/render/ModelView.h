#pragma once

#include "engine/render/Model.h"
#include "engine/render/Roster.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tintable.h"

namespace kelp {

/// Shows a model, lit and shadowed. All views of one model are drawn together, whatever their colours.
class ModelView : public Component, public Tintable {
public:
    KELP_FIELDS(model, color, castShadow)

    Color GetColor() const override { return color; }
    void SetColor(Color tint) override { color = tint; }

    Model model;
    Color color;            // multiplies the model's own; an alpha below 1 makes it see-through
    bool castShadow = true; // turn it off for ground and other flat things

private:
    void OnEnable() override;
    void OnDisable() override { seat.Leave(); }

    Roster<ModelView>::Seat seat;
};

} // namespace kelp
