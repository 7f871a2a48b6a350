/*
 * Walks the current call stack and turns each return address into a line of text, with the
 * function's name where the dynamic linker knows one.
 */
#include "diagnostics/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <filesystem>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace kelp {
namespace {

constexpr int MostCalls = 24;

std::string Describe(const void* address) {
    Dl_info place{};
    if (!dladdr(address, &place)) return "?";
    if (!place.dli_sname) {
        // Counted from where the module was loaded, so the number does not change with the load
        // address.
        const auto offset = static_cast<const char*>(address) - static_cast<const char*>(place.dli_fbase);
        return Format("{0}+0x{1:X}", std::filesystem::path(place.dli_fname).filename().string(), offset);
    }
    // The demangler allocates with malloc, hence std::free. It returns null for a name that is not
    // mangled, and then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(place.dli_sname, nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : place.dli_sname;
    // Cuts off the parameters; without a parenthesis the whole name stays.
    return ReplaceAll(name.substr(0, name.find('(')), "kelp::", "");
}

} // namespace

std::string CurrentStackTrace() {
    std::array<void*, MostCalls> addresses;
    const int count = backtrace(addresses.data(), MostCalls);
    std::string trace;
    for (const void* address : std::span(addresses).first(count)) trace += Describe(address) + "\n";
    return trace;
}

} // namespace kelp
