/*
 * Loads SVG files into shared records that do not change, one for each path in a run. A Sprite
 * looks up its path in the run's library and reads the file only on a miss, so handles made from
 * the same path share one Source and compare equal. Loading takes the measurements from the root
 * element and throws a DataError where they cannot be used.
 */
#include "engine/render/Sprite.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/RunState.h"
#include "engine/render/pictures/Picture.h"

namespace kelp {
namespace {

struct SpriteLibrary {
    std::map<std::string, std::shared_ptr<const Sprite::Source>, std::less<>> byPath;
};

std::string FileOf(std::string_view path) {
    return "sprites/" + std::string(path) + ".svg";
}

/// Fills `numbers` from an attribute, if it is there. None may be negative.
template <class... Numbers>
void ReadNumbers(const Sprite::Source& source, pugi::xml_node root, const char* name, Numbers&... numbers) {
    const pugi::xml_attribute attribute = root.attribute(name);
    if (!attribute) return;
    std::istringstream text(attribute.value());
    std::string rest;
    // Numbers are parted by white space. For data-slice "4 4 4" fails the first test, and "1 2 3 4
    // 5" the second, which finds something left over.
    if (!(text >> ... >> numbers) || text >> rest || ((numbers < 0) || ...)) {
        throw DataError(Format("{0}: {1}: expected {2} plain numbers", FileOf(source.path), name, sizeof...(numbers)));
    }
}

Sprite::Source Load(std::string_view path) {
    const std::string file = FileOf(path);
    Sprite::Source source{std::string(path), Resources::ReadText(file)};
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(source.svg.c_str());
    if (!parsed) throw DataError(Format("{0}: byte {1}: {2}", file, parsed.offset, parsed.description()));

    const pugi::xml_node root = document.child("svg");
    SpriteSlices& slices = source.slices;
    ReadNumbers(source, root, "width", source.size.x);
    ReadNumbers(source, root, "height", source.size.y);
    ReadNumbers(source, root, "data-ppu", source.pixelsPerUnit);
    ReadNumbers(source, root, "data-pivot", source.pivot.x, source.pivot.y);
    ReadNumbers(source, root, "data-slice", slices.left, slices.top, slices.right, slices.bottom);
    // None of the three can be negative here, so the product is 0 when one of them is. A file
    // without a width, a height or an svg root still has the size 0 and ends here too.
    if (source.size.x * source.size.y * source.pixelsPerUnit == 0) {
        throw DataError(file + ": width, height and data-ppu must be above 0");
    }
    // Slices may meet but not cross: on a width of 100, 40 and 60 pass, 41 and 60 do not.
    if (slices.left + slices.right > source.size.x || slices.top + slices.bottom > source.size.y) {
        throw DataError(file + ": data-slice: the slices overlap");
    }
    return source;
}

} // namespace

KELP_CONTENT_CHECK(Sprites) {
    constexpr int TrialSize = 8; // pixels
    for (const std::string& path : Sprite::List()) {
        Guarded(FileOf(path), [&] { Picture::FromSvg(Sprite(path).Facts().svg, TrialSize, TrialSize); });
    }
}

// Stands in for the missing Source of an empty sprite. Its size is 0 but its pixelsPerUnit is not,
// so WorldSize gives 0 without dividing by 0.
const Sprite::Source Sprite::none;

Sprite::Sprite(std::string_view path) {
    if (path.empty()) return;
    auto& library = PerRun<SpriteLibrary>().byPath;
    auto entry = library.find(path);
    // Load runs before anything is put into the library, so a path that throws leaves no entry and
    // is read again next time.
    if (entry == library.end()) entry = library.emplace(path, std::make_shared<Source>(Load(path))).first;
    source = entry->second;
}

bool Sprite::Exists(std::string_view path) {
    return PerRun<SpriteLibrary>().byPath.contains(path) || Resources::Exists(FileOf(path));
}

std::vector<std::string> Sprite::List(std::string_view folder) {
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    std::vector<std::string> paths =
        Resources::List(folder.empty() ? "sprites" : "sprites/" + std::string(folder), ".svg");
    // Puts the folder back in front, so that the results suit the constructor: "panel" found in
    // "ui" becomes "ui/panel".
    for (std::string& path : paths) path.insert(0, prefix);
    return paths;
}

void Sprite::Read(const DataReader& data) {
    const std::string path = data.Value().IsNull() ? "" : data.String();
    if (!path.empty() && !Exists(path)) data.Fail("there is no sprite " + path);
    *this = Sprite(path);
}

} // namespace kelp
