#pragma once

#include "core/config/ScriptableSingleton.h"

namespace kelp {

/// The switch of VDebug.
class LogSwitcher : public ScriptableSingleton<LogSwitcher> {
public:
    KELP_FIELDS(Open)

    bool Open = true;
};

} // namespace kelp
