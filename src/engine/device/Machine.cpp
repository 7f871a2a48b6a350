/*
 * Reads facts about the machine from system files, the environment and the list of network
 * interfaces. Describe gathers them into a Device; the other methods can be called alone and keep
 * no state between calls. Both language methods cut the same locale text down to its code, one to
 * look up a name and the other to return it.
 */
#include "engine/device/Machine.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <openssl/sha.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace kelp {
namespace {

constexpr std::size_t IdBytes = 16;
constexpr std::pair<std::string_view, const char*> Languages[] = {
    {"zh", "Chinese"},  {"de", "German"}, {"es", "Spanish"},    {"fr", "French"}, {"it", "Italian"},
    {"ja", "Japanese"}, {"ko", "Korean"}, {"pt", "Portuguese"}, {"ru", "Russian"}};

// A file that cannot be opened gives an empty string, because the failed read leaves the line
// empty. Callers take that as "not known".
std::string FirstLineOf(const char* path) {
    std::string line;
    std::getline(std::ifstream(path), line);
    return std::string(Trim(line));
}

std::string_view CodeOf(std::string_view locale) {
    // "zh_CN.UTF-8" becomes "zh", and a LANGUAGE list such as "de:en" becomes its first entry,
    // "de". Without a separator the whole text stays.
    return locale.substr(0, locale.find_first_of("_.:@"));
}

std::string UserLocale() {
    // The first variable that is set and not empty wins, so the order is the priority.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

/// The machine's own id is meant to stay private, so the game gets a digest that is of no use elsewhere.
std::string UniqueId(const std::string& hostName) {
    const std::string machineId = FirstLineOf("/etc/machine-id");
    // Without a machine id the result hangs on the host name, and changes with it.
    const std::string seed = "kelpwood:" + (machineId.empty() ? hostName : machineId);
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(seed.data()), seed.size(), digest);
    std::string id;
    // Takes 16 of the digest's 32 bytes, two digits each, so the id has 32 characters.
    for (const int byte : std::span(digest, IdBytes)) id += Format("{0:X2}", byte);
    return ToLower(id);
}

bool ReachesOutside(const ifaddrs& interface) {
    // An interface may be listed without an address, so the pointer is tested before its family is
    // read.
    if (!interface.ifa_addr || (interface.ifa_flags & IFF_LOOPBACK) || !(interface.ifa_flags & IFF_RUNNING))
        return false;
    return interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6;
}

} // namespace

void Machine::Describe(Device& device) {
    utsname system{};
    uname(&system);
    device.operatingSystem = Format("{0} {1}", std::string(system.sysname), std::string(system.release));
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    // Without a product name the model keeps the value it came with.
    if (!product.empty()) device.model = product;
    device.language = LanguageOf(UserLocale());
    device.uniqueId = UniqueId(system.nodename);
    device.hasNetwork = HasNetwork();
}

bool Machine::HasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool found = false;
    for (const ifaddrs* interface = first; interface && !found; interface = interface->ifa_next)
        found = ReachesOutside(*interface);
    // The list is freed from its head, also when the loop stopped early.
    freeifaddrs(first);
    return found;
}

std::string Machine::OwnAddress() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    std::string address;
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        char text[NI_MAXHOST];
        if (interface->ifa_addr && getnameinfo(interface->ifa_addr, sizeof(sockaddr_storage), text, sizeof text,
                                               nullptr, 0, NI_NUMERICHOST) == 0)
            address = text;
    }
    freeifaddrs(first);
    return address;
}

std::string Machine::LanguageOf(std::string_view locale) {
    const std::string_view code = CodeOf(locale);
    for (const auto& [known, name] : Languages)
        if (code == known) return name;
    return "English";
}

std::string Machine::UserLanguageCode() {
    return std::string(CodeOf(UserLocale()));
}

} // namespace kelp
