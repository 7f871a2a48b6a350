/*
 * Tables of inputs and exact results for the small value types and functions that the rest of the
 * engine builds on. The tests need no engine and share no state. The cases concentrate on the
 * edges: rounding, empty ranges, leap days, opposite directions and broken input.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Ahead.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace kelp {
namespace {

TEST(Format, FillsPlaceholders) {
    // Digits asked for are a minimum, so 123 stays whole under D2. Halves round away from zero,
    // -0.04 loses its sign when it rounds to zero, and a float shows at most seven significant
    // digits. A negative width aligns to the left.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}/{0} {{x}}", 10, "3"), "3/10 {x}"},
        {Format("{0:D2}:{1:D2} {2:00}", 5, 123, 7), "05:123 07"},
        {Format("{0:0.00} {1:0.##} {2:F1} {3:0}", 1.5f, 2.5, -0.04, 2.5), "1.50 2.5 0.0 3"},
        {Format("{0} {1} {2}", 0.1f, 12345678.0f, 3.0), "0.1 1.234568E+07 3"},
        {Format("{0} {1}", true, Weekday::Monday), "True Monday"},
        {Format("[{0,3}][{0,-3}]", 1), "[  1][1  ]"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    for (const char* broken : {"{1}", "{0", "}", "{x}", "{0:?}"})
        EXPECT_THROW(Format(broken, 1), std::invalid_argument);
}

TEST(Prefetch, AsksForEveryCacheLineThatTheMemoryTouches) {
    struct Case {
        std::uintptr_t address;
        std::size_t bytes;
        std::uintptr_t first;
        std::size_t count;
    };
    // Lines are 64 bytes long and `first` is an address, not an index. 100 bytes from 40 end at
    // 139 and touch the lines at 0, 64 and 128. No bytes touch no line, while two bytes at 63
    // already touch two.
    const Case cases[] = {
        {0, 0, 0, 0},    {0, 1, 0, 1},      {0, 64, 0, 1},     {63, 2, 0, 2},
        {40, 100, 0, 3}, {176, 24, 128, 2}, {130, 64, 128, 2}, {256, 129, 256, 3},
    };
    for (const auto& [address, bytes, first, count] : cases) {
        const CacheLines lines(address, bytes);
        EXPECT_EQ(lines.first, first) << address << " " << bytes;
        EXPECT_EQ(lines.count, count) << address << " " << bytes;
    }
}

TEST(DateTime, KnowsTheCalendarAndReadsOnlyRealDates) {
    const DateTime leap(2028, 2, 28, 23, 59, 30);
    EXPECT_EQ(leap.AddSeconds(45).ToString(), "2028-02-29 00:00:15");
    EXPECT_EQ(leap.DayOfWeek(), Weekday::Monday);
    EXPECT_EQ(DateTime::Parse(leap.ToString()), leap);
    EXPECT_EQ(DateTime::Parse("2028-02-28"), leap.Date());
    // The last text has its dashes in the right places, and would pass as negative numbers if
    // signs were accepted.
    for (const char* broken : {"", "soon", "2027-02-29", "2028-02-28 25:00:00", "2028-99-01", "-999--9--9"})
        EXPECT_EQ(DateTime::Parse(broken), std::nullopt) << broken;
}

TEST(Math, RotationBetweenTurnsTheFirstDirectionOntoTheSecond) {
    // The pairs include equal, opposite and nearly opposite directions, where the cross product
    // gives little or no axis to turn about. Lengths differ too, and the turn must remain a unit
    // quaternion.
    const std::vector<std::pair<Vec3, Vec3>> pairs{
        {AxisRight, {0, 1, 0}},      {AxisRight, {0, -1, 0}},    {AxisRight, {-1, 0, 0}},
        {AxisRight, AxisRight},      {{3, 4, 0}, {-0.5f, 2, 0}}, {{0, -2, 0}, {1, 1e-4f, 0}},
        {{1, 0, 0}, {-1, 1e-3f, 0}}, {{1, 2, 3}, {-2, 0, 1}},    {AxisUp, {0, 0, 5}},
    };
    for (const auto& [from, to] : pairs) {
        const Quat turn = RotationBetween(from, to);
        EXPECT_NEAR(glm::length(turn), 1, 1e-5f)
            << from.x << "," << from.y << "," << from.z << " to " << to.x << "," << to.y << "," << to.z;
        EXPECT_LT(Distance(turn * Normalized(from), Normalized(to)), 1e-5f)
            << from.x << "," << from.y << "," << from.z << " to " << to.x << "," << to.y << "," << to.z;
    }
    // Between opposites in the plane it turns about the forward axis, and stays in the plane.
    EXPECT_LT(Distance(RotationBetween(AxisRight, -AxisRight) * AxisUp, -AxisUp), 1e-5f);
}

TEST(Random, AnIntRangeExcludesItsUpperEnd) {
    RandomStream stream(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(stream.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower end.
    EXPECT_EQ(stream.Range(4, 4), 4);
}

TEST(Strings, MalformedUtf8DoesNotSwallowWhatFollows) {
    // E6 B5 begins a character of three bytes that "z" interrupts. The unfinished part becomes one
    // replacement character and "z" is kept; the stray 80 becomes another.
    EXPECT_EQ(DecodeUtf8("a海\xE6\xB5z\x80"), U"a海\uFFFDz\uFFFD");
}

} // namespace
} // namespace kelp
