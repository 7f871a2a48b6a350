#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace kelp {

/// Named entries that source files add as the program starts, and that never change afterwards.
template <class Entry>
class Table {
public:
    static bool Add(const std::string& name, Entry entry) {
        if (!Entries().emplace(name, entry).second) throw std::logic_error(name + " is defined twice");
        return true;
    }
    static const std::map<std::string, Entry>& All() { return Entries(); }

    /// Throws std::invalid_argument, listing the names there are. `kind` says what an entry is.
    static const Entry& Get(const std::string& name, const std::string& kind) {
        if (All().contains(name)) return All().at(name);
        std::string text = "unknown " + kind + " \"" + name + "\"; there are:";
        for (const auto& [known, entry] : All()) text += " " + known;
        throw std::invalid_argument(text);
    }

private:
    static std::map<std::string, Entry>& Entries() {
        static std::map<std::string, Entry> entries;
        return entries;
    }
};

} // namespace kelp
