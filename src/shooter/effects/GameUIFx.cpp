#include "shooter/effects/GameUIFx.h"

#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"

namespace kelp {
namespace {

constexpr int ReadyNumbers = 50;

// A number's way: seconds, and canvas units above its start.
constexpr float PopTime = 0.2f, PopHeight = 20;
constexpr float RiseTime = 0.3f, RiseHeight = 50;
constexpr float ShrinkTime = 0.1f;

// The room that a character takes, in canvas units.
constexpr Vec2 CharacterSize{22, 32};

} // namespace

KELP_COMPONENT(BleedTextFx);
KELP_COMPONENT(GameUIFx);

void BleedTextFx::SetNumber(int number) {
    const std::string text = Format("-{0}", number);
    halfWidth = static_cast<float>(text.size()) * CharacterSize.x / 2;
    numText->SetText(text);
}

// All numbers rise at one speed, so two that start apart stay apart.
bool BleedTextFx::Covers(const BleedTextFx& other) const {
    const Vec3 apart = GetTransform().LocalPosition() - other.GetTransform().LocalPosition();
    return std::abs(apart.x) < halfWidth + other.halfWidth && std::abs(apart.y) < CharacterSize.y;
}

void BleedTextFx::PlayFx(Action down) {
    // One tween rather than a sequence of four: a crowd shows hundreds of these at once.
    constexpr float Lifetime = PopTime + RiseTime + ShrinkTime;
    const auto show = [&transform = GetTransform(), start = GetTransform().LocalPosition()](float age) {
        const float pop = Clamp01(age / PopTime), rise = Clamp01((age - PopTime) / RiseTime);
        const float shrink = Clamp01((age - PopTime - RiseTime) / ShrinkTime);
        transform.SetLocalPosition(start + AxisUp * (PopHeight * pop + (RiseHeight - PopHeight) * rise));
        transform.SetLocalScale(Vec3(Eased(Easing::OutBack, pop) * (1 - Eased(Easing::OutQuad, shrink))));
    };
    show(0);
    motion = Tween::Value(this, 0, Lifetime, Lifetime, show).Ease(Easing::Linear).OnComplete(std::move(down));
}

void GameUIFx::HandleAwake() {
    if (!bleedTextFxTpl) return;
    for (int i = 0; i < ReadyNumbers; ++i) bleedTextFx.emplace_back(MakeNumber());
}

BleedTextFx& GameUIFx::MakeNumber() {
    BleedTextFx& number = Instantiate(*bleedTextFxTpl, &GetTransform());
    number.Object().SetActive(false);
    return number;
}

BleedTextFx& GameUIFx::GetBleedTextFx() {
    const bool hasSpare = bleedTextFx.size() > 1;
    BleedTextFx& number = hasSpare ? *bleedTextFx.front() : MakeNumber();
    if (hasSpare) bleedTextFx.pop_front();
    number.Object().SetActive(true);
    return number;
}

void GameUIFx::PlayHurtTextFx(Vec3 point, int hurt) {
    if (!bleedTextFxTpl) return;
    BleedTextFx& number = GetBleedTextFx();
    number.SetNumber(hurt);
    number.GetTransform().SetPosition(point);
    // Backwards, since a number leaves the list as it ends.
    for (std::size_t i = shown.size(); i-- > 0;)
        if (number.Covers(*shown[i])) shown[i]->GiveWay();
    shown.emplace_back(number);
    number.PlayFx([this, &number] {
        std::erase(shown, Ref(number));
        number.Object().SetActive(false);
        bleedTextFx.emplace_back(number);
    });
}

} // namespace kelp
