/*
 * Shows memory figures in two views, chosen by _isProfilerDetail. DrawDevice reads its figures
 * anew from the kernel's reports and the C library on each draw. Its button switches to the detail
 * view and has InitProfiler take one sample, which walks the scene, the templates, the loaded
 * assets and the sounds and adds them to rows through Count. DrawSample then shows the stored
 * sample without measuring again.
 */
#include "diagnostics/terminal/SystemInfoPane.h"

#include <malloc.h>
#include <unistd.h>
#include <climits>
#include <fstream>

#include "diagnostics/terminal/CommandHepler.h"
#include "engine/audio/Speaker.h"
#include "engine/debug/DebugGui.h"
#include "engine/device/Device.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace kelp {
namespace {

constexpr std::int64_t Kilobyte = 1024;
constexpr float NumberColumn = 170; // units; holds "999.99 MB"

/// A line such as "VmRSS: 1024 kB" of one of the kernel's reports; 0 if there is none.
std::int64_t ReadBytes(const char* report, std::string_view name) {
    std::ifstream file(report);
    std::int64_t kilobytes = 0;
    // Words are compared whole, so the name has to include its colon. "VmRSS: 1024 kB" gives 1024
    // * 1024 = 1048576 bytes; a report that cannot be opened gives 0.
    for (std::string word; file >> word;)
        if (word == name && file >> kilobytes) break;
    return kilobytes * Kilobyte;
}

std::string HostName() {
    // The zeroed extra byte ends the text even if gethostname cuts a long name without ending it.
    char name[HOST_NAME_MAX + 1] = "";
    gethostname(name, HOST_NAME_MAX);
    return name;
}

std::size_t BlockSize(const Tracked& object) {
    // malloc_usable_size needs the very address that malloc gave out. Tracked may be a base at
    // some offset, and dynamic_cast to a void pointer finds the start of the whole object. The
    // object must therefore be a heap block of its own; memory that its members hold elsewhere is
    // not included.
    return malloc_usable_size(const_cast<void*>(dynamic_cast<const void*>(&object)));
}

void DrawRow(DebugGui& gui, const std::string& type, const std::string& count, const std::string& size) {
    gui.Row([&] {
        gui.Label(type, {}, {gui.Room().x - 2 * NumberColumn - DebugGui::FontSize, 0});
        gui.Label(count, {}, {NumberColumn, 0});
        gui.Label(size, {}, {NumberColumn, 0});
    });
}

} // namespace

void SystemInfoPane::Draw(DebugGui& gui) {
    if (_isProfilerDetail)
        DrawSample(gui);
    else
        DrawDevice(gui);
}

void SystemInfoPane::DrawDevice(DebugGui& gui) {
    constexpr const char* Process = "/proc/self/status";
    const auto size = [&](const char* label, std::int64_t bytes) {
        gui.Label(label + CommandHepler::GetByteLengthString(bytes));
    };
    // The word struct is needed, because the function mallinfo2 hides the type of the same name.
    const struct mallinfo2 heap = mallinfo2();
    gui.Label("设备唯一识别号为:  " + Device::Current().uniqueId);
    gui.Label("设备名称为:   " + HostName());
    gui.Label(Format("设备最大内存为:   {0}MB", ReadBytes("/proc/meminfo", "MemTotal:") / Kilobyte / Kilobyte));
    size("程序向操作系统预申请内存为:    ", ReadBytes(Process, "VmHWM:"));
    size("C++运行时已用内存为:    ", std::int64_t(heap.uordblks));
    size("C++运行时堆大小为:    ", std::int64_t(heap.arena));
    // Blocks that malloc took with mmap are counted in hblkhd and not in uordblks, so the two are
    // added.
    size("程序堆内存总占用为:    ", std::int64_t(heap.uordblks + heap.hblkhd));
    size("程序内存总占用为:    ", ReadBytes(Process, "VmRSS:"));
    size("目前预留内存为:    ", ReadBytes(Process, "VmSize:"));
    if (!gui.Button("查看详细内存占用", {DebugGui::Fill, 0})) return;
    _isProfilerDetail = true;
    InitProfiler();
}

void SystemInfoPane::DrawSample(DebugGui& gui) const {
    gui.Label("<b>内存占用详细</b>");
    if (!_sampleTime) return gui.Label("<b>Please take sample first.</b>");
    gui.Label(Format("<b>{0} Objects ({1}) obtained at {2}.</b>", _sampleCount,
                     CommandHepler::GetByteLengthString(_sampleSize), *_sampleTime));
    DrawRow(gui, "<b>Type</b>", "<b>Count</b>", "<b>Size</b>");
    for (const ProfilerItem& row : _records)
        DrawRow(gui, row.Name, ToText(row.Count), CommandHepler::GetByteLengthString(row.Size));
}

void SystemInfoPane::InitProfiler() {
    _records.clear();
    _sampleTime = Clock::Now();
    _sampleSize = _sampleCount = 0;
    // Count follows the children itself, so only roots are passed.
    for (const Transform* root : Scene::Current().Roots()) Count(root->Object());
    for (const SceneObject* root : Templates::Loaded()) Count(*root);
    for (const LoadedAsset& asset : Renderer::Get().LoadedAssets())
        Count(asset.kind == LoadedAsset::Kind::Texture ? "Texture" : "Mesh", asset.bytes);
    for (const std::size_t bytes : Speaker::Current().LoadedSizes()) Count("Sound", bytes);
    // Negating the size puts the largest first; equal sizes go by the smaller count, then by name.
    std::ranges::sort(_records, {}, [](const ProfilerItem& row) { return std::tuple(-row.Size, row.Count, row.Name); });
}

void SystemInfoPane::Count(const SceneObject& object) {
    Count(TypeName<SceneObject>(), BlockSize(object));
    for (const auto& owned : object.Components()) {
        const Component& component = *owned;
        // typeid of a reference gives the object's own class, so components are grouped by that
        // and not under Component.
        Count(TypeName(typeid(component)), BlockSize(component));
    }
    for (const Transform* child : object.GetTransform().Children()) Count(child->Object());
}

void SystemInfoPane::Count(const std::string& type, std::size_t bytes) {
    auto row = std::ranges::find(_records, type, &ProfilerItem::Name);
    // Inserting may move the rows, so the iterator has to be replaced by the one that insert
    // returns.
    if (row == _records.end()) row = _records.insert(row, {type});
    ++row->Count;
    ++_sampleCount;
    row->Size += std::int64_t(bytes);
    _sampleSize += std::int64_t(bytes);
}

} // namespace kelp
