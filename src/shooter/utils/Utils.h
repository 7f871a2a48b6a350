#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"

namespace kelp {

class Camera;
struct RewardData;

/// Small helpers of the shooter, which other screens borrow.
struct Utils {
    // Chance
    /// True with a chance of `rate` in `totalNum`.
    static bool HasHitted(int rate, int totalNum) { return rate >= 1 && Random::Range(1, totalNum + 1) <= rate; }
    static bool HasHitted(Vec2Int rate) { return HasHitted(rate.x, rate.y); }
    /// An index drawn by weight. A total of -1 stands for the weights' sum; a draw beyond the sum gives 0.
    static int GetProbitIndex(const std::vector<int>& probitList, int totalNum);
    /// An empty list is logged, and gives T's default: null for a list of pointers.
    template <class T>
    static T ListRandom(const std::vector<T>& list) {
        if (!list.empty()) return list[Random::Range(0, static_cast<int>(list.size()))];
        Log::Error("List is empty");
        return T{};
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Random::Range(0, n)], list[n - 1]);
    }

    // Lists
    /// Leaves one entry of goods for each id, where that id first stood.
    static void CombineAwards(std::vector<RewardData>& awards);
    /// For Refs or pointers to components, all of them alive. Equally near ones keep their order.
    template <class T>
    static void SortByDistance(std::vector<T>& lst, Vec2 point, bool ascending) {
        std::vector<std::pair<float, T>> keyed;
        keyed.reserve(lst.size());
        for (const T& item : lst) {
            const Vec2 way = Vec2(item->GetTransform().Position()) - point;
            keyed.emplace_back(ascending ? glm::dot(way, way) : -glm::dot(way, way), item);
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < lst.size(); ++i) lst[i] = keyed[i].second;
    }

    // The screen
    /// Whether its height over its width lies in this range, ends included.
    static bool IsRatioRange(float minRetio, float maxRetio);
    static bool IsPointInScreen(const Camera& camera, Vec3 point);

    // Objects
    /// Every particle system on or below the target.
    static void PlayParticle(Transform& target);
    /// Hidden children, such as a row's template, stay.
    static void DestroyActiveChildren(Transform& parent);
    static void DestroyChildrenExclude(Transform& parent, const SceneObject& exclude);

    // Placing. What a name does not mention is kept.
    static void ResetLocalPosition(Transform& tar) { tar.SetLocalPosition(Vec3(0)); }
    static void ResetLocalPositionZ(Transform& tar) { SetLocalZ(tar, 0); }
    static void ResetLocalRotation(Transform& tar) { tar.SetLocalRotation(NoRotation); }
    static void ResetLocalScale(Transform& tar) { SetLocalScale(tar, 1); }
    static void ResetLocalScaleZ(Transform& tar) { tar.SetLocalScale({Vec2(tar.LocalScale()), 1}); }
    static void SetLocalZ(Transform& tar, float z) { tar.SetLocalPosition({Vec2(tar.LocalPosition()), z}); }
    static void SetPositionXZ(Transform& tar, float x, float z) { tar.SetPosition({x, tar.Position().y, z}); }
    static void SetLocalPositionXZ(Transform& tar, float x, float z) {
        tar.SetLocalPosition({x, tar.LocalPosition().y, z});
    }
    static void SetLocalRotation(Transform& tar, Vec3 degrees) { tar.SetLocalEuler(degrees); }
    static void SetLocalRotationZ(Transform& tar, float angle) { tar.SetLocalEuler({Vec2(tar.LocalEuler()), angle}); }
    static void SetLocalScale(Transform& tar, float scale) { tar.SetLocalScale(Vec3(scale)); }
    static void SetLocalScale(Transform& tar, float scalex, float scaley) {
        tar.SetLocalScale({scalex, scaley, tar.LocalScale().z});
    }
    static void SetLocalScaleX(Transform& tar, float x) { SetLocalScale(tar, x, tar.LocalScale().y); }
    static void SetLocalScaleY(Transform& tar, float y) { SetLocalScale(tar, tar.LocalScale().x, y); }
    static void SetSizeDeltaX(UiRect& tar, float x);
    static void SetSizeDeltaY(UiRect& tar, float y);
    static Vec2 ToVector2XY(Vec3 v) { return {v.x, v.y}; }
    static Vec2 ToVector2XZ(Vec3 v) { return {v.x, v.z}; }
    static Vec2 ToVector2YZ(Vec3 v) { return {v.y, v.z}; }
};

} // namespace kelp
