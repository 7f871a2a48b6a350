/*
 * Checks that saved values survive restarts, kills, damaged files and failing writes. WriteState
 * sets a group of keys that belong together, a frame or the closing of the engine saves them, and
 * ReopenState starts a new engine and checks that they all come from the same state. Opening also
 * copies the save to a backup, so the order of Open and WriteState decides which state each file
 * holds. FailingDisk lets a given number of writes through and then fails, which lets tests stop a
 * save at each write in turn.
 */
#include "engine/device/SaveStore.h"

#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <random>

#include "engine/base/Log.h"
#include "engine/device/SaveFile.h"
#include "support/EngineTest.h"
#include "support/FailingDisk.h"

namespace kelp {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Twelve values of 900 bytes make 10800 bytes a state, so a save cut short would show as a mix of
// two states.
constexpr int KeysPerFrame = 12;

class SaveStoreTest : public testing::Test {
protected:
    SaveStore& Open() {
        // The old engine must let go of the folder before a new one opens it, since a save in use
        // is refused. If opening throws, no engine is left.
        engine.reset();
        engine.emplace(EngineOptions{{}, folder.Path()});
        return SaveStore::Current();
    }
    void Frame() { engine->Frame(0.01); }

    /// Large enough to span several pages.
    static std::string Filler(int state) { return std::string(900, static_cast<char>('a' + state % 26)); }
    static void WriteState(int state) {
        // Fillers repeat after 26 states, but neighbouring states always differ, which is enough
        // to tell a half-written frame.
        for (int i = 0; i < KeysPerFrame; ++i) SaveStore::Current().SetString(ToText(i), Filler(state));
        SaveStore::Current().SetInt("state", state);
    }
    /// Reopens the save, which must hold all that one WriteState wrote.
    int ReopenState() {
        const SaveStore& store = Open();
        const int state = store.GetInt("state");
        // Compared with == inside EXPECT_TRUE so that a failure prints the key and not two strings
        // of 900 characters.
        for (int i = 0; i < KeysPerFrame; ++i) EXPECT_TRUE(store.GetString(ToText(i)) == Filler(state)) << i;
        return state;
    }
    // A file that cannot be opened reads as empty.
    static std::string Bytes(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    TemporaryFolder folder;
    // Declared after the folder so that it is destroyed first and closes its files before the
    // folder goes.
    std::optional<Engine> engine;
};

TEST_F(SaveStoreTest, KeepsEachKindAcrossRuns) {
    // The length is given because the text holds a zero byte: 8 characters, the zero and two
    // characters of 3 bytes each make 15.
    const std::string awkward("'); DROP\0海藻", 15);
    SaveStore& first = Open();
    first.SetInt("int", INT_MIN);
    first.SetFloat("float", 2);
    first.SetString("digits", "12");
    first.SetString(awkward, awkward);
    first.SetString("empty", "");
    first.SetInt("gone", 1);
    // Saves "gone" first, so that the deletion has to remove a stored value and not just a pending
    // one.
    Frame();
    first.DeleteKey("gone");
    first.Flush();

    const SaveStore& store = Open();
    EXPECT_THAT(store.Keys(), testing::ElementsAre(awkward, "digits", "empty", "float", "int"));
    EXPECT_EQ(store.GetInt("int"), INT_MIN);
    EXPECT_EQ(store.GetFloat("float"), 2);
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_EQ(store.GetString("empty", "default"), "");
    // A key holding another kind of value counts as absent: no number is converted and no text
    // parsed.
    EXPECT_EQ(store.GetInt("float", 7), 7);
    EXPECT_EQ(store.GetInt("digits", 7), 7);
    EXPECT_EQ(store.GetString("int", "default"), "default");
}

TEST_F(SaveStoreTest, AResetThatIsSealedStaysEmpty) {
    Open().SetInt("coins", 5);
    SaveStore& store = Open();
    store.DeleteAll();
    store.Seal();
    // Set after the seal, so it must not reach the file.
    store.SetInt("coins", 5);
    EXPECT_THAT(Open().Keys(), testing::IsEmpty());
}

TEST_F(SaveStoreTest, AKilledGameReopensOnItsLastWholeFrame) {
    constexpr int Kills = 40;
    // Shared memory, because after fork() an ordinary variable would be a separate copy and the
    // parent would not see the child's progress.
    void* page = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& lastFinished = *new (page) std::atomic<int>(0);
    std::mt19937 random(1);
    Open();
    // Gives a kill during the child's first frame a whole earlier state to fall back on.
    WriteState(0);
    for (int round = 0, state = 0; round < Kills; ++round) {
        // Closed before the fork, so that the child can open the save and inherits no open one.
        engine.reset();
        lastFinished = state;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Ends the child by itself should the parent stop before killing it.
            alarm(60);
            // Progress is noted only after Frame() has returned, so the noted state is already
            // saved.
            for (Open();; lastFinished = state) {
                WriteState(++state);
                Frame();
            }
        }
        // Every other kill is sure to fall among the frames; the rest also hit the opening and the backup.
        while (round % 2 == 1 && lastFinished == state && waitpid(child, nullptr, WNOHANG) == 0) usleep(200);
        usleep(random() % 15000);
        // Fails if the child ended by itself, since the loop above would then have reaped it
        // already.
        ASSERT_EQ(kill(child, SIGKILL), 0);
        waitpid(child, nullptr, 0);
        // The child counted in its own copy of state, so the parent takes the number from the
        // save.
        state = ReopenState();
        // The difference is 1 when the kill falls after a save but before the child has noted it.
        EXPECT_THAT(state - lastFinished, testing::AnyOf(0, 1));
    }
    // Each of the 20 odd rounds waits for at least one finished frame.
    EXPECT_GE(lastFinished, Kills / 2);
    // A kill must not leave a file that is taken for damaged.
    EXPECT_FALSE(fs::exists(folder.Path() / "save.db.damaged1"));
    munmap(page, sizeof(int));
}

TEST_F(SaveStoreTest, ADamagedSaveIsSetAsideAndTheBackupUsed) {
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(50); },
        [](std::string& bytes) { bytes.resize(8192); },
        [](std::string& bytes) { bytes.resize(bytes.size() - 3); },
        [](std::string& bytes) { std::ranges::fill(bytes, 0); },
        [](std::string& bytes) { std::fill(bytes.end() - 4096, bytes.end(), 0); },
    };
    const fs::path file = folder.Path() / SaveFile::FileName;
    Open();
    // Each pass of the loop starts from this state: the one before it ended by restoring state 1
    // from the backup.
    WriteState(1);
    int number = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++number);
        Open(); // backs state 1 up
        WriteState(2);
        // Closing saves state 2 and releases the file, so the bytes read next are complete.
        engine.reset();
        std::string bytes = Bytes(file);
        damage(bytes);
        std::ofstream(file, std::ios::binary) << bytes;

        EXPECT_EQ(ReopenState(), 1);
        const fs::path aside = Format("{0}.damaged{1}", file.string(), number);
        // The damaged file must be kept byte for byte, under a number that goes up with each one
        // set aside.
        EXPECT_TRUE(fs::exists(aside) && Bytes(aside) == bytes);
    }
}

TEST_F(SaveStoreTest, StartsAfreshWhenTheBackupIsDamagedToo) {
    for (const char* name : {SaveFile::FileName, SaveFile::BackupName}) std::ofstream(folder.Path() / name) << "junk";
    Open().SetInt("coins", 5);
    EXPECT_EQ(Open().GetInt("coins"), 5);
    EXPECT_EQ(Bytes(folder.Path() / "save.backup.db.damaged1"), "junk");
}

TEST_F(SaveStoreTest, AFailingWriteIsReportedLosesNothingAndIsTriedAgain) {
    // Breaks the save at its first write, then its second and so on, until a frame gets through
    // with no failure.
    for (int goodWrites = 0;; ++goodWrites) {
        SCOPED_TRACE(goodWrites);
        for (const bool diskRecovers : {false, true}) {
            Open();
            WriteState(1);
            Frame();
            std::optional<FailingDisk> disk(goodWrites);
            WriteState(2);
            Frame();
            if (!disk->HasFailed()) {
                // Proves that the loop has broken the save at several different writes before
                // ending.
                EXPECT_GT(goodWrites, 3);
                return;
            }
            EXPECT_THAT(TakeFaults(), testing::ElementsAre(HasSubstr("full")));
            if (diskRecovers) {
                disk.reset();
                Frame();
                disk.emplace(0); // so that only that frame can have saved it
            }
            // The engine closes while the disk still fails, so closing cannot save state 2 by
            // itself.
            engine.reset();
            disk.reset();
            TakeFaults();
            EXPECT_EQ(ReopenState(), diskRecovers ? 2 : 1);
        }
    }
}

TEST_F(SaveStoreTest, WhileWritesFailItSaysSoKeepsBothFilesAndThenSavesWhatChangedMeanwhile) {
    const fs::path backup = folder.Path() / SaveFile::BackupName;
    Open();
    WriteState(1);
    Frame();
    SaveStore& store = Open(); // backs state 1 up
    const std::string backedUp = Bytes(backup);
    std::optional<FailingDisk> disk(0);
    // Each state replaces the one before it while none can be saved, so only 4 is left to write.
    for (int state = 2; state <= 4; ++state) {
        WriteState(state);
        Frame();
        EXPECT_TRUE(store.IsFailing()) << state;
    }
    TakeFaults();
    EXPECT_EQ(Bytes(backup), backedUp);
    disk.reset();
    // Nothing is set in this frame; it has to retry what the failed ones left over.
    Frame();
    EXPECT_FALSE(store.IsFailing());
    EXPECT_EQ(ReopenState(), 4);
}

TEST_F(SaveStoreTest, ABackupThatCannotBeMadeLeavesTheLastOneAndNoDraft) {
    const fs::path backup = folder.Path() / SaveFile::BackupName;
    Open();
    WriteState(1);
    Frame();
    Open(); // backs state 1 up
    WriteState(2);
    // Now the save holds state 2 and the backup state 1, so the two can be told apart.
    engine.reset();
    const std::string backedUp = Bytes(backup);
    // Fewer good writes do not let the save open, and the launch refuses (tested there).
    for (int goodWrites = 0;; ++goodWrites) {
        SCOPED_TRACE(goodWrites);
        const FailingDisk disk(goodWrites);
        try {
            Open();
        } catch (const std::runtime_error& error) {
            ASSERT_THAT(error.what(), HasSubstr("disk I/O error"));
            // The disk failed too early for the save itself to open; one more good write is
            // allowed next time.
            continue;
        }
        // The save opened, so the failure must have hit the making of the backup.
        ASSERT_TRUE(disk.HasFailed());
        break;
    }
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(HasSubstr("backing up")));
    EXPECT_EQ(Bytes(backup), backedUp);
    EXPECT_FALSE(fs::exists(folder.Path() / "save.backup.db.new"));
    EXPECT_EQ(ReopenState(), 2);
}

TEST_F(SaveStoreTest, AnUnchangedValueIsNotWrittenAgain) {
    Open();
    WriteState(1);
    Frame();
    // Not a single write is let through, so even one attempt would show as a failure.
    const FailingDisk disk(0);
    WriteState(1);
    Frame();
    EXPECT_FALSE(disk.HasFailed());
}

TEST_F(SaveStoreTest, ASecondProcessIsRefused) {
    Open();
    const auto openAgain = [&] {
        try {
            SaveFile second(folder.Path());
        } catch (const std::runtime_error& error) {
            std::fputs(error.what(), stderr);
            // Leaves the forked child at once, without running the cleanup of the engine it
            // inherited.
            _exit(1);
        }
    };
    // Runs in a child process while this one keeps the save open. If the second open succeeded,
    // openAgain would return and the test would fail.
    EXPECT_EXIT(openAgain(), testing::ExitedWithCode(1), "another game is already using");
}

} // namespace
} // namespace kelp
