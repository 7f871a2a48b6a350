/*
 * Reuses a fixed set of cells for a list of varying length. The cells are made once, on waking;
 * rows given earlier are stored and drawn then. Each frame compares the first visible row with
 * _currentIndex, rotates the slots by the difference and redraws the cells whose row has changed.
 * A change of data takes the longer way through UpdateUI, which makes the slots forget their rows
 * first.
 */
#include "ui/scrolling/RecycleScrollRect.h"

#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(RecycleScrollRect);

constexpr int SpareCells = 2; // for the rows that are partly in view

void RecycleScrollRect::OnWake() {
    cellHeight = CellTemplate->GetRect().Size().y;
    if (cellHeight <= 0) throw DataError("the cell template has no height");
    const float rowsInView = GetRect().Size().y / cellHeight;
    _displayContentCount = NeedFixDisplayCount ? FixDisplayContentCount : CeilToInt(rowsInView);
    // A list 450 high with cells of 100 has 4.5 rows in view. Scrolled by three quarters of a row
    // it touches six of them, hence 4 + 2 cells, while _displayContentCount is 5.
    const int cellCount = NeedFixDisplayCount ? FixDisplayContentCount : FloorToInt(rowsInView) + SpareCells;
    for (int row = 0; row < cellCount; ++row) {
        RecycleCell& cell = Instantiate(*CellTemplate, ContentRect.Get());
        Place(cell, row);
        _cellCaches.push_back({cell});
    }
    if (HasUIDatas()) UpdateUI();
}

void RecycleScrollRect::SetUIData(std::vector<Item> rows) {
    _datas = std::move(rows);
    UpdateUI();
}

void RecycleScrollRect::AddUIData(Item data) {
    _datas.push_back(std::move(data));
    UpdateUI();
}

void RecycleScrollRect::RemoveUIData(const Item& data) {
    // Compares pointers, not IDs, and removes the first match at most.
    if (const auto found = std::ranges::find(_datas, data); found != _datas.end()) _datas.erase(found);
    UpdateUI();
}

bool RecycleScrollRect::TryGetCell(const RecycleCellData& data, Ref<RecycleCell>& cell) const {
    // Relies on Data, so a cell whose SetUIData override does not store the item there is not
    // found.
    const auto found = std::ranges::find_if(
        _cellCaches, [&](const Slot& slot) { return slot.cell->Data && slot.cell->Data->GetID() == data.GetID(); });
    cell = found == _cellCaches.end() ? nullptr : found->cell;
    return static_cast<bool>(cell);
}

void RecycleScrollRect::CloseAllEntry() {
    for (Slot& slot : _cellCaches) {
        slot.cell->Object().SetActive(false);
        slot.row = NoRow;
    }
}

void RecycleScrollRect::UpdateUI() {
    if (!IsInit()) return;
    try {
        // Must precede DrawRows, which skips a slot whose row number is unchanged even if another
        // item now has that number.
        CloseAllEntry();
        ContentRect->SetSize({ContentRect->Size().x, RowPitch() * static_cast<float>(_datas.size())});
        _currentIndex = FirstVisibleRow();
        DrawRows();
    } catch (const std::exception& error) {
        Log::Error("RecycleScrollRect UpdateUI ex:{0}", error.what());
    }
}

void RecycleScrollRect::OnFrame() {
    if (!IsInit()) return;
    const int moved = FirstVisibleRow() - _currentIndex;
    if (moved == 0) return;
    const int count = static_cast<int>(_cellCaches.size());
    // The double modulo also handles scrolling back. With six cells, a move of 2 sends the first
    // two slots to the end, and a move of -1 becomes 5, which brings the last slot to the front.
    // The other slots keep their rows.
    std::ranges::rotate(_cellCaches, _cellCaches.begin() + (moved % count + count) % count);
    _currentIndex += moved;
    DrawRows();
}

int RecycleScrollRect::FirstVisibleRow() const {
    const int last = std::max(0, static_cast<int>(_datas.size()) - _displayContentCount);
    // With a pitch of 105, a position of 430 gives row 4. The clamp holds the row within the list
    // when the content is pulled past an end.
    return std::clamp(static_cast<int>(ContentRect->AnchoredPosition().y / RowPitch()), 0, last);
}

void RecycleScrollRect::Place(const RecycleCell& cell, int row) const {
    UiRect& rect = cell.GetRect();
    // Puts the cell's top edge at the row's start whatever its pivot: row 2, pitch 105, height 100
    // and pivot 0.5 give -210 - 50 = -260.
    rect.SetAnchoredPosition({0, -RowPitch() * static_cast<float>(row) - cellHeight * (1 - rect.Pivot().y)});
    cell.Object().SetActive(true);
}

void RecycleScrollRect::DrawRows() {
    for (int k = 0; k < std::ssize(_cellCaches); ++k) {
        Slot& slot = _cellCaches[k];
        const int row = _currentIndex + k < std::ssize(_datas) ? _currentIndex + k : NoRow;
        slot.cell->GetTransform().SetSiblingIndex(k);
        if (std::exchange(slot.row, row) == row) continue;
        if (row == NoRow) {
            slot.cell->Object().SetActive(false);
        } else {
            Place(*slot.cell, row);
            slot.cell->SetUIData(_datas[row], row);
        }
    }
}

} // namespace kelp
