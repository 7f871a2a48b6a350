#pragma once

#include "core/config/ScriptableConfigGroup.h"

namespace kelp {

/// A row that a fight cannot do without. Throws DataError when the table lacks it.
template <class Table>
const auto& RowOf(int id) {
    const auto* row = Table::Instance().GetConfigByID(id);
    if (!row) throw DataError(Format("{0} has no row {1}", Table::FileName(), id));
    return *row;
}

} // namespace kelp
