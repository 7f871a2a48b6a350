#include "app/Launch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/device/SaveFile.h"
#include "engine/device/Window.h"

namespace kelp {
namespace {

using testing::HasSubstr;

/// A launch in a window that needs no display, whose message boxes are only recorded.
class LaunchTest : public testing::Test {
protected:
    LaunchTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Window::ReplaceMessageBox(
            [this](const std::string& title, const std::string& text) { shown.push_back(title + ": " + text); });
    }
    ~LaunchTest() override {
        Window::ReplaceMessageBox(nullptr);
        unsetenv("SDL_VIDEODRIVER");
    }

    TemporaryFolder folder;
    std::vector<std::string> shown;
};

TEST_F(LaunchTest, WhatStopsTheLaunchIsShownInAWindowOfItsOwnToo) {
    std::ofstream(folder.Path() / "file") << "not a folder";
    const SaveFile running(folder.Path() / "running");
    TakeFaults();
    const struct {
        std::filesystem::path dataFolder;
        std::string reason;
    } refusals[] = {
        {folder.Path() / "file/save", "cannot write to"},
        {folder.Path() / "running", "another game is already using"},
    };
    for (const auto& [dataFolder, reason] : refusals) {
        SCOPED_TRACE(reason);
        shown.clear();
        std::string said;
        try {
            Launch({.dataFolder = dataFolder});
        } catch (const std::runtime_error& error) {
            said = error.what();
        }
        EXPECT_THAT(said, HasSubstr(reason));
        EXPECT_THAT(shown, testing::ElementsAre("Kelpwood: Kelpwood cannot start:\n" + said));
    }
}

} // namespace
} // namespace kelp
