#pragma once

#include <set>

#include "engine/base/Event.h"
#include "engine/base/Json.h"

namespace kelp {

/// What the stand-ins share: their directions from the optional file services.json in the data folder
/// (docs/services.md), and answering on a later frame, as a real service would.
class StandIns {
public:
    static constexpr const char* FileName = "services.json";

    /// A member of the file; null when it has none.
    static const Json& Direction(std::string_view key);
    /// Whether the service of that name has been told to fail, by the file's list "fail" or by a test.
    static bool Fails(const std::string& service);
    static void SetFails(const std::string& service, bool fails);

    static void Later(Action answer);
};

} // namespace kelp
