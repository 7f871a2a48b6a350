#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace kelp {

/// Sets the device's time zone for a while: a POSIX rule such as "CET-1CEST,M3.5.0,M10.5.0/3" or a zone's name.
class InZone {
public:
    explicit InZone(const char* zone) {
        if (const char* present = std::getenv("TZ")) before = present;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InZone() {
        before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }
    InZone(const InZone&) = delete;
    InZone& operator=(const InZone&) = delete;

private:
    std::optional<std::string> before;
};

} // namespace kelp
