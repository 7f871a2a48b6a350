/*
 * Photographs gallery entries in each wanted language and shape, with a new driver for each
 * picture so that none inherits state from the last. A picture that fails is noted and the loop
 * goes on, so that one run reports everything at once. Only a run without failures and without
 * --only goes on to check that each dialog template has an entry.
 */
#include <cstdio>

#include "Command.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "gallery/Gallery.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationConfig.h"

namespace kelp {
namespace {

struct Shape {
    const char* name;
    Vec2Int size;
};

// The name is both the value of --shape and the last part of the picture's name; 450 by 1000, for
// example, is 9 to 20.
constexpr Shape Shapes[] = {{"9x16", {540, 960}}, {"9x20", {450, 1000}}, {"3x4", {720, 960}}};

// The underscore matters: for the screen Shop, Shop_Empty counts but Shopping does not.
bool IsPictureOf(const std::string& picture, const std::string& screen) {
    return picture == screen || picture.starts_with(screen + "_");
}

// The picture is saved before the checks throw, so that a failed one can still be looked at.
void Photograph(const std::string& name, const std::string& language, const Shape& shape, const std::string& folder) {
    Driver driver({.shotsFolder = folder, .screenSize = shape.size});
    Gallery::All().at(name).Stage(driver, language);
    const std::string picture = Format("{0}-{1}-{2}", name, language, shape.name);
    driver.Screenshot(picture);

    std::vector<std::string> blemishes = FindBlemishes();
    // Without an underscore, find gives npos and substr keeps the whole name.
    const std::string screen = name.substr(0, name.find('_'));
    const bool isScreen = Resources::Exists("templates/Dialogs/" + screen + ".json");
    if (isScreen && !DialogManager::Instance().GetDialog(screen).IsActive()) blemishes.emplace_back("it is not open");
    if (!blemishes.empty()) throw std::runtime_error("\n    " + Join(blemishes, "\n    "));
}

// The driver provides the running engine while the list is read; the codes are copied out before
// it ends.
std::vector<std::string> LanguageCodes() {
    const Driver driver;
    std::vector<std::string> codes;
    for (const Language& language : LocalizationConfig::Instance().LanguageList) codes.push_back(language.LangaugeCode);
    return codes;
}

void CheckEveryScreenHasAPicture() {
    const Driver driver;
    for (const std::string& screen : Resources::List("templates/Dialogs", ".json"))
        if (std::ranges::none_of(Gallery::All(), [&](const auto& entry) { return IsPictureOf(entry.first, screen); }))
            throw std::runtime_error(screen + " has no KELP_GALLERY entry");
}

} // namespace

KELP_COMMAND(gallery, "DIR [--only NAME,NAME] [--language CODE] [--shape 9x16|9x20|3x4]",
             "Photographs every screen in each language and shape, and reports what does not fit.") {
    const std::optional<std::string> only = line.TakeOption("--only"), onlyLanguage = line.TakeOption("--language"),
                                     onlyShape = line.TakeOption("--shape"), folder = line.TakeWord();
    line.ExpectEnd();
    if (!folder) throw std::invalid_argument("name a folder for the pictures");
    const auto isWanted = [&](const std::string& name) {
        const auto isNamed = [&](std::string_view wanted) { return IsPictureOf(name, std::string(wanted)); };
        return !only || std::ranges::any_of(Split(*only, ','), isNamed);
    };

    const std::vector<std::string> languages = LanguageCodes();
    std::vector<std::string> failures;
    int taken = 0;
    for (const auto& [name, entry] : Gallery::All())
        for (const std::string& language : languages)
            for (const Shape& shape : Shapes) {
                // A missing option falls back to the loop's own value, so the comparison then lets
                // it pass.
                if (!isWanted(name) || onlyLanguage.value_or(language) != language) continue;
                if (onlyShape.value_or(shape.name) != shape.name) continue;
                try {
                    // Counted before the attempt, so that a run in which every picture fails is
                    // not reported as matching nothing.
                    ++taken;
                    Photograph(name, language, shape, *folder);
                } catch (const std::exception& error) {
                    failures.push_back(Format("{0} ({1}, {2}): {3}", name, language, shape.name, error.what()));
                }
            }
    if (taken == 0) throw std::invalid_argument("no picture matches");
    if (!failures.empty()) throw std::runtime_error(Join(failures, "\n"));
    if (!only) CheckEveryScreenHasAPicture();
    std::printf("%d pictures in %s\n", taken, folder->c_str());
}

} // namespace kelp
