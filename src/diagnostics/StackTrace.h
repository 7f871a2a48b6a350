#pragma once

#include <string>

namespace kelp {

/// The calls that led here, innermost first, one to a line. A function that is private to its file shows as a place
/// in the program, for addr2line.
std::string CurrentStackTrace();

} // namespace kelp
