#include <fnmatch.h>

#include "core/helpers/Utils.h"
#include "engine/render/Sprite.h"
#include "engine/render/pictures/Picture.h"
#include "engine/scene/Engine.h"

namespace kelp {

namespace fs = std::filesystem;

std::vector<fs::path> Utils::GetFiles(const std::string& path, const std::string& searchPattern, bool recursive) {
    const fs::path& root = Engine::Current().Options().dataFolder;
    const fs::path inside = fs::path(path).relative_path().lexically_normal();
    if (root.empty() || (!inside.empty() && *inside.begin() == "..") || !is_directory(root / inside)) return {};
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator entry(root / inside), end; entry != end; ++entry) {
        if (!recursive) entry.disable_recursion_pending();
        if (entry->is_regular_file() && fnmatch(searchPattern.c_str(), entry->path().filename().c_str(), 0) == 0)
            files.push_back(entry->path());
    }
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> Utils::GetFilesName(const std::string& path, const std::string& searchPattern,
                                             bool recursive) {
    return GetFilesName(GetFiles(path, searchPattern, recursive));
}

std::vector<std::string> Utils::GetFilesName(const std::vector<fs::path>& files) {
    std::vector<std::string> names;
    for (const fs::path& file : files) names.push_back(file.filename());
    return names;
}

Picture Utils::CreateTexture2DReadable(const Sprite& texture) {
    return Picture::FromSvg(texture.Facts().svg, CeilToInt(texture.Size().x), CeilToInt(texture.Size().y));
}

Picture Utils::ReSetTextureSize(const Picture& tex, int width, int height) {
    Picture resized(width, height);
    if (tex.pixels.empty()) return resized;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) resized.At(x, y) = tex.At(x * tex.width / width, y * tex.height / height);
    return resized;
}

void Utils::SaveTexture(const Picture& tex, const std::string& toPath) {
    tex.SavePng(toPath);
}

} // namespace kelp
