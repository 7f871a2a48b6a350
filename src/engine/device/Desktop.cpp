/*
 * Passes addresses and clipboard text on to the desktop once connected, and keeps its own record
 * either way. Vibration is only counted and logged.
 */
#include "engine/device/Desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/base/Log.h"

namespace kelp {
namespace {

/// Anything else could be taken for an option, a local file or a program.
bool IsWebOrMail(const std::string& address) {
    return address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
}

// Takes a copy because the argument array wants writable characters. No shell is involved, so the
// address arrives as one argument whatever it contains.
bool StartOpener(std::string address) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // Somebody must wait for the child, or it would stay behind as a zombie after it ends. A
    // thread of its own keeps the game from blocking.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach(); // it may live as long as the browser
    return true;
}

} // namespace

void Desktop::OpenAddress(const std::string& address) {
    openedAddresses.push_back(address);
    // The order matters: no process starts unless the desktop is connected and the address has
    // passed the check.
    const bool opened = isConnected && IsWebOrMail(address) && StartOpener(address);
    if (!opened) Log::Info("Nothing here opens {0}", address);
}

void Desktop::SetClipboard(const std::string& text) {
    clipboard = text;
    if (isConnected && SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy: {0}", SDL_GetError());
}

std::string Desktop::Clipboard() const {
    if (!isConnected) return clipboard;
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Desktop::Vibrate(float seconds, float strength) {
    ++timesVibrated;
    Log::Info("Vibration: {0:0.###} s at strength {1:0.##}", seconds, strength);
}

} // namespace kelp
