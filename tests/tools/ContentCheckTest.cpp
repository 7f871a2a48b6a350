/*
 * Fills a temporary data folder with small files that are wrong in different ways, runs
 * CheckContent on it, and looks for each expected message among the reported faults.
 */
#include "ContentCheck.h"

#include <fstream>

#include "engine/base/Log.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(ContentCheckTest, FindsStrayFilesBadDataAndMissingTexts) {
    const TemporaryFolder folder;
    const std::pair<const char*, const char*> files[] = {
        {"tables/Stray.json", "{}"},
        {"templates/Sign.json", R"({"SpriteView": {"sprite": "nowhere"}})"},
        {"strings/strings-en.xml", R"(<Resources><s name="Yes" text="Yes"/><s name="No" text="No"/></Resources>)"},
        {"strings/strings-zh.xml", R"(<Resources><s name="Yes" text="是"/></Resources>)"},
        {"strings/strings-fr.xml", "<Resources>\n<s name=></Resources>"},
    };
    for (const auto& [name, text] : files) {
        create_directories((folder.Path() / name).parent_path());
        std::ofstream(folder.Path() / name) << text;
    }
    CheckContent(folder.Path());

    // Taking the faults also keeps them from failing the test when it ends.
    const std::vector<std::string> faults = TakeFaults();
    for (const char* expected : {"tables/Stray.json: nothing loads", "nowhere",
                                 "\"No\" is not in strings/strings-zh.xml", "strings-fr.xml: line 2"})
        EXPECT_THAT(faults, Contains(HasSubstr(expected)));
    // A text that both readable tables have must not be named, which a check that reported every
    // text would fail.
    EXPECT_THAT(faults, testing::Not(Contains(HasSubstr("\"Yes\""))));
}

} // namespace
} // namespace kelp
