#pragma once

#include <memory>
#include <string>
#include <vector>

struct zip;

namespace kelp {

/// A zip file in memory, for reading. Whatever is wrong with it throws std::runtime_error.
class ZipArchive {
public:
    explicit ZipArchive(std::string bytes);

    std::vector<std::string> Names() const;
    std::string Read(const std::string& name) const;

private:
    std::unique_ptr<const std::string> bytes; // the archive points into them, so they never move
    std::unique_ptr<zip, void (*)(zip*)> archive;
};

} // namespace kelp
