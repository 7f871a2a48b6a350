/*
 * Draws a number item as text; the cast to a reference throws std::bad_cast for another item type.
 */
#include "ui/scrolling/RecycleCell.h"

#include "engine/canvas/Text.h"

namespace kelp {

KELP_COMPONENT(RecycleCell);
KELP_COMPONENT(SampleEntry);

void SampleEntry::SetUIData(std::shared_ptr<RecycleCellData> data, int /*index*/) {
    _text->SetText(ToText(dynamic_cast<const SampleEntryData&>(*data).Index));
}

} // namespace kelp
