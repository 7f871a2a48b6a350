/*
 * Writes a tiny source tree and its rules file to a temporary folder, then compares the list that
 * CheckLayers returns with the messages expected. The fixture starts from a tree that passes; a
 * test adds or overwrites files to break a rule and calls Check again, which reads the folder
 * afresh.
 */
#include "LayerCheck.h"

#include <fstream>

#include "TemporaryFolder.h"
#include "gmock/gmock.h"

namespace kelp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Replaces a file that is already there, which the tests use to change the rules or, with an empty
// text, to take a file's includes away.
void Write(const std::filesystem::path& file, const std::string& text) {
    create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class LayerCheckTest : public testing::Test {
protected:
    // The order runs from lowest to highest. home may include core and engine, which lie below it;
    // core including home goes upward and passes only through the allowed pair. The included
    // core/Reward.h and engine/Value.h are not written here, so the check does not need them to
    // exist.
    LayerCheckTest() {
        Write(folder.Path() / "rules.txt",
              "order engine standins core home # lowest first\n"
              "core -> home: the reward pays into the base\n");
        Write(src / "core/Reward.cpp", "#include \"core/Reward.h\"\n#include \"home/Base.h\"\n");
        Write(src / "home/Base.h", "#include \"core/Reward.h\"\n#include \"engine/Value.h\"\n");
    }

    std::vector<std::string> Check() const { return CheckLayers(src, folder.Path() / "rules.txt"); }

    // Must stay declared before src, which is built from its path.
    const TemporaryFolder folder;
    const std::filesystem::path src = folder.Path() / "src";
};

TEST_F(LayerCheckTest, DownwardIncludesAndAllowedPairsPass) {
    EXPECT_THAT(Check(), IsEmpty());
}

TEST_F(LayerCheckTest, NamesTheFileAndLineOfEachBrokenRule) {
    // The pair core -> home is allowed, yet this include is reported because it stands in a
    // header. It also shows that angle brackets and a trailing comment do not hide an include.
    Write(src / "core/Reward.h", "#pragma once\n#include <home/Base.h> // the levels\n#include <vector>\n");
    Write(src / "engine/Value.cpp", "#include \"engine/Value.h\"\n#include \"core/Reward.h\"\n");
    Write(src / "standins/Shop.cpp", "// the first line\n#include \"home/Base.h\"\n");
    // Neither an include of the file's own folder nor a bare name such as "Local.h" is a broken
    // rule, so this file must add nothing to the list.
    Write(src / "home/Base.cpp", "#include \"home/Base.h\"\n#include \"Local.h\"\n");
    Write(src / "core/Way.cpp", "#include \"../home/Base.h\" /* up and over */\n");
    Write(src / "core/Other.cpp", "#include \"core/Reward.h\"\n");
    // Matches the whole list in order, sorted by path, so a surplus report for home/Base.cpp or
    // core/Other.cpp would fail here too.
    EXPECT_THAT(Check(),
                ElementsAre(HasSubstr("core/Reward.h:2: includes #include <home/Base.h> // the levels (a header"),
                            HasSubstr("core/Way.cpp:1: includes #include \"../home/Base.h\" /* up and over */ (name"),
                            HasSubstr("engine/Value.cpp:2: includes #include \"core/Reward.h\" (engine "),
                            HasSubstr("standins/Shop.cpp:2: includes #include \"home/Base.h\" (standins")));

    // With the pair gone and the other offenders emptied, what remains is the fixture's own
    // core/Reward.cpp, whose second line was covered by the pair until now.
    Write(folder.Path() / "rules.txt", "order engine standins core home\n");
    Write(src / "core/Reward.h", "#pragma once\n");
    Write(src / "engine/Value.cpp", "");
    Write(src / "standins/Shop.cpp", "");
    Write(src / "core/Way.cpp", "");
    EXPECT_THAT(Check(), ElementsAre(HasSubstr("core/Reward.cpp:2: includes #include \"home/Base.h\" (core -> home "
                                               "is not an allowed pair)")));
}

TEST_F(LayerCheckTest, AnAllowedPairThatNothingUsesAndAFolderOutsideTheOrderAreReported) {
    // Drops the one include that used the pair, so the pair itself is now reported as unused.
    Write(src / "core/Reward.cpp", "#include \"core/Reward.h\"\n");
    // An empty file is enough: the folder is reported, whatever its files include.
    Write(src / "tools/Extra.cpp", "");
    EXPECT_THAT(Check(), ElementsAre(HasSubstr("tools/Extra.cpp: its folder tools is not in the order"),
                                     HasSubstr("core -> home is allowed but no longer used")));
    // These rules differ from the fixture's in a shorter order and a pair without a reason after
    // it; the check throws instead of returning a list.
    Write(folder.Path() / "rules.txt", "order core home\ncore -> home\n");
    EXPECT_THROW(Check(), std::runtime_error);
}

} // namespace
} // namespace kelp
