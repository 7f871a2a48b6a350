#pragma once

#include "engine/device/Device.h"

namespace kelp {

/// Reads the facts of the real machine, for the run's Device.
class Machine {
public:
    /// Fills in everything but the screen.
    static void Describe(Device& device);
    /// Whether an interface other than the loopback is up and has an address. It opens no connection.
    static bool HasNetwork();
    /// The address of the last interface that has one, as text; empty if none has.
    static std::string OwnAddress();
    /// The English name of the language of a locale such as "zh_CN.UTF-8"; "English" for one it does not know.
    static std::string LanguageOf(std::string_view locale);
    /// The code of the user's language, such as "zh", from the locale; empty without one.
    static std::string UserLanguageCode();
};

} // namespace kelp
