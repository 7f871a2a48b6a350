/*
 * Shows damage numbers at chosen places and compares the active texts under the canvas, to prove
 * that a new number ends just those it would overlap and that the rest disappear with time.
 */
#include <set>

#include "engine/canvas/Text.h"
#include "shooter/effects/GameUIFx.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

class DamageNumbersTest : public EngineTest {
protected:
    using Texts = std::multiset<std::string>;

    static Texts Shown() {
        Texts texts;
        // The template is an inactive child of the same canvas, hence the filter.
        for (const Text* text : At("Numbers").FindAllInChildren<Text>())
            if (text->Object().IsActiveSelf()) texts.insert(text->GetText());
        return texts;
    }
};

TEST_F(DamageNumbersTest, ANewNumberEndsOnlyThoseThatItWouldCover) {
    Spawn(R"({"name": "Numbers", "rect": {}, "Canvas": {"mode": "World"}, "GameUIFx": {"bleedTextFxTpl": "Number"},
              "children": [{"name": "Number", "active": false, "Text": {}, "BleedTextFx": {"numText": "."}}]})");
    GameUIFx& numbers = GameUIFx::Instance();
    numbers.PlayHurtTextFx({-30, 0, 0}, 1);
    numbers.PlayHurtTextFx({30, 0, 0}, 2);
    numbers.PlayHurtTextFx({0, 100, 0}, 3);
    Play(0.2);
    EXPECT_EQ(Shown(), (Texts{"-1", "-2", "-3"}));
    // Lands 30 from the first two and 100 from the third.
    numbers.PlayHurtTextFx({0, 0, 0}, 400);
    EXPECT_EQ(Shown(), (Texts{"-3", "-400"}));
    Play(0.7);
    EXPECT_EQ(Shown(), Texts{});
}

} // namespace
} // namespace kelp
