#include "core/config/ScriptableConfigGroup.h"

#include "engine/base/Log.h"

namespace kelp {
namespace {

void ReportBadRow(const DataReader& row, const std::string& problem) {
    Log::Error(problem);
    ReportFault(row.Where() + ": " + problem);
}

} // namespace

int RowIndex::Find(int id) const {
    const auto found = places.find(id);
    return found == places.end() ? NoRow : found->second;
}

void RowIndex::Add(int id, std::size_t place, const DataReader& row, const std::type_info& rowType) {
    if (!places.emplace(id, static_cast<int>(place)).second)
        ReportBadRow(row, Format("{0} config with same ID: {1}", TypeName(rowType), id));
    maxID = std::max(maxID, id);
}

void RowIndex::ReportEmptySlot(std::size_t slot, const DataReader& row, const std::type_info& tableType) {
    ReportBadRow(row, Format("ScriptableConfigGroup [{0}]'s {1} item is null.", TypeName(tableType), slot));
}

} // namespace kelp
