/*
 * Checks the journal through StandinState and StandinAccountBook, as the server's own state uses
 * it, by looking at the files left on disk. The tests cover what one save appends, what survives a
 * process killed with SIGKILL, and how folding keeps the journal bounded until a clean end removes
 * it. Sizes and file contents are compared between saves, so the order of the saves is part of
 * each test.
 */
#include "StateJournal.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "StandinAccountBook.h"
#include "StandinServer.h"
#include "StateFile.h"

namespace standin
{
namespace
{

using nlohmann::json;

class StateJournalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id gives test processes running side by side their own folders; SetUp also
        // clears one left by an earlier run.
        dir = std::filesystem::temp_directory_path() / ("gc_standin_journal_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path File() const { return dir / "state.json"; }
    // A missing journal counts as 0 bytes, the same as an empty one.
    uintmax_t JournalBytes() const
    {
        std::error_code ignored;
        const uintmax_t size = std::filesystem::file_size(File().string() + ".journal", ignored);
        return ignored ? 0 : size;
    }

    std::filesystem::path dir;
};

TEST_F(StateJournalTest, ASaveWritesOnlyWhatChangedAndNothingWhenNothingDid)
{
    StandinState state(File());
    StandinAccountBook book(state.Document());
    book.SignInGuest("guest-a", json{{"user", {{"gold", 1}}}});
    ASSERT_TRUE(state.Save());
    const uintmax_t signedIn = JournalBytes();
    EXPECT_GT(signedIn, 0u);

    // A read: the account noted, nothing changed, nothing written.
    json* account = book.Latest();
    ASSERT_NE(account, nullptr);
    ASSERT_TRUE(state.Save());
    EXPECT_EQ(JournalBytes(), signedIn);

    // A change of one account writes that account, not the others.
    book.SignInGuest("guest-b", json{{"user", {{"gold", 1}}}});
    state.Save();
    const uintmax_t two = JournalBytes();
    account = book.Latest();
    (*account)["user"]["gold"] = 7;
    state.Document()["lobby"] = json{{"guilds", json::array()}};
    state.Save();
    const std::string journal = *ReadWholeFile(File().string() + ".journal");
    // Everything past the earlier size is what the last save appended.
    const std::string last = journal.substr(two);
    EXPECT_NE(last.find("\"lobby\""), std::string::npos);
    EXPECT_NE(last.find("\"gold\":7"), std::string::npos);
    EXPECT_EQ(last.find("\"10000001\""), std::string::npos) << "the first account is not written again";
    EXPECT_EQ(std::count(last.begin(), last.end(), '\n'), 2) << "the account and the lobby";
}

TEST_F(StateJournalTest, AKilledServerLosesNoAnsweredChangeAndATornLineIsSkipped)
{
    // The child writes one byte once its save has returned, and the parent waits for it, so the
    // kill cannot come before the change is saved.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::close(ready[0]);
        StandinState state(File());
        StandinAccountBook book(state.Document());
        book.SignInGuest("guest-a", json{{"user", {{"gold", 1}}}});
        (*book.Latest())["user"]["gold"] = 42;
        state.Save();
        const char done = 'k';
        if (::write(ready[1], &done, 1) != 1)
            ::_exit(1);
        // The child must never leave this block: the state's destructor would write a snapshot,
        // and the test is about an end without one.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char done = 0;
    // The parent has closed its own write end, so a child that dies early makes this read return 0
    // instead of hanging.
    ASSERT_EQ(::read(ready[0], &done, 1), 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    // The child is gone for certain before its files are looked at.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(std::filesystem::exists(File())) << "no snapshot was written on the request path";

    // A line cut short by the kill follows the whole ones.
    std::ofstream(File().string() + ".journal", std::ios::app) << R"({"p":["lobby"],"v":{"gui)";
    StandinState restarted(File());
    StandinAccountBook book(restarted.Document());
    const json* account = book.Latest();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ((*account)["user"]["gold"], 42);
    EXPECT_FALSE(restarted.Document().contains("lobby"));
    // The start folded the journal into the snapshot.
    EXPECT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(JournalBytes(), 0u);
}

TEST_F(StateJournalTest, TheJournalFoldsIntoTheSnapshotOffTheCallsAndStaysBounded)
{
    // Both are kept outside the block below, whose end destroys the state and so triggers the
    // clean stop that is checked afterwards.
    std::string userId;
    int last = 0;
    {
        StandinState state(File());
        StandinAccountBook book(state.Document());
        // The padding makes each journal line over 64 KiB, since a change of gold writes the whole
        // account again.
        book.SignInGuest("guest-a", json{{"user", {{"gold", 0}, {"pad", std::string(64 * 1024, 'x')}}}});
        state.Save();
        // Enough changes to pass the journal's bound more than once.
        const int rounds = static_cast<int>(StateJournal::CompactBytes / (64 * 1024)) * 2 + 8;
        for (int i = 1; i <= rounds; ++i)
        {
            (*book.Latest())["user"]["gold"] = i;
            ASSERT_TRUE(state.Save());
        }
        // Past the bound while a fold is under way, the journal grows on until the fold ends.
        EXPECT_LT(JournalBytes(), 2 * StateJournal::CompactBytes) << "the journal stays bounded";
        userId = (*book.Latest())["user_id"].get<std::string>();
        last = rounds;
    }
    // The clean end wrote the snapshot whole and dropped the journals.
    EXPECT_EQ(JournalBytes(), 0u);
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".journal.old"));
    // The last round's value shows that no change was lost across the folds.
    EXPECT_EQ(json::parse(*ReadWholeFile(File()))["accounts"][userId]["user"]["gold"], last);
}

} // namespace
} // namespace standin
