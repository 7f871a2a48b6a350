#pragma once

#include <filesystem>

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"

namespace kelp {

class Camera;
class ScrollView;
class Sprite;
struct Picture;
struct RewardData;

/// Small helpers that the shooter, the screens and the home base share. They need nothing above core.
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
    /// Whether any of an upright box is inside the camera's view.
    static bool IsBoundsInScreen(const Camera& camera, Vec3 min, Vec3 max);
    /// Where a point of the world shows on a canvas that covers the screen: from its bottom left corner with
    /// `screenBase`, else from its middle.
    static Vec2 WorldToUGUIPosition(const UiRect& canvasRectTransform, const Camera& camera, Vec3 worldPosition,
                                    bool screenBase);
    // Scale an object's sprite, in proportion, for an orthographic camera: to cover its view, or to its width.
    static void SpriteAdapterRatio(const Camera& camera, Transform& target);
    static void SpriteAdapterWidth(const Camera& camera, Transform& target);
    static bool IsIphoneX();
    static std::string GetDeviceUniqueID();

    // Scroll views
    /// Makes a grid's content long enough for its cells. A negative `minSize` stands for the screen's.
    static void FitterScrollRectContent(ScrollView& target, int childCount, float offset, float minSize,
                                        bool horizontal);
    // Line an edge of the content up with that of a view of the given size.
    static void SetScrollRectContentHorizontalPoint(ScrollView& view, float scrollRectWidth, bool toLeft);
    static void SetScrollRectContentVerticalPoint(ScrollView& view, float scrollRectHeight, bool toBottom);
    /// The pages are the content's children.
    static void JumpToPage(ScrollView& target, int index);
    /// Brings a child of the content to the middle of the view, and `offset` further right or up; with `reverse`, back.
    static void JumpToChild(ScrollView& target, const UiRect& child, float offset, bool reverse);

    // Saved days and times
    static std::string MakeUKey(std::string_view n) { return "Stg.Utils." + std::string(n); }
    /// All positions share one record.
    static bool IsNewDay(std::string_view position, bool freshToToday);
    /// True once for each position.
    static bool IsFirstEnter(std::string_view position);
    /// The answer holds for the whole run.
    static bool IsFirstTimesLoginToday();
    /// Saves the time that many seconds from now.
    static void RecordTimePoint(const std::string& key, int seconds = 0);
    // The time since a recorded point.
    static bool TryGetTimeSpan(const std::string& key, TimeSpan& span);
    static bool TryGetSeconds(const std::string& key, int& seconds);
    static TimeSpan GetTimeSpanToTomorrow();
    static int ToSeconds(TimeSpan span) { return static_cast<int>(span.TotalSeconds()); }
    static std::string TimeFormatForFolderName(DateTime time);
    // Named stopwatches, whose results are logged.
    static void BeginTime(const std::string& name);
    static void EndTime(const std::string& name);

    // Texts
    static std::string GetNameRandom(bool male);
    /// Digits are appended until it is new. `clearCache` first forgets those given out.
    static std::string GetNameRandomNoRepeat(bool male, bool clearCache);
    static std::string Capitalize(std::string_view str);
    /// Throws std::invalid_argument for a piece that is no integer.
    static std::vector<int> String2IntList(std::string_view value, char sperate);
    /// With exactly one `sp` between them.
    static std::string Combine(std::string_view url1, std::string_view url2, std::string_view sp);
    // As Base64 text, with a key of 32 bytes. Both throw std::invalid_argument for a bad key or text.
    static std::string EncryptAES256(std::string_view str, std::string_view key);
    static std::string DecryptAES256(std::string_view str, std::string_view key);

    // Files and pictures
    /// In a folder of the player's data, sorted; the pattern knows * and ?. A path that leads out of it finds nothing.
    static std::vector<std::filesystem::path> GetFiles(const std::string& path, const std::string& searchPattern,
                                                       bool recursive);
    static std::vector<std::string> GetFilesName(const std::string& path, const std::string& searchPattern,
                                                 bool recursive);
    static std::vector<std::string> GetFilesName(const std::vector<std::filesystem::path>& files);
    /// A sprite's pixels, at its own size.
    static Picture CreateTexture2DReadable(const Sprite& texture);
    static Picture ReSetTextureSize(const Picture& tex, int width, int height);
    /// As a PNG file.
    static void SaveTexture(const Picture& tex, const std::string& toPath);

    // Geometry
    /// Degrees anticlockwise from the x axis, 0 to 360.
    static float GetAngle(Vec2 direction);
    static float GetAngle(Vec2 startPoint, Vec2 endPoint) { return GetAngle(endPoint - startPoint); }
    static Vec3 GetPointByPercent(Vec3 start, Vec3 end, float percent) { return start + (end - start) * percent; }
    static Vec3 GetPointDistance(Vec3 start, Vec3 end, float distance) {
        return start + Normalized(end - start) * distance;
    }
    static void ArrCoord2ListIndex(int x, int y, int maxCol, int& index) { index = y * maxCol + x; }
    static void ListIndex2ArrCoord(int index, int maxCol, int& x, int& y);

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
