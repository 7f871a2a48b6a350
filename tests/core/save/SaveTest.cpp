#include "core/save/SavedText.h"
#include "core/save/Storage.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using namespace testing;

using SaveTest = EngineTest;

TEST_F(SaveTest, CellsKeepTheirValuesUnderTypedKeys) {
    PersistenceData<int> lives("Key", 150);
    EXPECT_EQ(lives.Value(), 150);
    EXPECT_FALSE(Storage::Instance().HasKey(lives.GetKey()));
    lives.SetValue(7);
    PersistenceData<bool>("Key").SetValue(true);
    PersistenceData<float>("Key").SetValue(0.5f);
    PersistenceData<std::string>("Key").SetValue("kelp");

    Restart();
    const Storage& storage = Storage::Instance();
    EXPECT_EQ(storage.GetInt("PersistenceData_System.Int32_Key"), 7);
    EXPECT_EQ(storage.GetInt("PersistenceData_System.Boolean_Key"), 1);
    EXPECT_EQ(storage.GetFloat("PersistenceData_System.Single_Key"), 0.5f);
    EXPECT_EQ(storage.GetString("PersistenceData_System.String_Key"), "kelp");
    EXPECT_EQ(PersistenceData<int>("Key", 150).Value(), 7);

    Storage::Instance().SetString(lives.GetKey(), "another kind");
    EXPECT_EQ(PersistenceData<int>("Key", 150).Value(), 0);
}

TEST_F(SaveTest, EverySetIsStoredAndThenAnnounced) {
    PersistenceData<int> cell("Key", 1);
    Lines changes;
    cell.OnValueChange.Subscribe(Owner(), [&](int before, int now) {
        changes.push_back(Format("{0}>{1} stored {2}", before, now, Storage::Instance().GetInt(cell.GetKey())));
    });
    cell.SetValue(1);
    cell.Add(4);
    cell.Add(INT_MAX);
    EXPECT_THAT(changes, ElementsAre("1>1 stored 1", "1>5 stored 5", "5>2147483647 stored 2147483647"));
}

TEST_F(SaveTest, AnUnreadableTextIsSetAsideAndGivesTheDefault) {
    PersistenceData<std::string> cell("Key");
    const std::string sideKey = cell.GetKey() + SavedText::UnreadableSuffix;
    EXPECT_THAT(SavedText::ReadList<int>(cell), IsEmpty());
    EXPECT_FALSE(SavedText::ReadDate(cell));
    SavedText::WriteList<int>(cell, {3, 1});
    EXPECT_EQ(cell.Value(), R"({"target":[3,1]})");
    EXPECT_THAT(SavedText::ReadList<int>(cell), ElementsAre(3, 1));
    EXPECT_FALSE(Storage::Instance().HasKey(sideKey));

    for (const char* text : {R"({"target":[3,)", R"({"target":[1,"x"]})", R"({"target":[1e99]})", "[1]", "null"}) {
        cell.SetValue(text);
        EXPECT_THAT(SavedText::ReadList<int>(cell), IsEmpty()) << text;
        EXPECT_EQ(Storage::Instance().GetString(sideKey), text);
    }
    cell.SetValue("2026-02-30");
    EXPECT_FALSE(SavedText::ReadDate(cell));
    EXPECT_EQ(Storage::Instance().GetString(sideKey), "2026-02-30");
}

/// A saved record of single values.
struct Parcel {
    KELP_FIELDS(label, count, full)
    std::string label;
    int count = 7;
    bool full = true;
};

TEST_F(SaveTest, AFieldThatCannotBeReadKeepsItsDefaultAndTheRestOfTheRecordStands) {
    PersistenceData<std::string> cell("Key");
    const std::string sideKey = cell.GetKey() + SavedText::UnreadableSuffix;
    for (const char* damaged : {"1e12", "1000000000000", "-1000000000000", R"("abc")", "1.5", "[1]", R"({"n":1})"}) {
        cell.SetValue(
            Format(R"({{"target":[{{"label":"a","count":{0}}},{{"label":1,"count":2,"full":{0}}}]}})", damaged));
        EXPECT_EQ(ToJsonText(SavedText::ReadList<Parcel>(cell)),
                  R"([{"label":"a","count":7,"full":true},{"label":"","count":2,"full":true}])")
            << damaged;
    }
    EXPECT_FALSE(Storage::Instance().HasKey(sideKey));

    // Only what is no record at all sets the text aside.
    for (const char* text : {R"({"target":[{"count":2},5]})", R"({"target":{"count":2}})"}) {
        cell.SetValue(text);
        EXPECT_THAT(SavedText::ReadList<Parcel>(cell), IsEmpty()) << text;
        EXPECT_EQ(Storage::Instance().GetString(sideKey), text);
    }
    // What is not saved is read as strictly as ever.
    EXPECT_THROW(FromJsonText<Parcel>(R"({"count":"abc"})"), DataError);
}

TEST_F(SaveTest, AMapRecordPairsWhatItCan) {
    const auto record = FromJsonText<Serialization<int, int>>(R"({"keys":[1,2,3],"values":[10,20]})");
    EXPECT_EQ(ToJsonText(record), R"({"keys":[1,2],"values":[10,20]})");
}

TEST_F(SaveTest, ACloneSharesNothing) {
    const std::vector source{std::make_shared<int>(5)};
    ++*CopyTool::ListClone(source).at(0);
    EXPECT_EQ(*source[0], 5);
}

} // namespace
} // namespace kelp
