#pragma once

namespace kelp {

/// What the game calls itself in logs, mails and reports.
struct Product {
    static constexpr const char* Name = "Kelpwood";
    static constexpr const char* Version = "1.0.0";
};

} // namespace kelp
