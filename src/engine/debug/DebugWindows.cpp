/*
 * Runs the developers' windows from the game's own input, device and renderer. RunFrame is the
 * heart: it sees whether OnDraw has handlers, opens the library on first need, feeds pointer and
 * keys, lets the handlers build their windows between NewFrame and Render, and leaves the finished
 * draw data for Paint. Open hooks Paint into the renderer and Covers into the canvas pointer, so
 * neither is reached before there is a context. The font atlas is rebuilt between frames whenever
 * RequestGlyphs has added a character, and Paint then hands the new atlas to the painter.
 */
#include "engine/debug/DebugWindows.h"

#include <imgui/imgui.h>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Pointer.h"
#include "engine/debug/DebugPainter.h"
#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"

namespace kelp {
namespace {

constexpr Vec2 ReferenceSize{1080, 1920};
constexpr float ShortestFrame = 1e-4f; // seconds; the library refuses a frame of no length
constexpr char32_t LastDrawableCharacter = 0xffff;

// The names are those Input knows the keys by. Open maps each key to itself, so the same value
// serves as the index into KeysDown in FeedKeys.
constexpr std::pair<ImGuiKey, const char*> EditingKeys[] = {{ImGuiKey_LeftArrow, "Left"},
                                                            {ImGuiKey_RightArrow, "Right"},
                                                            {ImGuiKey_Home, "Home"},
                                                            {ImGuiKey_End, "End"},
                                                            {ImGuiKey_Delete, "Delete"},
                                                            {ImGuiKey_Backspace, "Backspace"},
                                                            {ImGuiKey_Enter, "Return"},
                                                            {ImGuiKey_Escape, "Escape"},
                                                            {ImGuiKey_KeyPadEnter, "Keypad Enter"},
                                                            {ImGuiKey_A, "A"},
                                                            {ImGuiKey_C, "C"},
                                                            {ImGuiKey_V, "V"},
                                                            {ImGuiKey_X, "X"}};

// The smaller ratio wins, so the reference area fits on the screen whatever its shape. A screen of
// 540 by 1200 gives 0.5 and 0.625, hence 0.5, and ScreenSize is then 1080 by 2400. The lower bound
// of one pixel keeps the scale above zero, as others divide by it.
float PixelsPerUnit() {
    const Vec2 ratios = Vec2(glm::max(Device::Current().screenSize, 1)) / ReferenceSize;
    return std::min(ratios.x, ratios.y);
}

// The library takes a bare pointer, so the text is parked in per-run state that outlives the call.
// The next paste overwrites it.
const char* ReadClipboard(void* /*unused*/) {
    struct Pasted {
        std::string text;
    };
    return (PerRun<Pasted>().text = Desktop::Current().Clipboard()).c_str();
}

void SetMeasures(ImGuiStyle& style) {
    style.WindowPadding = {10, 10};
    style.FramePadding = {12, 9};
    style.ItemSpacing = {6, 6};
    style.ScrollbarSize = 28;
    style.FrameRounding = style.ChildRounding = style.ScrollbarRounding = 10;
    style.WindowBorderSize = 0;
}

} // namespace

DebugWindows::DebugWindows() : context(nullptr, ImGui::DestroyContext) {
    Engine::Current().On(Phase::Effects).Subscribe(this, [this] { RunFrame(); });
}

// Defined here because the header only declares DebugPainter, and its unique_ptr needs the full
// type to delete it.
DebugWindows::~DebugWindows() = default;

Vec2 DebugWindows::ScreenSize() {
    return Vec2(Device::Current().screenSize) / PixelsPerUnit();
}

// Screen points count y from the bottom, units from the top. On a screen of 540 by 960 the scale
// is 0.5, so (100, 60) becomes (200, 1920 - 120) = (200, 1800).
Vec2 DebugWindows::ToUnits(Vec2 screenPoint) {
    return {screenPoint.x / PixelsPerUnit(), ScreenSize().y - screenPoint.y / PixelsPerUnit()};
}

Vec2 DebugWindows::ToScreen(Vec2 units) {
    return Vec2(units.x, ScreenSize().y - units.y) * PixelsPerUnit();
}

bool DebugWindows::Covers(Vec2 screenPoint) const {
    return std::ranges::any_of(windowAreas, [&](const Rect& area) { return area.Contains(ToUnits(screenPoint)); });
}

bool DebugWindows::IsTyping() const {
    return hasPicture && ImGui::GetIO().WantTextInput;
}

void DebugWindows::RunFrame() {
    hasPicture = OnDraw.HasHandlers();
    if (hasPicture && !context) Open();
    // Must come before the areas are cleared, as a new touch is tested against what the last frame
    // showed. It also runs once the last handler has gone, so that a finger still held gets its
    // end and the button is let go.
    if (context) FeedPointer();
    windowAreas.clear();
    items.clear();
    if (!hasPicture) return;

    // The atlas may not change between NewFrame and Render, so characters requested by a handler
    // wait until here in the next frame.
    if (isFontStale) BuildFont();
    FeedKeys();
    ImGui::GetIO().DisplaySize = {ScreenSize().x, ScreenSize().y};
    ImGui::GetIO().DeltaTime = std::max(Time::RealDelta(), ShortestFrame);
    ImGui::NewFrame();
    DebugGui gui(*this);
    Guarded("a debug window", [&] { OnDraw.Raise(&gui); });
    ImGui::Render();
}

// The font is read before the context is made. If that throws, the context stays null and the next
// frame with a handler tries again.
void DebugWindows::Open() {
    std::ifstream file(Font::FallbackFile, std::ios::binary);
    fontFile = (std::ostringstream() << file.rdbuf()).str();
    if (fontFile.empty()) throw std::runtime_error(Format("cannot open the font {0}", Font::FallbackFile));
    for (char32_t character = ' '; character <= '~'; ++character) characters.insert(character);

    context.reset(ImGui::CreateContext());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.GetClipboardTextFn = ReadClipboard;
    io.SetClipboardTextFn = [](void*, const char* text) { Desktop::Current().SetClipboard(text); };
    for (const auto& [key, name] : EditingKeys) io.KeyMap[key] = key;
    SetMeasures(ImGui::GetStyle());

    Pointer::Current().swallows = [this](Vec2 screenPoint) { return Covers(screenPoint); };
    Renderer::Get().drawDebugWindows = [this] { Paint(); };
}

void DebugWindows::RequestGlyphs(std::string_view text) {
    // Printable ASCII is in the set from Open on, so plain text skips the decoding. Every byte of
    // a longer UTF-8 sequence lies above '~'.
    if (std::ranges::none_of(text, [](unsigned char byte) { return byte > '~'; })) return;
    for (const char32_t character : DecodeUtf8(text))
        if (character > '~' && character <= LastDrawableCharacter) isFontStale |= characters.insert(character).second;
}

void DebugWindows::BuildFont() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    glyphRanges.clear();
    // Ranges are pairs of first and last character, so each character is a range of its own: A and
    // é give 0x41, 0x41, 0xe9, 0xe9, and the closing zero ends the list.
    for (const char32_t character : characters) glyphRanges.insert(glyphRanges.end(), 2, ImWchar(character));
    glyphRanges.push_back(0);

    ImFontConfig config;
    // The bytes belong to fontFile and serve every rebuild; an atlas that owned them would free
    // them in Clear.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 1;
    atlas.AddFontFromMemoryTTF(fontFile.data(), int(fontFile.size()), DebugGui::FontSize, &config, glyphRanges.data());
    atlas.Build();
    isFontStale = isFontUploaded = false;
}

void DebugWindows::FeedPointer() {
    for (const TouchEvent& touch : Input::Current().Events()) {
        if (!finger && touch.phase == TouchPhase::Began && Covers(touch.position)) finger = touch.finger;
        // One finger at a time works the windows. While none is held the optional is empty and
        // differs from every touch, so those that began elsewhere are passed over.
        if (finger != touch.finger) continue;
        pendingTouches.push_back(touch);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) finger.reset();
    }
    ImGuiIO& io = ImGui::GetIO();
    const auto pointAt = [&](Vec2 screenPoint) { io.MousePos = {ToUnits(screenPoint).x, ToUnits(screenPoint).y}; };
    // While the button is down the queued touches alone set the position.
    if (!io.MouseDown[0]) pointAt(Input::Current().HoverPosition());
    io.MouseWheel = Input::Current().WheelNotches();
    // The library sees one state a frame, so a tap within a single frame is spread over two.
    for (const bool wasDown = io.MouseDown[0]; !pendingTouches.empty() && io.MouseDown[0] == wasDown;) {
        // The loop stops after the event that flips the button. Of Began, Moved and Ended in one
        // frame, Began is used now, and Moved and Ended together in the next.
        const TouchEvent touch = pendingTouches.front();
        pendingTouches.pop_front();
        pointAt(touch.position);
        io.MouseDown[0] = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
        if (touch.phase == TouchPhase::Cancelled) io.MousePos = {-FLT_MAX, -FLT_MAX}; // off every button
    }
}

void DebugWindows::FeedKeys() {
    const Input& input = Input::Current();
    ImGuiIO& io = ImGui::GetIO();
    for (const auto& [key, name] : EditingKeys) io.KeysDown[key] = input.WasKeyPressed(name) || input.IsKeyHeld(name);
    io.KeyCtrl = input.IsKeyHeld("Left Ctrl") || input.IsKeyHeld("Right Ctrl");
    io.KeyShift = input.IsKeyHeld("Left Shift") || input.IsKeyHeld("Right Shift");
    io.AddInputCharactersUTF8(input.TypedText().c_str());
}

void DebugWindows::Paint() {
    if (!hasPicture) return;
    if (!painter) painter = std::make_unique<DebugPainter>();
    // Uploads once per build of the atlas: BuildFont clears the flag and the exchange sets it
    // again.
    if (!std::exchange(isFontUploaded, true)) painter->SetFont(*ImGui::GetIO().Fonts);
    painter->Paint(*ImGui::GetDrawData());
}

} // namespace kelp
