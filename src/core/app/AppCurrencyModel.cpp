#include "core/app/AppCurrencyModel.h"

#include "engine/base/Format.h"

namespace kelp {

std::string AppCurrencyModel::GetFormatStr(int value) {
    return value < 1000 ? ToText(value) : Format("{0}.{1}K", value / 1000, value % 1000 / 100);
}

} // namespace kelp
