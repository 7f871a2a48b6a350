/*
 * Checks how text is split into lines, how tags become styled characters and how a label picks its
 * size. Wrapping is tested on TextLayout directly, with the box width measured from a sample
 * string so that no glyph widths are written down. The label tests go through a spawned Text and
 * read the size, line count and missing glyphs after each change, without running a frame in
 * between.
 */
#include "engine/canvas/Text.h"

#include "engine/base/Strings.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
protected:
    /// The lines of a text in a box just as wide as `sample`.
    static std::vector<std::u32string> Wrap(std::string_view text, std::string_view sample) {
        // The sample is measured unwrapped, and the small margin keeps rounding from pushing out a
        // line exactly as wide as the box.
        const TextLayout layout(ParseRichText(text), TextLayout(ParseRichText(sample), INFINITY).width + 0.01f);
        // Line ends count characters without tags, so they must index the decoded plain text and
        // not the UTF-8 bytes.
        const std::u32string plain = DecodeUtf8(WithoutTags(text));
        std::vector<std::u32string> lines;
        for (const TextLayout::Line& line : layout.lines)
            lines.push_back(plain.substr(line.begin, line.end - line.begin));
        return lines;
    }
};

TEST_F(TextTest, BreaksLinesWhereAReaderWould) {
    // Spaces at a break belong to neither line, even when there are two.
    EXPECT_THAT(Wrap("haul the  crystal home", "crystal ho"), ElementsAre(U"haul the", U"crystal", U"home"));
    EXPECT_THAT(Wrap("one\n\ntwo\n", "wide enough"), ElementsAre(U"one", U"", U"two", U""));
    EXPECT_THAT(Wrap("one-time", "one-ti"), ElementsAre(U"one-", U"time"));
    EXPECT_THAT(Wrap("mmmmm", "mm"), ElementsAre(U"mm", U"mm", U"m"));
    // Even a box with almost no width gets one character a line, so wrapping ends.
    EXPECT_THAT(Wrap("mm", ""), ElementsAre(U"m", U"m"));
    EXPECT_THAT(Wrap("收集水晶建造基地", "三个字"), ElementsAre(U"收集水", U"晶建造", U"基地"));
    // A comma may not start a line, so 水 moves down with it, and an opening bracket may not end
    // one.
    EXPECT_THAT(Wrap("收集水，晶（建）", "三个字"), ElementsAre(U"收集", U"水，晶", U"（建）"));
}

TEST_F(TextTest, TagsNestAndAnythingElseIsText) {
    const auto styled = ParseRichText("a<color=\"#FF0000\">b<b><color=black>c</color></b>d</color>e");
    // One entry for each character left once the tags are gone: a, b, c, d, e.
    ASSERT_EQ(styled.size(), 5u);
    EXPECT_EQ(styled[1].color, Color::FromHex(0xff0000));
    EXPECT_EQ(styled[2].color, Color::Black());
    EXPECT_EQ(styled[3].color, styled[1].color);
    EXPECT_FALSE(styled[0].color || styled[4].color);
    EXPECT_TRUE(styled[2].bold && !styled[3].bold);
    // Unknown, malformed or unopened tags stay in the text as they were typed.
    for (const char* literal : {"1 < 2 > 0", "<color=#12>x", "x</b>", "<", "<>"})
        EXPECT_EQ(WithoutTags(literal), literal);
}

TEST_F(TextTest, ShrinksToFitAndReportsWhatStillDoesNot) {
    Text& text = Spawn(R"({"rect": {"size": [200, 44]}, "Text": {"text": "Go", "minSize": 20}})").Get<Text>();
    EXPECT_EQ(text.DrawnSize(), 40);
    text.SetText("Unbreakables");
    // A single word cannot wrap at a space, so it must shrink, but it fits before reaching the
    // minimum of 20.
    EXPECT_THAT(text.DrawnSize(), testing::AllOf(testing::Lt(40), testing::Gt(20)));
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_FALSE(text.Overflows());

    text.SetText("Far too many words for a label of this size, however small they are made");
    EXPECT_EQ(text.DrawnSize(), 20);
    EXPECT_TRUE(text.Overflows());
    text.GetRect().SetSize({900, 400});
    // More room brings the size back up to 40 and no further, so shrinking is not permanent.
    EXPECT_EQ(text.DrawnSize(), 40);
    EXPECT_FALSE(text.Overflows());

    text.SetText("水晶\nok \U0001F980");
    // The line break and the Chinese characters are not reported, only the emoji without a glyph.
    EXPECT_EQ(text.MissingGlyphs(), U"\U0001F980");
}

} // namespace
} // namespace kelp
