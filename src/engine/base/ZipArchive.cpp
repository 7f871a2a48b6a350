/*
 * Opens a zip archive over bytes held in memory and unpacks its entries by name, turning the
 * library's error results into exceptions.
 */
#include "engine/base/ZipArchive.h"

#include <zip.h>
#include <stdexcept>

namespace kelp {
namespace {

// Read compares the stated size with this before it allocates the buffer.
constexpr zip_uint64_t LargestFile = 64 << 20; // bytes, unpacked

zip_t* Open(const std::string& bytes) {
    // The library takes no bytes at all for a new archive.
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    // An opened archive takes over the source. After a failed open it still belongs to this
    // function and must be freed; freeing null does nothing.
    if (zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr) return archive;
    zip_source_free(source);
    throw std::runtime_error("it is no zip file");
}

} // namespace

// Members are initialised in the order of their declaration, so the bytes are in place before Open
// uses them, and they are destroyed after the archive. `this->` matters, since the parameter of
// the same name has been moved from.
ZipArchive::ZipArchive(std::string bytes)
    : bytes(std::make_unique<std::string>(std::move(bytes))), archive(Open(*this->bytes), zip_discard) {}

std::vector<std::string> ZipArchive::Names() const {
    std::vector<std::string> names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index)
        if (const char* name = zip_get_name(archive.get(), index, 0)) names.emplace_back(name);
    return names;
}

std::string ZipArchive::Read(const std::string& name) const {
    zip_stat_t facts;
    if (zip_stat(archive.get(), name.c_str(), 0, &facts) != 0) throw std::runtime_error(name + " is missing");
    if (facts.size > LargestFile) throw std::runtime_error(name + " is too large");
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive.get(), name.c_str(), 0), zip_fclose);
    std::string text(facts.size, '\0');
    char beyond = 0; // the checksum is only compared on reading past the end
    // The extra read has to give 0: 1 would mean more data than stated, and -1 a failure such as a
    // wrong checksum.
    if (!file || zip_fread(file.get(), text.data(), text.size()) != std::ssize(text) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        throw std::runtime_error(name + " cannot be unpacked");
    return text;
}

} // namespace kelp
