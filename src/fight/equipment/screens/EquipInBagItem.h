#pragma once

#include "engine/scene/Component.h"
#include "fight/equipment/Equip.h"

namespace kelp {

class Button;
class Image;
class Text;

/// What a cell is used for.
KELP_ENUM(EquipInBagStatus, InEquipUI, InMergeUI, InMergeSelectedUI, OnlyShow, OnlyShowWithMask);

/// The cell of a piece on the equipment, merge and result screens.
class EquipInBagItem : public Component {
public:
    KELP_FIELDS(equipBGImg, equipIcon, textLevel, equipPanel, mergePanel, mergeSelectedPanel, maskPanel, lockedObj,
                selectedObj, btnEquip, btnMerge, btnMergeCancel)

    using ClickAction = std::function<void(EquipInBagItem&)>;

    void Refresh(EquipPtr equip);
    void RefreshStatus(EquipInBagStatus status);
    /// Refreshes both and switches the cell on.
    void Show(EquipPtr equip, EquipInBagStatus status);
    /// Marks the cell as picked, or locks it when it cannot join the first pick.
    void RefreshInMergeBag(const std::vector<Ref<EquipInBagItem>>& selectedItems);
    /// Whether its piece is of the same kind and quality.
    bool Matches(const EquipInBagItem& other) const;

    void ClickEquip() { Invoke(onClickInEquipUIAction, *this); }
    void ClickMerge() { Invoke(onClickMergeAction, *this); }
    void ClickMergeCancel() { Invoke(onClickCancelMergeAction, *this); }

    ClickAction onClickInEquipUIAction;
    ClickAction onClickMergeAction;
    ClickAction onClickCancelMergeAction;
    EquipPtr MyEquip;

private:
    void OnEnable() override;

    Ref<Image> equipBGImg, equipIcon;
    Ref<Text> textLevel;
    Ref<SceneObject> equipPanel, mergePanel, mergeSelectedPanel, maskPanel;
    Ref<SceneObject> lockedObj, selectedObj;
    Ref<Button> btnEquip, btnMerge, btnMergeCancel;
};

/// The cells that a screen has taken from the shared pool to show the bag.
class EquipBagCells {
public:
    static constexpr const char* equipInBagName = "EquipInBagItem"; // the pool

    /// One cell under `content` for each piece, in the bag's order. Cells already there are used again, so that
    /// a change to a large bag costs little and leaves the list where it was scrolled to.
    void Fill(Transform& content, EquipInBagStatus status);
    void Free(EquipInBagItem& cell);
    void FreeAll() { Shrink(0); }

    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }
    bool IsEmpty() const { return cells.empty(); }

private:
    void Shrink(std::size_t count);

    std::vector<Ref<EquipInBagItem>> cells;
};

} // namespace kelp
