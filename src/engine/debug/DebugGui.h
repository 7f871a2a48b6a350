#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Fields.h"
#include "engine/base/Math.h"

namespace kelp {

class DebugWindows;
class Sprite;

/// The colours of a debug window.
struct DebugSkin {
    KELP_FIELDS(window, box, button, highlight)

    Color window = Color::FromHex(0x18234a, 0.96f);
    Color box = Color::FromHex(0x0b1128);
    Color button = Color::FromHex(0x30457f);
    Color highlight = Color::FromHex(0x2f86d8);
};

/// A control or text that was in view.
struct DebugItem {
    std::string text; // for a picture button or a text field, its name
    Vec2 screenPoint; // pixels
};

/// Builds debug windows within one frame, over Dear ImGui. A control returns whether it was just pressed.
///
/// Measures are canvas units from the top left, times the scale. A size of 0 fits the content; Fill takes what is
/// left, and a size below it leaves that much free. Texts lose their bold and colour tags, of which a leading colour
/// counts for the whole text.
class DebugGui {
public:
    static constexpr float FontSize = 32; // units, whatever the scale
    static constexpr float Fill = -0.01f;

    enum class Frame { None, Fixed, Titled }; // a titled window is dragged by its title

    explicit DebugGui(DebugWindows& windows) : windows(windows) {}

    /// For the windows that follow.
    void Apply(const DebugSkin& newSkin, float newScale = 1);
    /// Returns where it is now. A window without a frame fits its content, and lies under the others.
    Rect Window(const std::string& title, const Rect& place, Frame frame, const Action& content);
    void ScrollView(const char* name, Vec2 size, Vec2& scroll, const Action& content);
    void Row(const Action& content) { Group(true, content); }
    void Column(const Action& content) { Group(false, content); }
    void Space(float length);
    /// What is left of the window or scroll view.
    Vec2 Room() const;

    /// Wrapped at `size.x`, or else at the window's edge.
    void Label(std::string_view text, Color color = {}, Vec2 size = Vec2(0));
    /// A line of a list that can be pressed.
    bool ListLine(std::string_view text, Color color, float fontSize, float wrapWidth);
    bool Button(const std::string& text, Vec2 size, bool isLit = false);
    bool PictureButton(const std::string& name, const Sprite& picture, Vec2 size, const std::string& caption = {},
                       bool isLit = false);
    /// A row of equal buttons. Returns the one that is selected now.
    int Tabs(const std::vector<std::string>& titles, int selected, float height);
    /// True when Return is pressed in it; it then keeps the keyboard.
    bool TextField(const std::string& name, std::string& text, Vec2 size, bool takeFocus = false);

    // These lie under the windows unless they are on top, and take no touches.
    void Box(const Rect& place, Color color) const;
    void Segment(Vec2 fromScreenPoint, Vec2 toScreenPoint, bool onTop) const;

private:
    /// What a callback throws becomes a fault here, so that every window that was begun is also ended.
    void Enclose(bool asRow, const Action& content);
    void Group(bool asRow, const Action& content);
    /// Goes before each control.
    void Place();
    /// Goes after it.
    void Note(std::string_view text);

    DebugWindows& windows;
    DebugSkin skin;
    float scale = 1;
    bool isInRow = false;
    int placed = 0; // controls in the innermost group
};

} // namespace kelp
