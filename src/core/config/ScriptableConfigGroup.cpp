/*
 * Prepares table rows for ScriptableConfigGroup and indexes them by ID. ExpandRows merges
 * templates into the rows before they are read into objects; RowIndex then records the place of
 * each row and reports repeated IDs and null slots.
 */
#include "core/config/ScriptableConfigGroup.h"

#include "engine/base/Log.h"

namespace kelp {
namespace {

void ReportBadRow(const DataReader& row, const std::string& problem) {
    Log::Error(problem);
    ReportFault(row.Where() + ": " + problem);
}

Json ExpandRow(const DataReader& row, const Json& templates) {
    if (!row.Value().Find("use")) return row.Value();
    const DataReader name = row.Member("use");
    const Json* base = templates.Find(name.String());
    if (!base) name.Fail("no such template: " + name.String());
    // Starts from a copy of the template, and the row's own members win: {"a": 1, "b": 2} under
    // {"use": "t", "b": 3} gives {"a": 1, "b": 3}.
    Json expanded = *base;
    for (const Json::Member& member : row.Members())
        if (member.key != "use") expanded.Set(member.key, member.value);
    return expanded;
}

} // namespace

Json ExpandRows(const DataReader& table) {
    for (const Json::Member& member : table.Members())
        if (member.key != "fields" && member.key != "templates" && member.key != "rows")
            table.Member(member.key).Fail("unknown key");
    const DataReader rows = table.Member("rows");
    Json expanded = Json::Array();
    // Gives one row for each input row, in order, so slot numbers reported later still match the
    // file.
    for (std::size_t i = 0; i < rows.ItemCount(); ++i)
        expanded.Append(ExpandRow(rows.Item(i), table.Value()["templates"]));
    return expanded;
}

int RowIndex::Find(int id) const {
    const auto found = places.find(id);
    return found == places.end() ? NoRow : found->second;
}

void RowIndex::Add(int id, std::size_t place, const DataReader& row, const std::type_info& rowType) {
    // emplace changes nothing when the ID is taken, so Find keeps giving the earlier place, though
    // the later row stays in the table's list.
    if (!places.emplace(id, static_cast<int>(place)).second)
        ReportBadRow(row, Format("{0} config with same ID: {1}", TypeName(rowType), id));
    maxID = std::max(maxID, id);
}

void RowIndex::ReportEmptySlot(std::size_t slot, const DataReader& row, const std::type_info& tableType) {
    ReportBadRow(row, Format("ScriptableConfigGroup [{0}]'s {1} item is null.", TypeName(tableType), slot));
}

} // namespace kelp
