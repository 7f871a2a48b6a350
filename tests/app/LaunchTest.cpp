#include "app/Launch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "TemporaryFolder.h"
#include "app/Installation.h"
#include "engine/base/Log.h"
#include "engine/device/SaveFile.h"
#include "engine/device/Window.h"
#include "engine/scene/Engine.h"
#include "support/FailingDisk.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/StringTable.h"

namespace kelp {
namespace {

using testing::ElementsAre;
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

/// A text of the strings tables, filled in.
std::string TextOf(const std::string& language, const std::string& tag, const std::string& argument) {
    const Engine texts({{Installation::ContentFolder()}});
    return Format(ReadStringTable(language).at(tag), argument);
}

// The line on stderr says what is wrong, and the window says it in words in the player's language: the one saved, as
// far as the save can be read, or else the system's.
TEST_F(LaunchTest, WhatStopsTheLaunchIsShownInAWindowOfItsOwnTooInThePlayersLanguage) {
    std::ofstream(folder.Path() / "file") << "not a folder";
    SaveFile running(folder.Path() / "running");
    const std::string language = LocalizationModel::CurrentLangSaveKey;
    running.Write({language}, {{language, std::string("zh")}});
    SaveFile(folder.Path() / "full").Write({language}, {{language, std::string("zh")}});
    SaveFile(folder.Path() / "full"); // whose backup is all that a full disk leaves to be read
    TakeFaults();
    const struct {
        std::filesystem::path dataFolder;
        std::string reason, systemLocale, language, tag;
        bool isDiskFull;
    } refusals[] = {
        {folder.Path() / "file/save", "cannot write to", "en_GB.UTF-8", "en", "launch_cannot_write", false},
        {folder.Path() / "running", "another game is already using", "en_GB.UTF-8", "zh", "launch_in_use", false},
        {folder.Path() / "full", "the disk is full", "en_GB.UTF-8", "zh", "launch_disk_full", true},
        {folder.Path() / "fresh", "the disk is full", "zh_CN.UTF-8", "zh", "launch_disk_full", true},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.dataFolder);
        setenv("LANGUAGE", refusal.systemLocale.c_str(), 1);
        shown.clear();
        std::string said;
        {
            const std::optional<FailingDisk> disk = refusal.isDiskFull ? std::optional<FailingDisk>(0) : std::nullopt;
            try {
                Launch({.dataFolder = refusal.dataFolder});
            } catch (const std::runtime_error& error) {
                said = error.what();
            }
        }
        unsetenv("LANGUAGE");
        EXPECT_THAT(said, HasSubstr(refusal.reason));
        EXPECT_THAT(shown,
                    ElementsAre("Kelpwood: " + TextOf(refusal.language, refusal.tag, refusal.dataFolder.string())));
    }
}

} // namespace
} // namespace kelp
