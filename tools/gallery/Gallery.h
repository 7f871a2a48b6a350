#pragma once

#include "Table.h"
#include "drive/Script.h"

namespace kelp {

/// Adds a picture to the gallery. `name` is a screen's class, perhaps with an ending such as "_Full"; `save` names a
/// script in tests/scenarios/saves/, or is "" for none. The game is started from that save and played until the home
/// base is ready. The body that follows then opens the screen, through its real Show or by `script.Run("tap ...")`.
/// A body that wants another state begins with `driver.Quit()`.
#define KELP_GALLERY(name, save)                                                                         \
    static void ShowInGallery_##name(::kelp::Script&, ::kelp::Driver&);                                  \
    static const bool isPictureAdded_##name = ::kelp::Gallery::Add(#name, {save, ShowInGallery_##name}); \
    static void ShowInGallery_##name([[maybe_unused]] ::kelp::Script& script, [[maybe_unused]] ::kelp::Driver& driver)

struct GalleryEntry {
    /// Starts the game and plays until the picture is ready to be taken.
    void Stage(Driver& driver, const std::string& language) const;

    const char* save;
    void (*show)(Script&, Driver&);
};

using Gallery = Table<GalleryEntry>;

/// Closes every open screen at once, without whatever would follow it.
void CloseDialogs();

/// What is wrong with the interface as it stands: texts without a tag, glyph or room, and controls off the screen.
std::vector<std::string> FindBlemishes();

} // namespace kelp
