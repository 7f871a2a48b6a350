/*
 * Looks constants up by row id. The default stands in only for a missing row; a stored 0 or empty
 * text is returned as it is.
 */
#include "shooter/values/ConstData.h"

namespace kelp {

KELP_TABLE(ConstDataConfig);

float ConstDataConfig::GetNumber(int id, float defaultv) const {
    const ConstData* row = GetConfigByID(id);
    return row ? row->numberValue : defaultv;
}

std::string ConstDataConfig::GetString(int id, const std::string& defaultv) const {
    const ConstData* row = GetConfigByID(id);
    return row ? row->stringValue : defaultv;
}

} // namespace kelp
