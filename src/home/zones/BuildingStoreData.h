#pragma once

#include "core/goods/GoodIDs.h"
#include "engine/base/Math.h"

namespace kelp {

/// How full a store of one kind of goods is, and how it stacks them: rows along x, row after row towards the viewer,
/// layer upon layer.
class BuildingStoreData {
public:
    /// Where block number `place`, from 0, lies.
    Vec3 GetStorePos(Vec3 beginPos, int place) const;
    Vec3 GetNextStorePos(Vec3 beginPos) const { return GetStorePos(beginPos, storedCount); }
    bool HasPlaceInStore() const { return storedCount < maxStoreCount; }
    int GetEmptyPlaceInStore() const { return maxStoreCount - storedCount; }

    int GetMaxRowCount() const { return customRow > 0 ? customRow : UsualSide; }
    int GetMaxColCount() const { return customCol > 0 ? customCol : UsualSide; }
    void SetCustomRow(int rows) { customRow = rows; }
    void SetCustomCol(int columns) { customCol = columns; }

    bool IsVerticalResource() const;
    // From one block to the next, in world units.
    float GetOffsetX() const { return IsVerticalResource() ? 0.32f : 0.72f; }
    float GetOffsetY() const { return IsVerticalResource() ? 0.64f : 0.3f; }
    float GetOffsetZ() const { return -0.32f; }

    int storedCount = 0;
    GoodIDs storeItemID = GoodIDs::Null;
    int maxStoreCount = 40;

private:
    static constexpr int UsualSide = 5; // blocks

    int customRow = -1;
    int customCol = -1;
};

} // namespace kelp
