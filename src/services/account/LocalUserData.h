#pragma once

#include "services/account/User.h"

namespace kelp {

/// What the game knows of its player's account.
class LocalUserData {
public:
    kelp::User User;
};

} // namespace kelp
