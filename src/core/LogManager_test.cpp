/*
 * Checks the game log from entry to file: lines written directly or captured from the engine, the
 * enciphered numbered files they are saved to, and the text a player shares. Engine lines wait in
 * a capture until Update or Save drains it, while direct lines go into the buffer at once, so the
 * tests mind which of these calls comes first. Settings, clock, keys and the log itself are
 * process-wide state, which the base fixture sets before each test and resets after it. A second
 * fixture adds a message recorder to follow the stop that a null-reference exception sets off.
 */
#include "core/LogManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "core/Encrypt.h"
#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Preferences.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "platform/Crypto.h"
#include "platform/SecureStorage.h"

namespace
{

namespace fs = std::filesystem;
using Tag = LogManager::Tag;
using namespace std::chrono_literals;

// Keys are configuration: tests make their own, shaped like the real ones.
std::string MakeKey(std::mt19937& rng)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // Both bounds are inclusive and sizeof counts the terminating zero: 36 characters give a size
    // of 37, so the last index is 35. With sizeof - 1 a key could pick up the zero byte.
    std::uniform_int_distribution<size_t> pick(0, sizeof alphabet - 2);
    std::string key;
    for (int i = 0; i < 32; ++i)
        key.push_back(alphabet[pick(rng)]);
    return key;
}

// The fixed clock below rendered as text, 23 characters long: 13h + 5min + 9s + 42ms on 2 March
// 2024 with a local offset of zero. Changing the clock or the offset means changing this too,
// since expected lines are built from it.
constexpr std::string_view Stamp = "2024-03-02 13:05:09.042";

// Gives each test a log of its own although the log is a singleton. What the constructor redirects
// (data path, text sources, instance) the destructor puts back or resets, so a later test does not
// inherit it.
class LogManagerTest : public engine::testing::EngineTest
{
protected:
    // The path has to be read in the initializer list, before the body redirects it; the
    // destructor restores this value.
    LogManagerTest() : _savedDataPath(engine::Application::PersistentDataPath())
    {
        // A fixed seed yields the same keys on every run, so a failure can be repeated. The log
        // key is kept in a member because ReadFile deciphers with it without going through the
        // log.
        std::mt19937 rng(7);
        _logKey = MakeKey(rng);
        Encrypt::Configure(MakeKey(rng), _logKey);
        // Process id and test name together keep test processes running side by side out of each
        // other's folders. Since an id can come round again, leftovers are removed before the
        // folder is created.
        _folder = fs::temp_directory_path() / ("gc-log-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        engine::Application::SetPersistentDataPath(_folder);
        // The clock stands still: engine frames advance the timers in these tests, yet each line
        // carries the same stamp and can be compared whole.
        engine::Time::SetUtcClock([] {
            return std::chrono::sys_days{std::chrono::year{2024} / 3 / 2} + 13h + 5min + 9s + 42ms;
        });
        engine::Time::SetLocalOffset(0s);
        // A store in memory keeps the tests away from the machine's real secure storage.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        LogManager::ResetInstance();
        LogManager::SetLastStageSource(nullptr);
        LogManager::SetTextSource(nullptr);
        MessageManager::Instance().Clear();
    }
    ~LogManagerTest() override
    {
        MessageManager::Instance().Clear();
        engine::Application::ResetQuit();
        // The instance goes before the data path is restored, so the log under test is gone by the
        // time the path points back at the real data folder.
        LogManager::ResetInstance();
        LogManager::SetLastStageSource(nullptr);
        LogManager::SetTextSource(nullptr);
        engine::Application::SetPersistentDataPath(_savedDataPath);
        fs::remove_all(_folder);
    }

    // Looked up on every call because Restart replaces the instance; a reference kept from before
    // a restart would refer to the old one.
    static LogManager& Log() { return LogManager::Instance(); }

    /// A new run on the same device: a fresh log reading the same folder and settings.
    static LogManager& Restart()
    {
        // Only the log object is replaced. Files in the folder and values in SaveManager stay,
        // which is what lets Init carry on from the earlier run.
        LogManager::ResetInstance();
        LogManager::Instance().Init();
        return LogManager::Instance();
    }

    fs::path FilePath(int index) const { return _folder / ("LOG" + std::to_string(index) + ".log"); }

    /// A log file deciphered independently of the log, with the log key.
    std::optional<std::string> ReadFile(int index) const
    {
        std::ifstream in(FilePath(index), std::ios::binary);
        if (!in)
            return std::nullopt;
        std::string cipher((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto bytes = platform::Crypto::Base64Decode(cipher);
        if (!bytes)
            return std::nullopt;
        return platform::Crypto::Aes256CbcDecrypt(*bytes, _logKey, std::string(16, '\0'));
    }

    void WriteFile(int index, std::string_view plain) const
    {
        // Uses the key configured at the moment of the call, so the result can be read by the log
        // and by ReadFile as long as the fixture's log key is in place. The temporary stream
        // closes at the end of the statement, so the content is on disk before the next one runs.
        std::ofstream(FilePath(index), std::ios::binary) << *Encrypt::AESEncrypt256_Key2(plain);
    }

    /// The log lines of the shared text (the trailer lines hold no tab).
    static std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        const std::string text = Log().GetLog();
        size_t begin = 0;
        while (begin < text.size())
        {
            size_t end = text.find('\n', begin);
            if (end == std::string::npos)
                end = text.size();
            std::string line = text.substr(begin, end - begin);
            if (line.find('\t') != std::string::npos)
                lines.push_back(line);
            begin = end + 1;
        }
        return lines;
    }

    static std::string LastLine() { auto lines = Lines(); return lines.empty() ? std::string() : lines.back(); }

    // Builds an entry as the log writes it, stamp, tag and text with tabs between, but without the
    // line break. Tests that compare file content or lengths add the break themselves.
    static std::string Line(std::string_view tag, std::string_view text)
    {
        return std::string(Stamp) + "\t" + std::string(tag) + "\t" + std::string(text);
    }

    fs::path _savedDataPath;
    fs::path _folder;
    std::string _logKey;
};

TEST_F(LogManagerTest, FirstStartWritesTheVersionLineAndANextRunContinuesTheFile)
{
    // Entries count only from Init on: this one must appear neither in the buffer nor in the file.
    Log().GameLog(Tag::INFO, "before init is dropped");
    Log().Init();
    Log().GameLog(Tag::TURN, "turn 1");
    EXPECT_EQ(Lines(), (std::vector<std::string>{Line("INFO", "Ver:1.23.0 kqm SERVER:61"), Line("TURN", "turn 1")}));
    Log().Save();
    EXPECT_EQ(ReadFile(0), Line("INFO", "Ver:1.23.0 kqm SERVER:61") + "\n" + Line("TURN", "turn 1") + "\n");

    // The restarted log reads LOG0.log back and appends to it. A second version line would show
    // that it had treated the file as new.
    Restart().GameLog(Tag::TURN, "turn 2");
    EXPECT_EQ(Lines(), (std::vector<std::string>{Line("INFO", "Ver:1.23.0 kqm SERVER:61"), Line("TURN", "turn 1"),
                                                 Line("TURN", "turn 2")}));
}

TEST_F(LogManagerTest, UnreadableCurrentFileStartsOverWithTheVersionLine)
{
    // The two cases fail at different steps: the first cannot be decoded from Base64, the second
    // decodes well but was enciphered with a key other than the log key. Both must end in a fresh
    // buffer, not in garbage or a failed start.
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not Base64", "%%% not a log %%%"},
        {"another key", *Encrypt::AESEncrypt256("a log of another build", std::string(32, 'q'))},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::ofstream(FilePath(0), std::ios::binary) << c.bytes;
        Restart();
        EXPECT_EQ(Lines(), (std::vector<std::string>{Line("INFO", "Ver:1.23.0 kqm SERVER:61")}));
    }
}

TEST_F(LogManagerTest, BattleLinesHaveTheirExactTexts)
{
    Log().Init();
    // The texts are compared character for character, because labels, separators and number
    // formats differ between the methods. Amounts are grouped by thousands, also when negative
    // (-2,000), except in the AntiShield line, which prints 8000 plainly. An attack type with no
    // name, here 42, appears as its number.
    const struct
    {
        std::function<void(LogManager&)> write;
        std::string line;
    } cases[] = {
        {[](LogManager& l) { l.GameLog_Skill("Aria", "Flame Lance"); }, Line("SKILL", "Aria Flame Lance")},
        {[](LogManager& l) { l.GameLog_Dead("Slime"); }, Line("DEAD", "Slime [죽음]")},
        {[](LogManager& l) { l.GameLog_ConditionBegin("Slime", "Stun I", Type_Condition::stun, "Aria"); },
         Line("CONDITION", "Slime [시작] Aria > Stun I - stun")},
        {[](LogManager& l) { l.GameLog_ConditionEnd("Slime", "Stun I", Type_Condition::stun); },
         Line("CONDITION", "Slime [종료] Stun I - stun")},
        {[](LogManager& l) { l.GameLog_ConditionOverlap("Slime", "Burn", Type_Condition::attack_up, 3); },
         Line("CONDITION", "Slime [중복] Burn - attack_up [3]")},
        {[](LogManager& l) { l.GameLog_Damage_Invincibility("Slime", "Aria", Type_Attack::Physical, 12345); },
         Line("DAMAGE", "Slime Aria > Physical: 12,345 [무적]")},
        {[](LogManager& l) { l.GameLog_Damage_Dodge("Slime", "Aria", Type_Attack::Magical, 999); },
         Line("DAMAGE", "Slime Aria > Magical: 999 [회피]")},
        {[](LogManager& l) { l.GameLog_Damage_Value("Slime", "Aria", Type_Attack::Dot, 1000, 1234567, -2000); },
         Line("DAMAGE", "Slime Aria > Dot: 1,000 /체력: 1,234,567 -> -2,000")},
        {[](LogManager& l) { l.GameLog_Damage_Shield("Slime", "Aria", "Barrier", Type_Attack::Physical, 5000, 8000, 3000); },
         Line("DAMAGE", "Slime Aria > Physical: 5,000 Barrier: 8,000 -> 3,000")},
        {[](LogManager& l) { l.GameLog_Damage_AntiShield("Slime", "Aria", "Pierce", "Barrier", 8000, 0); },
         Line("DAMAGE", "Slime Aria > Barrier Pierce: 8000 -> 0")},
        {[](LogManager& l) { l.GameLog_Recovery("Aria", "Mira", 1500, 100, 1600); },
         Line("RECOVERY", "Aria Mira > 1,500 /체력: 100 -> 1,600")},
        {[](LogManager& l) { l.GameLog_Damage_Value("Slime", "Aria", static_cast<Type_Attack>(42), 1, 2, 3); },
         Line("DAMAGE", "Slime Aria > 42: 1 /체력: 2 -> 3")},
    };
    for (const auto& c : cases)
    {
        c.write(Log());
        EXPECT_EQ(LastLine(), c.line);
    }

    // The static forms: three write LOG, one ERROR, the other four nothing.
    LogManager::Log("plain");
    LogManager::Log_ServerRequest("request");
    LogManager::Log_ServerResponse("response");
    LogManager::LogError("failed");
    LogManager::LogWarning("w");
    LogManager::Assert(false, "a");
    LogManager::Log_ResourceNotFound("r");
    LogManager::EditorLog("e");
    auto lines = Lines();
    // Guards the iterator arithmetic below, since end() - 4 is undefined with fewer than four
    // lines. Comparing exactly the last four also proves the silent forms silent: a line from any
    // of them would come last and shift the rest.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{Line("LOG", "plain"), Line("LOG", "request"), Line("LOG", "response"),
                                        Line("ERROR", "failed")}));
}

// The version line is 54 characters; the filler (Korean, three bytes a character) brings the
// buffer to exactly SaveLength characters, which does not save; one more line does.
TEST_F(LogManagerTest, BufferPastSaveLengthCharactersIsSavedAndTheNextFileBegins)
{
    SaveManager::SetString(SaveManager::Key::UserID, "1");
    Log().Init();
    // Sizes in bytes serve as character counts here because both lines are plain ASCII; the 1 is
    // the line break. Fixed text takes 54 + 29 = 83 characters, which leaves SaveLength - 83 for
    // the filler.
    const size_t versionLine = Line("INFO", "Ver:1.23.0 kqm SERVER:61").size() + 1;
    const size_t fillerLine = Line("LOG", "").size() + 1;
    std::string filler;
    // Each step adds one character but three bytes. If the log measured its buffer in bytes, it
    // would pass the limit about a third of the way and the check for a missing file would fail.
    for (size_t i = 0; i < LogManager::SaveLength - versionLine - fillerLine; ++i)
        filler += "가";
    Log().GameLog(Tag::LOG, filler);
    EXPECT_FALSE(fs::exists(FilePath(0)));

    Log().GameLog(Tag::LOG, "over");
    const auto saved = ReadFile(0);
    ASSERT_TRUE(saved);
    // The line that crosses the limit belongs to the file being closed, not to the next one; the
    // extra 1 skips back over its line break.
    EXPECT_EQ(saved->substr(saved->size() - Line("LOG", "over").size() - 1), Line("LOG", "over") + "\n");
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::LogIndex, -1), 1);
    // The next file is emptied at once, and the buffer starts over after the old text.
    EXPECT_EQ(ReadFile(1), "");
    // After the rotation LOG0.log is the previous file, so the shared text opens with it and the
    // player loses nothing from view.
    EXPECT_EQ(Log().GetLog().substr(0, saved->size()), *saved);
    Log().GameLog(Tag::TURN, "next");
    EXPECT_EQ(LastLine(), Line("TURN", "next"));
}

TEST_F(LogManagerTest, FileNumbersWrapAndThePreviousFileIsShared)
{
    // The numbers form a ring of five files. Starting at 4, the previous file is 3 and the next
    // one is 0; starting at 0, the previous is 4. The stored values 7 and -1 lie outside the ring,
    // so they behave like 0: previous 4, next 1.
    const struct
    {
        int index;     // stored file number at start
        int previous;  // file read as the previous log
        int next;      // file number after one rotation
    } cases[] = {{0, 4, 1}, {2, 1, 3}, {4, 3, 0}, {7, 4, 1}, {-1, 4, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.index);
        // Files left by the case before would otherwise be taken for this case's previous or
        // current log.
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        SaveManager::SetInt(SaveManager::Key::LogIndex, c.index);
        WriteFile(c.previous, "previous file\n");
        // Repeats the fallback expected of the log, so that the file is placed where it will look:
        // a stored 7 puts it at 0.
        const int current = c.index >= 0 && c.index < LogManager::MaxLogFile ? c.index : 0;
        WriteFile(current, "current file\n");
        Restart();
        // 13 characters, a line break and 12 more make 26. The error line for a bad number comes
        // after both texts, so this prefix is the same in all cases.
        EXPECT_EQ(Log().GetLog().substr(0, 26), "previous file\ncurrent file");
        // A stored number out of range (a damaged setting) reads as 0, with one error line.
        EXPECT_EQ(Log().GetLog().find("out of range") != std::string::npos, current != c.index);
        // The text alone is SaveLength long, so with its stamp and tag it passes the limit and one
        // call causes one rotation.
        Log().GameLog(Tag::LOG, std::string(LogManager::SaveLength, 'x'));
        EXPECT_EQ(ReadFile(current)->substr(0, 13), "current file\n");
        EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::LogIndex, -1), c.next);
    }
}

// The files are the device's: a second account on the device goes on with the same number
// instead of starting over in LOG0.log over the first account's log.
TEST_F(LogManagerTest, FileNumberIsKeptForTheDeviceAcrossUsers)
{
    SaveManager::SetString(SaveManager::Key::UserID, "1");
    Log().Init();
    Log().GameLog(Tag::LOG, std::string(LogManager::SaveLength, 'a'));
    // Read straight from the preferences under its full name, past SaveManager, to show that the
    // stored name contains no user id.
    EXPECT_EQ(engine->Prefs().GetInt("kqml_v6LogIndex", -1), 1);

    SaveManager::SetString(SaveManager::Key::UserID, "2");
    Restart().GameLog(Tag::LOG, "second account");
    Log().Save();
    // The second account must land in LOG1.log, where the first account's rotation left off, and
    // LOG0.log must stay without its line.
    EXPECT_NE(ReadFile(1)->find("second account"), std::string::npos);
    EXPECT_EQ(ReadFile(0)->find("second account"), std::string::npos);

    // Without any user the number is still kept.
    SaveManager::DeleteKey(SaveManager::Key::UserID);
    // The number was 1, so one more oversized line moves it to 2; starting over at 0 would have
    // given 1.
    Restart().GameLog(Tag::LOG, std::string(LogManager::SaveLength, 'b'));
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::LogIndex, -1), 2);
}

TEST_F(LogManagerTest, EngineLinesArriveAtUpdateWithTheirTagsAndOneLineTraces)
{
    Log().Init();
    // Warnings and assertions are left out of the log, while errors, plain lines and exceptions
    // keep their order. The breaks in a trace are removed, not replaced, so "at A\nat B\n" becomes
    // "at Aat B" and the entry stays on one line. An empty trace adds no Stacktrace part.
    engine::Log::Warning("a warning");
    engine::Log::Write(engine::LogType::Assert, "an assertion");
    engine::Log::Error("an error");
    engine::Log::Write(engine::LogType::Error, "traced", "at A\nat B\n");
    engine::Log::Info("plain");
    engine::Log::Write(engine::LogType::Exception, "std::runtime_error: boom", "at Update");
    EXPECT_EQ(Lines().size(), 1u); // the version line: nothing before Update

    Log().Update();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           Line("INFO", "Ver:1.23.0 kqm SERVER:61"),
                           Line("ERROR", "an error"),
                           Line("ERROR", "traced\tStacktrace:at Aat B"),
                           Line("LOG", "plain"),
                           Line("EXCEPTION", "std::runtime_error: boom\tStacktrace:at Update"),
                       }));
}

TEST_F(LogManagerTest, ASaveAtQuitWritesTheEngineLinesOfTheLastFrame)
{
    Log().Init();
    engine::Log::Error("ui-script line 3 (tap Nothing): no such button");
    // Save has to drain the capture before it writes, or the lines of the last frame would be
    // lost. Having been taken out, the line must not come a second time with the Update further
    // down.
    Log().Save(); // the quit: no Update after the last frame
    const auto saved = ReadFile(0);
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("ui-script line 3 (tap Nothing): no such button"), std::string::npos);
    Log().Update();
    EXPECT_EQ(Lines(), (std::vector<std::string>{Line("INFO", "Ver:1.23.0 kqm SERVER:61"),
                                                 Line("ERROR", "ui-script line 3 (tap Nothing): no such button")}))
        << "written once";
}

// Writers on several threads while the main thread drains: every line arrives once, each
// thread's lines in their order.
TEST_F(LogManagerTest, ConcurrentWritersLoseNothing)
{
    Log().Init();
    constexpr int Threads = 6;
    constexpr int PerThread = 400;
    // Each writer lowers this after its last line, so the main thread keeps draining for as long
    // as any of them may still write.
    std::atomic<int> running{Threads};
    std::vector<std::thread> writers;
    for (int t = 0; t < Threads; ++t)
        writers.emplace_back([t, &running] {
            for (int i = 0; i < PerThread; ++i)
                engine::Log::Info("w" + std::to_string(t) + " " + std::to_string(i));
            --running;
        });
    while (running > 0)
        Log().Update();
    for (auto& w : writers)
        w.join();
    // A line may arrive between the last drain in the loop and the counter reaching zero. Once all
    // writers are joined, this drain is certain to collect what remains.
    Log().Update();

    // The number each thread's next line must carry. A lost, repeated or reordered line breaks the
    // sequence of its own thread, while the threads may interleave freely.
    std::vector<int> next(Threads, 0);
    int total = 0;
    for (const std::string& line : Lines())
    {
        const size_t at = line.find("\tLOG\tw");
        if (at == std::string::npos)
            continue;
        // The searched text is six characters long, so at + 6 is the first digit of the thread
        // number. For "w3 17" stoi stops at the space and gives 3, and the number after that space
        // is 17.
        const int thread = std::stoi(line.substr(at + 6));
        const int index = std::stoi(line.substr(line.find(' ', at + 6) + 1));
        EXPECT_EQ(index, next[thread]) << line;
        next[thread] = index + 1;
        ++total;
    }
    EXPECT_EQ(total, Threads * PerThread);
}

TEST_F(LogManagerTest, SavesOnARealTimeTimerOnlyWhenThereAreNewLines)
{
    Log().Init();
    Log().GameLog(Tag::LOG, "one");
    // Four frames of one second stay below the save interval and must leave no file; the fifth
    // one, after the loop, reaches it.
    for (int second = 1; second < 5; ++second)
    {
        engine->Frame(1.0);
        Log().Update();
    }
    EXPECT_FALSE(fs::exists(FilePath(0)));
    engine->Frame(1.0);
    Log().Update();
    ASSERT_TRUE(ReadFile(0));
    EXPECT_NE(ReadFile(0)->find("one"), std::string::npos);

    // Nothing new: no rewrite, however long it idles.
    fs::remove(FilePath(0));
    engine->Frame(30.0);
    Log().Update();
    EXPECT_FALSE(fs::exists(FilePath(0)));
}

// A damaged configuration without a log key: every save fails. One error line, not one
// per save for ever, and the lines are kept for the shared log.
TEST_F(LogManagerTest, ASaveThatKeepsFailingWritesOneLine)
{
    std::mt19937 rng(3);
    Encrypt::Configure(MakeKey(rng), "");
    Log().Init();
    Log().GameLog(Tag::LOG, "kept");
    // A minute covers many save intervals, so a log that reported each failed attempt would leave
    // a whole series of error lines.
    for (int second = 0; second < 60; ++second)
    {
        engine->Frame(1.0);
        Log().Update();
    }
    const std::string text = Log().GetLog();
    size_t failures = 0;
    for (size_t at = text.find("cannot encipher"); at != std::string::npos; at = text.find("cannot encipher", at + 1))
        ++failures;
    EXPECT_EQ(failures, 1u);
    EXPECT_NE(text.find(Line("LOG", "kept")), std::string::npos);
    EXPECT_FALSE(fs::exists(FilePath(0)));

    // Once saving works again, the next failure is reported again.
    Encrypt::Configure(MakeKey(rng), _logKey);
    Log().GameLog(Tag::LOG, "more");
    engine->Frame(6.0);
    Log().Update();
    ASSERT_TRUE(ReadFile(0));
    // The line written while saving failed must reach the file too, which shows that a failed save
    // does not discard the buffer.
    EXPECT_NE(ReadFile(0)->find("kept"), std::string::npos);
}

// A run killed outright keeps everything up to its last timed save.
TEST_F(LogManagerTest, KilledProcessKeepsTheLinesOfItsLastSave)
{
    // The pipe makes the order certain: the parent waits for one byte, which the child sends only
    // after the timed save and the line that follows it. A sleep in its place could kill the child
    // too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::close(ready[0]);
        LogManager& log = LogManager::Instance();
        log.Init();
        log.GameLog(Tag::LOG, "saved by the timer");
        // One frame as long as the interval makes the next Update save. The line after that stays
        // in memory only and is the one expected to be lost.
        engine->Frame(LogManager::SaveInterval);
        log.Update();
        log.GameLog(Tag::LOG, "written after the save");
        const char done = 'k';
        if (::write(ready[1], &done, 1) != 1)
            ::_exit(1);
        // The child must not leave this block, or it would go on through the test as a second copy
        // of the runner. It waits here to be killed and uses _exit on failure, so no destructors
        // or exit handlers run that could save the log or remove the shared folder.
        while (true)
            ::pause();
    }
    ::close(ready[1]);
    char done = 0;
    // The parent has closed its own write end by now, so if the child dies early, read returns 0
    // and the check fails instead of waiting for ever.
    ASSERT_EQ(::read(ready[0], &done, 1), 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WTERMSIG has a meaning only when WIFSIGNALED holds. A child that left through _exit(1) is
    // caught here.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    // The child inherited the folder path and the log key through fork, so the parent can open the
    // file that the child wrote.
    const auto saved = ReadFile(0);
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("saved by the timer"), std::string::npos);
    EXPECT_EQ(saved->find("written after the save"), std::string::npos);
    // No half-finished LOG0.log.new may remain beside the saved file.
    EXPECT_FALSE(fs::exists(fs::path(FilePath(0)).concat(".new")));

    Restart().GameLog(Tag::LOG, "next run");
    EXPECT_EQ(Lines(), (std::vector<std::string>{Line("INFO", "Ver:1.23.0 kqm SERVER:61"),
                                                 Line("LOG", "saved by the timer"), Line("LOG", "next run")}));
}

TEST_F(LogManagerTest, SecretsAreRedactedOnTheWayIn)
{
    // Stored before Init so that the log can recognise the value itself: the first case has no
    // field name or other sign that would mark it as a secret.
    SaveManager::SetString(SaveManager::Key::Credential, "c9f1e2d3-credential-value");
    Log().Init();
    // Values are hidden by field name in JSON, query strings, headers and key=value text, and the
    // text around them must survive, such as the closing quote after an escaped one or the "&x=1"
    // behind a token. A dotted token of three parts is hidden without a name. The last three cases
    // must pass unchanged: an object as value, the word "token" in a sentence, and an ordinary
    // battle line.
    const struct
    {
        std::string in;
        std::string out;
    } cases[] = {
        {"login ok c9f1e2d3-credential-value", "login ok ***"},
        {R"({"user_id":12,"lobby_server_token":"abc.def","name":"Aria"})",
         R"({"user_id":12,"lobby_server_token":"***","name":"Aria"})"},
        {R"({"credential": "x\"y", "n": 1})", R"({"credential": "***", "n": 1})"},
        {R"({"account_id":"6f1c2a7e-93b4","user_id":"u1"})", R"({"account_id":"***","user_id":"u1"})"},
        {"GET /lobby/?EIO=3&transport=websocket&token=T0K3N&x=1",
         "GET /lobby/?EIO=3&transport=websocket&token=***&x=1"},
        {"Authorization: Bearer abc123 next", "Authorization: Bearer *** next"},
        {"X-QV-Token: zzz", "X-QV-Token: ***"},
        {"password=hunter2;user=me", "password=***;user=me"},
        {"id eyJhbGciOi.eyJzdWIiOiIx.c2lnbmF0dXJl end", "id *** end"},
        {R"({"accessToken":{"value":"v"}})", R"({"accessToken":{"value":"v"}})"},
        {"the token count is shown", "the token count is shown"},
        {"Aria hits Slime: 1,200", "Aria hits Slime: 1,200"},
    };
    for (const auto& c : cases)
    {
        Log().GameLog(Tag::LOG, c.in);
        EXPECT_EQ(LastLine(), Line("LOG", c.out)) << c.in;
    }
    // Captured engine lines go through the same entry.
    engine::Log::Error("failed with credential=c9f1e2d3-credential-value");
    Log().Update();
    EXPECT_EQ(LastLine(), Line("ERROR", "failed with credential=***"));

    Log().Save();
    // Checked in the file as well as in the shared text, since the file is what stays on the
    // device.
    EXPECT_EQ(ReadFile(0)->find("c9f1e2d3"), std::string::npos);
    EXPECT_EQ(Log().GetLog().find("T0K3N"), std::string::npos);

    // The console echo shows the same redacted line as the file.
    std::string echoed;
    LogManager::SetEcho([&](std::string_view line) { echoed += line; });
    Log().GameLog(Tag::LOG, "relogin c9f1e2d3-credential-value");
    // The callback refers to the local string above, so it has to be removed before the test
    // returns; a later line would otherwise write into a destroyed object.
    LogManager::SetEcho(nullptr);
    EXPECT_EQ(echoed, Line("LOG", "relogin ***") + "\n");
}

TEST_F(LogManagerTest, SharedTextEndsWithBuildDeviceUserAndStage)
{
    EXPECT_EQ(Log().GetLog(), "");
    EXPECT_EQ(Log().GetLogLine(), 0);
    SaveManager::SetString(SaveManager::Key::UserID, "12345");
    // With no stored number the log starts at file 0, and the previous file of 0 is 4, so this
    // text must open the shared log.
    WriteFile(4, "old line\n");
    Log().Init();
    std::string text = Log().GetLog();
    EXPECT_EQ(text.substr(0, 9), "old line\n");
    const std::string tail = "\n1.23.0 kqm_61\nDesktop\n";
    EXPECT_NE(text.find(Line("INFO", "Ver:1.23.0 kqm SERVER:61") + "\n" + tail), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 6), "\n12345");
    // Seven lines: the old line, the version line, the empty one between the buffer's last
    // break and the trailer's first, the build, the device type, the model and the user id.
    EXPECT_EQ(Log().GetLogLine(), 7);

    // The stage is an optional last line of the trailer: without a source the text ends with the
    // user id, with one it gains "1203" and the count goes from 7 to 8. Only the count is cached;
    // GetLog builds its text anew.
    LogManager::SetLastStageSource([] { return std::optional<int>(1203); });
    EXPECT_EQ(Log().GetLogLine(), 7); // cached until reset
    Log().ResetLogLine();
    EXPECT_EQ(Log().GetLogLine(), 8);
    text = Log().GetLog();
    EXPECT_EQ(text.substr(text.size() - 11), "\n12345\n1203");
    // The text the player shares is enciphered with the log key; the reading side opens it.
    const auto shared = Encrypt::AESEncrypt256_Key2(text);
    ASSERT_TRUE(shared);
    EXPECT_EQ(platform::Crypto::Aes256CbcDecrypt(*platform::Crypto::Base64Decode(*shared), _logKey,
                                                 std::string(16, '\0')),
              text);
}

TEST_F(LogManagerTest, WriteFailureBecomesAnErrorLineAndKeepsTheText)
{
    Log().Init();
    Log().GameLog(Tag::LOG, "kept");
    // A plain file where the data folder should be: nothing can be written under it.
    fs::remove_all(_folder);
    std::ofstream(_folder) << "not a folder";
    Log().Save();
    // Just the start of the message is compared, by cutting the last line to the length of the
    // expected beginning. What follows "cannot" is left open.
    EXPECT_EQ(LastLine().substr(0, Line("ERROR", "cannot").size()), Line("ERROR", "cannot"));
    EXPECT_NE(Log().GetLog().find(Line("LOG", "kept")), std::string::npos);
    fs::remove(_folder);
}

// Adds a message controller and a recorder, so that tests can see which messages the stop sends
// and in what order. The log is already started when a test body begins.
class LogStopTest : public LogManagerTest
{
protected:
    LogStopTest()
    {
        engine::GameObject::Create("MessageController")->AddComponent<MessageController>();
        // These are the message ids the tests look at. A test that expects another message has to
        // add its id here first.
        recorder = engine::GameObject::Create("Recorder")->AddComponent<BusRecorder>(std::vector<MessageID>{
            MessageID::Event_Exception_NullReferenceException, MessageID::Call_InputEvent_Unlock,
            MessageID::Call_InputEvent_BackKey_Lock, MessageID::Call_Net_DisableInputLock,
            MessageID::Call_Popup_ShowDialog_YesNo, MessageID::Call_Share_Log});
        // Returns the key in angle brackets, so a dialog text such as "<ui_warning>" shows which
        // key was looked up without depending on a translation.
        LogManager::SetTextSource([](std::string_view key) { return "<" + std::string(key) + ">"; });
        Log().Init();
    }

    static void EngineNullReference(std::string_view what)
    {
        // Goes through the engine, not through GameLog, so nothing happens until the next Update
        // drains it.
        engine::Log::Write(engine::LogType::Exception, "NullReferenceException: " + std::string(what), "at Update");
    }

    // Counts from zero and gives null when fewer dialogs were shown. The counter moves only on
    // dialog messages, because && does not evaluate its right side for the others.
    std::shared_ptr<Msg_Popup> Dialog(size_t nth = 0) const
    {
        size_t seen = 0;
        for (const auto& m : recorder->Messages())
            if (m.id == MessageID::Call_Popup_ShowDialog_YesNo && seen++ == nth)
                return m.data.As<Msg_Popup>();
        return nullptr;
    }

    // Not owned: the component belongs to the game object it was added to, so the fixture does not
    // delete it.
    BusRecorder* recorder = nullptr;
};

TEST_F(LogStopTest, FirstNullReferenceFreezesTheGameAndAsksToShareOrQuit)
{
    EngineNullReference("hero was null");
    Log().Update();
    // The order matters as well as the set: the event comes first, the input messages follow, and
    // the dialog is last, so it appears when input has already been put into the state it needs.
    EXPECT_EQ(recorder->Ids(),
              (std::vector<MessageID>{MessageID::Event_Exception_NullReferenceException, MessageID::Call_InputEvent_Unlock,
                                      MessageID::Call_InputEvent_BackKey_Lock, MessageID::Call_Net_DisableInputLock,
                                      MessageID::Call_Popup_ShowDialog_YesNo}));
    EXPECT_TRUE(recorder->Messages()[0].data.IsEmpty());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // The stop does not swallow the line that caused it; the entry is in the log that the player
    // is asked to share.
    EXPECT_EQ(LastLine(), Line("EXCEPTION", "NullReferenceException: hero was null\tStacktrace:at Update"));
    auto dialog = Dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Title, "<ui_warning>");
    EXPECT_EQ(dialog->Text, "<ui_game_error>");
    EXPECT_EQ(dialog->YesText, "<ui_log_send>");
    EXPECT_EQ(dialog->NoText, "<ui_ok>");

    // After the stop: engine lines wait, direct lines still go in, no second dialog.
    EngineNullReference("again");
    engine::Log::Error("an engine error after the stop");
    Log().Update();
    Log().GameLog(Tag::EXCEPTION, "NullReferenceException: direct");
    EXPECT_EQ(recorder->Count(MessageID::Call_Popup_ShowDialog_YesNo), 1u);
    EXPECT_EQ(Log().GetLog().find("after the stop"), std::string::npos);
    EXPECT_EQ(LastLine(), Line("EXCEPTION", "NullReferenceException: direct"));

    // Yes shares the log on the next frame; no quits.
    dialog->CallBack(true, 0);
    // The answer only schedules the sharing. Checking for zero here and for one after a frame
    // fixes that delay.
    EXPECT_EQ(recorder->Count(MessageID::Call_Share_Log), 0u);
    RunFrames(1);
    ASSERT_EQ(recorder->Count(MessageID::Call_Share_Log), 1u);
    EXPECT_EQ(recorder->Messages().back().data.ValueOr(false), true);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    dialog->CallBack(false, 1);
    EXPECT_TRUE(engine::Application::IsQuitRequested());

    // A new Init (a game reset) clears the stop: it can happen again, and the lines that
    // waited arrive first.
    Log().Init();
    Log().Update();
    EXPECT_EQ(recorder->Count(MessageID::Call_Popup_ShowDialog_YesNo), 2u);
    EXPECT_NE(Log().GetLog().find("an engine error after the stop"), std::string::npos);
}

// A component that goes on using an object another one destroyed: member access through its
// dead handle raises the engine's null-reference exception, which the frame catches and the
// log turns into the stop.
class UsesItsTarget : public engine::Component
{
public:
    engine::Ref<engine::GameObject> target;
    int updates = 0;

protected:
    void Update() override
    {
        // Counted before the handle is used, so an update that ends in the exception is counted
        // too.
        ++updates;
        target->SetActive(true);
    }
};

TEST_F(LogStopTest, ADeadHandleUsedByAComponentStopsTheGame)
{
    auto* user = engine::GameObject::Create("User")->AddComponent<UsesItsTarget>();
    engine::GameObject* target = engine::GameObject::Create("Target");
    user->target = target;
    // A first frame with a living target shows that the component by itself does not cause a stop.
    RunFrames(1);
    Log().Update();
    EXPECT_EQ(recorder->Count(MessageID::Call_Popup_ShowDialog_YesNo), 0u);

    engine::GameObject::Destroy(target);
    // After this frame the handle compares equal to null, so the next frame is certain to run
    // Update on a dead one. The log is drained only after that, and however many exceptions were
    // captured, just one stop may follow.
    RunFrames(1);
    EXPECT_EQ(user->target, nullptr);
    RunFrames(1);
    Log().Update();
    EXPECT_EQ(recorder->Count(MessageID::Event_Exception_NullReferenceException), 1u);
    EXPECT_EQ(recorder->Count(MessageID::Call_Popup_ShowDialog_YesNo), 1u);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_NE(Log().GetLog().find("\tEXCEPTION\tNullReferenceException: "), std::string::npos);
    // Three frames ran, so three updates mean that the exception did not end the component's
    // updates.
    EXPECT_GE(user->updates, 3);
}

TEST_F(LogStopTest, OnlyExceptionLinesNamingANullReferenceStop)
{
    // Each case misses part of the condition: the first and third name a null reference under
    // another tag, and the second has the right tag but another exception. No message may go out
    // and time must keep running.
    const struct
    {
        Tag tag;
        const char* text;
    } cases[] = {
        {Tag::ERROR, "NullReferenceException: logged as an error"},
        {Tag::EXCEPTION, "std::out_of_range: vector"},
        {Tag::LOG, "NullReferenceException"},
    };
    for (const auto& c : cases)
        Log().GameLog(c.tag, c.text);
    EXPECT_TRUE(recorder->Messages().empty());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The handlers of the stop run inside Update; one that logs through the engine re-enters
// the capture, which must not be held, and one that throws must not keep the dialog back.
TEST_F(LogStopTest, HandlersThatLogOrThrowDuringTheStopNeitherDeadlockNorStopIt)
{
    recorder->SetReaction([](BusRecorder&, const BusRecorder::Received& m) {
        if (m.id == MessageID::Event_Exception_NullReferenceException)
        {
            // Written while Update is working through a batch already taken out of the capture, so
            // this line is not part of that batch. It stays captured until the log is started
            // again.
            engine::Log::Error("logged by a handler of the stop");
            throw std::runtime_error("handler failed");
        }
    });
    EngineNullReference("x");
    engine::Log::Error("queued behind the failure");
    Log().Update();
    // The handler threw on the first message of the stop, yet the last one, the dialog, must still
    // be sent.
    EXPECT_EQ(recorder->Count(MessageID::Call_Popup_ShowDialog_YesNo), 1u);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // The rest of that batch was already taken out of the capture, so it is written.
    EXPECT_NE(Log().GetLog().find("queued behind the failure"), std::string::npos);

    // Init ends the stop, so the next Update can bring in the lines that the handler caused during
    // it, its own and the report of its exception.
    Log().Init();
    Log().Update();
    EXPECT_NE(Log().GetLog().find("\tERROR\tlogged by a handler of the stop"), std::string::npos);
    EXPECT_NE(Log().GetLog().find("handler failed"), std::string::npos);
}

} // namespace
