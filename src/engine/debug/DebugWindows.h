#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>

#include "engine/base/Event.h"
#include "engine/debug/DebugGui.h"
#include "engine/device/Input.h"

struct ImGuiContext;

namespace kelp {

class DebugPainter;

/// Runs the developers' windows over the game. They are laid out and worked in every frame, drawn or not, from the
/// game's own Input; a touch that begins on one reaches no canvas. While nobody subscribes they cost nothing.
class DebugWindows : public Tracked {
public:
    static DebugWindows& Current() { return PerRun<DebugWindows>(); }
    DebugWindows();
    ~DebugWindows() override;

    /// In canvas units, so that a window looks the same at any resolution.
    static Vec2 ScreenSize();
    /// A screen point in units from the top left.
    static Vec2 ToUnits(Vec2 screenPoint);
    static Vec2 ToScreen(Vec2 units);

    /// What the last frame showed, for scripts.
    const std::vector<DebugItem>& Items() const { return items; }
    bool Covers(Vec2 screenPoint) const;
    /// Whether a text field has the keyboard.
    bool IsTyping() const;

    /// Raised in each frame, after OnLateFrame. A handler builds its windows anew.
    Event<DebugGui*> OnDraw;

private:
    friend class DebugGui;

    void RunFrame();
    void Open();
    /// The font holds only the characters that have been asked for; a new one shows from the next frame on.
    void RequestGlyphs(std::string_view text);
    void BuildFont();
    void FeedPointer();
    static void FeedKeys();
    void Paint();

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context;
    std::unique_ptr<DebugPainter> painter;
    std::string fontFile;
    std::set<char32_t> characters;
    std::vector<unsigned short> glyphRanges; // the font keeps a pointer to them
    bool isFontStale = true;
    bool isFontUploaded = false;
    bool hasPicture = false;

    std::optional<int> finger; // the one that works the windows
    std::deque<TouchEvent> pendingTouches;
    std::vector<Rect> windowAreas; // units
    std::vector<DebugItem> items;
};

} // namespace kelp
