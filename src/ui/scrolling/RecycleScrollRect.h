#pragma once

#include "ui/scrolling/RecycleCell.h"

namespace kelp {

/// Shows a long vertical list with a handful of cells: those that scroll out of view are redrawn as the rows that
/// scroll in. The content and the cell template are anchored at the top.
class RecycleScrollRect : public Component {
public:
    KELP_FIELDS(CellTemplate, ContentRect, CellSpacing, NeedFixDisplayCount, FixDisplayContentCount)

    using Item = std::shared_ptr<RecycleCellData>;

    /// Whether the cells exist.
    bool IsInit() const { return !_cellCaches.empty(); }

    void SetUIData(std::vector<Item> rows);
    void AddUIData(Item data);
    void RemoveUIData(const Item& data);
    void CleanUIDatas() { SetUIData({}); }
    bool HasUIDatas() const { return !_datas.empty(); }
    /// Finds the first cell that holds an item with the same ID.
    bool TryGetCell(const RecycleCellData& data, Ref<RecycleCell>& cell) const;
    void CloseAllEntry();
    /// Redraws every cell.
    void UpdateUI();

    Ref<RecycleCell> CellTemplate;
    Ref<UiRect> ContentRect;
    float CellSpacing = 5;
    bool NeedFixDisplayCount = false; // then there are FixDisplayContentCount cells, whatever the list's height
    int FixDisplayContentCount = 0;

private:
    static constexpr int NoRow = -1;
    struct Slot {
        Ref<RecycleCell> cell;
        int row = NoRow; // what it has been drawn as
    };

    void OnWake() override;
    void OnFrame() override;

    float RowPitch() const { return cellHeight + CellSpacing; }
    int FirstVisibleRow() const;
    void Place(const RecycleCell& cell, int row) const;
    /// Draws the cells that do not show their rows yet.
    void DrawRows();

    std::vector<Item> _datas;
    std::vector<Slot> _cellCaches; // the k-th stands for row _currentIndex + k
    float cellHeight = 0;
    int _displayContentCount = 0;
    int _currentIndex = 0;
};

} // namespace kelp
