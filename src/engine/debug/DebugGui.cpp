/*
 * Lays out debug controls over Dear ImGui and records in `windows` what was in view. Window and
 * ScrollView open an ImGui scope and run their content through Enclose, which gives each group its
 * own row state and control count. A control calls Place before its widget, to stay on the line of
 * its row, and Note right after it, since Note reads the last ImGui item. Sizes from the caller
 * are multiplied by the scale on the way to ImGui, and measures handed back are divided by it.
 */
#include "engine/debug/DebugGui.h"

#include <imgui/imgui.h>
#include <imgui/imgui_stdlib.h>
#include <charconv>

#include "engine/base/Log.h"
#include "engine/debug/DebugWindows.h"
#include "engine/render/Sprite.h"

namespace kelp {
namespace {

constexpr float PictureShare = 0.72f; // of its button's height
constexpr float SegmentWidth = 3;     // units
constexpr float HoverBlend = 0.3f;    // towards the highlight

ImVec2 ToIm(Vec2 point) {
    return {point.x, point.y};
}

ImVec4 ToIm(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Vec2 FromIm(ImVec2 point) {
    return {point.x, point.y};
}

/// The colour of a leading <color=#rrggbbaa>.
std::optional<Color> LeadingColor(std::string_view text) {
    constexpr std::string_view Opening = "<color=#";
    constexpr int Digits = 8;
    // Only the form with eight digits counts, where '>' stands at 8 + 8 = 16. For others the
    // caller's own colour is used.
    if (!text.starts_with(Opening) || text.find('>') != Opening.size() + Digits) return std::nullopt;
    unsigned rgba = 0;
    std::from_chars(&text[Opening.size()], &text[Opening.size() + Digits], rgba, 16);
    return Color::FromHex(rgba >> 8, float(rgba & 255) / 255);
}

std::string WithoutTags(std::string_view tagged) {
    std::string text(tagged);
    // "<color=" matches whatever value follows, up to its '>'. The search goes on from the same
    // place, because the erased tag has pulled the next text there. A tag without '>' stays.
    for (const char* tag : {"<b>", "</b>", "<color=", "</color>"})
        for (size_t at = 0; (at = text.find(tag, at)) != text.npos && text.find('>', at) != text.npos;)
            text.erase(at, text.find('>', at) + 1 - at);
    return text;
}

ImGuiWindowFlags FlagsOf(DebugGui::Frame frame) {
    constexpr ImGuiWindowFlags Always = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                        ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
    if (frame == DebugGui::Frame::Titled) return Always;
    constexpr ImGuiWindowFlags Fixed = Always | ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove;
    if (frame == DebugGui::Frame::Fixed) return Fixed;
    return Fixed | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_AlwaysAutoResize |
           ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing;
}

} // namespace

void DebugGui::Apply(const DebugSkin& newSkin, float newScale) {
    skin = newSkin;
    scale = newScale;
    // This writes to ImGui's global style, so the colours hold for all that is built afterwards,
    // until the next Apply.
    const auto paint = [](Color color, std::initializer_list<ImGuiCol> parts) {
        for (const ImGuiCol part : parts) ImGui::GetStyle().Colors[part] = ToIm(color);
    };
    paint(skin.window, {ImGuiCol_WindowBg});
    paint(skin.box, {ImGuiCol_ChildBg, ImGuiCol_FrameBg, ImGuiCol_ScrollbarBg});
    paint(skin.button, {ImGuiCol_Button, ImGuiCol_TitleBg, ImGuiCol_TitleBgActive, ImGuiCol_ScrollbarGrab,
                        ImGuiCol_HeaderHovered, ImGuiCol_Border});
    paint(Lerp(skin.button, skin.highlight, HoverBlend), {ImGuiCol_ButtonHovered, ImGuiCol_ScrollbarGrabHovered});
    paint(skin.highlight, {ImGuiCol_ButtonActive, ImGuiCol_ScrollbarGrabActive, ImGuiCol_HeaderActive});
}

Rect DebugGui::Window(const std::string& title, const Rect& place, Frame frame, const Action& content) {
    // A titled window is placed only when it appears, or each frame would undo the user's
    // dragging.
    ImGui::SetNextWindowPos(ToIm(place.Min() * scale), frame == Frame::Titled ? ImGuiCond_Appearing : ImGuiCond_Always);
    if (frame != Frame::None) ImGui::SetNextWindowSize(ToIm(place.Size() * scale));
    // Begin reads the padding, so it is set before and restored right after, which keeps it from
    // windows nested in the content.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, frame == Frame::None ? ImVec2() : ImGui::GetStyle().WindowPadding);
    const bool isShown = ImGui::Begin(title.c_str(), nullptr, FlagsOf(frame));
    ImGui::PopStyleVar();
    // Read back from ImGui, since dragging or fitting to the content may have made them differ
    // from `place`.
    const Vec2 corner = FromIm(ImGui::GetWindowPos());
    const Vec2 size = FromIm(ImGui::GetWindowSize());
    windows.windowAreas.push_back(Rect::FromCorners(corner, corner + size));
    if (frame == Frame::Titled)
        windows.items.push_back({title, DebugWindows::ToScreen(corner + Vec2(size.x, ImGui::GetFrameHeight()) / 2.0f)});
    if (isShown) Enclose(false, content);
    // ImGui wants End even when Begin returned false; the same goes for EndChild below.
    ImGui::End();
    return Rect::FromCorners(corner / scale, (corner + size) / scale);
}

void DebugGui::ScrollView(const char* name, Vec2 size, Vec2& scroll, const Action& content) {
    Place();
    if (ImGui::BeginChild(name, ToIm(size * scale), true, ImGuiWindowFlags_HorizontalScrollbar)) {
        // The owner has moved it if it is no longer what was handed back last time.
        ImGuiStorage& memory = *ImGui::GetStateStorage();
        // The child window's storage remembers the offset last handed back. At a scale of 2, an
        // owner that sets 50 scrolls to 100 and 50 is stored; in the next frame the two are equal,
        // so the real position is read into `scroll` again. Only the vertical offset can be set
        // this way.
        const ImGuiID key = ImGui::GetID("scroll");
        if (scroll.y != memory.GetFloat(key))
            ImGui::SetScrollY(std::max(scroll.y * scale, 0.0f));
        else
            scroll = Vec2(ImGui::GetScrollX(), ImGui::GetScrollY()) / scale;
        memory.SetFloat(key, scroll.y);
        Enclose(false, content);
    }
    ImGui::EndChild();
}

// Counting starts from 0 so that the first control inside does not join the line of whatever came
// before the group. The outer values come back afterwards, as the outer row goes on.
void DebugGui::Enclose(bool asRow, const Action& content) {
    const bool wasInRow = std::exchange(isInRow, asRow);
    const int placedOutside = std::exchange(placed, 0);
    Guarded("a debug window", content);
    isInRow = wasInRow;
    placed = placedOutside;
}

void DebugGui::Group(bool asRow, const Action& content) {
    // The whole group counts as one control of the group around it.
    Place();
    ImGui::BeginGroup();
    Enclose(asRow, content);
    ImGui::EndGroup();
}

void DebugGui::Place() {
    // The count also grows in columns, where ListLine uses it as an identifier.
    if (placed++ > 0 && isInRow) ImGui::SameLine();
}

void DebugGui::Note(std::string_view text) {
    if (!ImGui::IsItemVisible()) return;
    windows.RequestGlyphs(text);
    const ImDrawList& list = *ImGui::GetWindowDrawList();
    // Cutting the item to the clip rectangle puts the noted point in the middle of the part that
    // can be seen, even for a half-scrolled line.
    const Vec2 min = glm::max(FromIm(ImGui::GetItemRectMin()), FromIm(list.GetClipRectMin()));
    const Vec2 max = glm::min(FromIm(ImGui::GetItemRectMax()), FromIm(list.GetClipRectMax()));
    windows.items.push_back({std::string(text), DebugWindows::ToScreen((min + max) / 2.0f)});
}

void DebugGui::Space(float length) {
    Place();
    ImGui::Dummy(isInRow ? ImVec2(length * scale, 0) : ImVec2(0, length * scale));
}

Vec2 DebugGui::Room() const {
    return FromIm(ImGui::GetContentRegionAvail()) / scale;
}

void DebugGui::Label(std::string_view tagged, Color color, Vec2 size) {
    const std::string text = WithoutTags(tagged);
    Place();
    const float width = size.x > 0 ? size.x * scale : ImGui::GetContentRegionAvail().x;
    const Vec2 extent = FromIm(ImGui::CalcTextSize(text.c_str(), nullptr, false, width));
    ImGui::GetWindowDrawList()->AddText(nullptr, 0, ImGui::GetCursorScreenPos(),
                                        ImGui::GetColorU32(ToIm(LeadingColor(tagged).value_or(color))), text.c_str(),
                                        nullptr, width);
    // Text added to the draw list takes no room in the layout, so the Dummy reserves it and also
    // gives Note an item to read.
    ImGui::Dummy(ToIm(glm::max(extent, size * scale)));
    Note(text);
}

bool DebugGui::ListLine(std::string_view tagged, Color color, float fontSize, float wrapWidth) {
    const std::string text = WithoutTags(tagged);
    Place();
    // Taken before the Selectable, which moves the cursor on.
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const Vec2 extent =
        FromIm(ImGui::GetFont()->CalcTextSizeA(fontSize * scale, FLT_MAX, wrapWidth * scale, text.c_str()));
    // The lines have empty labels, so their number in the group is what tells them apart.
    ImGui::PushID(placed);
    const bool isPressed =
        ImGui::Selectable("", false, 0, {std::max(extent.x, ImGui::GetContentRegionAvail().x), extent.y});
    ImGui::PopID();
    if (ImGui::IsItemVisible())
        ImGui::GetWindowDrawList()->AddText(nullptr, fontSize * scale, corner, ImGui::GetColorU32(ToIm(color)),
                                            text.c_str(), nullptr, wrapWidth * scale);
    Note(text);
    return isPressed;
}

bool DebugGui::Button(const std::string& text, Vec2 size, bool isLit) {
    Place();
    // Two colours are pushed here, and the pop below must match. The pressed colour is the
    // highlight already.
    if (isLit)
        for (const ImGuiCol part : {ImGuiCol_Button, ImGuiCol_ButtonHovered})
            ImGui::PushStyleColor(part, ToIm(skin.highlight));
    const bool isPressed = ImGui::Button(text.c_str(), ToIm(size * scale));
    if (isLit) ImGui::PopStyleColor(2);
    Note(text.starts_with("##") ? text.substr(2) : text); // the library shows nothing of such a label
    return isPressed;
}

bool DebugGui::PictureButton(const std::string& name, const Sprite& picture, Vec2 size, const std::string& caption,
                             bool isLit) {
    const bool isPressed = Button("##" + name, size, isLit);
    // The rectangles are those of the button just made, so nothing may add an item in between.
    const Vec2 middle = (FromIm(ImGui::GetItemRectMin()) + FromIm(ImGui::GetItemRectMax())) / 2.0f;
    const float side = picture ? ImGui::GetItemRectSize().y * PictureShare : 0;
    const float gap = caption.empty() ? 0 : ImGui::GetStyle().ItemSpacing.x;
    // Centres picture, gap and caption as one block. With a button height of 100, a gap of 8 and a
    // caption of 120, the picture is 72 wide and the block 200, so it starts 100 left of the
    // middle and 36 above it.
    const Vec2 corner = middle - Vec2(side + gap + ImGui::CalcTextSize(caption.c_str()).x, side) / 2.0f;
    ImDrawList& list = *ImGui::GetWindowDrawList();
    // The sprite's address serves as the texture id; DebugPainter casts it back and looks up the
    // texture.
    if (picture) list.AddImage(const_cast<Sprite::Source*>(&picture.Facts()), ToIm(corner), ToIm(corner + side));
    list.AddText({corner.x + side + gap, middle.y - FontSize / 2}, IM_COL32_WHITE, caption.c_str());
    return isPressed;
}

int DebugGui::Tabs(const std::vector<std::string>& titles, int selected, float height) {
    const int count = static_cast<int>(titles.size());
    // ImGui's spacing is already scaled, hence the division. Three tabs in a room of 620 with gaps
    // of 10 get (620 - 20) / 3 = 200 each.
    const float width = (Room().x - float(count - 1) * ImGui::GetStyle().ItemSpacing.x / scale) / float(count);
    Row([&] {
        for (int index = 0; index < count; ++index)
            if (Button(titles[index], {width, height}, index == selected)) selected = index;
    });
    return selected;
}

bool DebugGui::TextField(const std::string& name, std::string& text, Vec2 size, bool takeFocus) {
    Place();
    // Note asks only for the glyphs of the name, so those of the typed text are requested here.
    windows.RequestGlyphs(text);
    if (takeFocus) ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(size.x * scale);
    // ImGui makes a field as high as its font plus twice the padding, so a height of 60 at a scale
    // of 1 needs (60 - 32) / 2 = 14.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        {ImGui::GetStyle().FramePadding.x, (size.y * scale - FontSize) / 2});
    const bool isEntered = ImGui::InputText(("##" + name).c_str(), &text, ImGuiInputTextFlags_EnterReturnsTrue);
    ImGui::PopStyleVar();
    Note(name);
    // Return ends the editing; -1 means the item just made, which gets the keyboard back.
    if (isEntered) ImGui::SetKeyboardFocusHere(-1);
    return isEntered;
}

void DebugGui::Box(const Rect& place, Color color) const {
    ImGui::GetBackgroundDrawList()->AddRectFilled(ToIm(place.Min() * scale), ToIm(place.Max() * scale),
                                                  ImGui::GetColorU32(ToIm(color)));
}

// The points are screen pixels turned into units, so the scale plays no part, nor does it in the
// line's width.
void DebugGui::Segment(Vec2 fromScreenPoint, Vec2 toScreenPoint, bool onTop) const {
    (onTop ? ImGui::GetForegroundDrawList() : ImGui::GetBackgroundDrawList())
        ->AddLine(ToIm(DebugWindows::ToUnits(fromScreenPoint)), ToIm(DebugWindows::ToUnits(toScreenPoint)),
                  IM_COL32_WHITE, SegmentWidth);
}

} // namespace kelp
