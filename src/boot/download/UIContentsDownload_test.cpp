// The content download window against a content server in memory: first install, a second
// run, the change check, retries and final dialogs, interrupted runs and checked files.

#include "boot/download/UIContentsDownload.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "boot/download/ContentServer.h"
#include "boot/download/testing/FakeContentServer.h"
#include "resources/AssetBundleManager.h"
#include "core/Encrypt.h"
#include "core/MessageController.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "game/TextManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Text.h"
#include "net/Crc32.h"
#include "net/Packet_Notices.h"
#include "net/Packet_Setting.h"
#include "platform/ZipTesting.h"

namespace
{

namespace fs = std::filesystem;
using M = MessageID;
using Key = SaveManager::Key;
using platform::testing::ZipBytes;

// The prefix of each address the window asks for. The 7 is the part of the fixture's
// android_asset_ver before the '#'. Archives() cuts off exactly this length, so the trailing slash
// belongs to it.
const std::string Base = "https://content.test/qvtx/android/7/";

// One entry of a content list together with the content behind it. The archive is served under the
// name plus ".bin"; a video unpacks to the name plus ".mp4".
struct File
{
    std::string name;
    // The unpacked content. The entry's checksum and OriginSize come from these bytes, not from
    // the archive.
    std::string bytes;
    int64_t size = 0; // archive size in the list; 0: the archive's real size
    bool video = false;
};

// Gives the checksum as eight lower-case hex digits with leading zeros, the form the list entries
// carry.
std::string Crc(const std::string& bytes)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08x",
                  Crc32().Get(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())));
    return text;
}

std::string Texts(const char* key) { return TextManager::Instance().GetText(key); }

// A missing file reads as an empty string, so comparing with non-empty bytes also proves that the
// file exists.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the real window against an in-memory server and a data folder of its own. A test serves a
// list, calls Run, and then reads the requests, the recorded messages and the files. Close ends a
// run but keeps files, saved settings and server content, so the next Run acts as a second start.
class ContentsDownloadTest : public engine::testing::EngineTest
{
public:
    ContentsDownloadTest()
    {
        // Must come before the first List(), which enciphers with the configured key.
        Encrypt::Configure(std::string(32, 'c'), std::string(32, 'l'));
        // Process id and test name keep test processes that run at the same time out of each
        // other's folders.
        _folder = fs::temp_directory_path() /
                  ("gc-contents-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        fs::create_directories(Data());
        AssetBundleManager::Instance().SetDataFolder(Data());
        ContentServer::Configure({"https://content.test", ""});
        GameDefine::Instance().ServerSetting = {};
        GameDefine::Instance().ServerSetting.android_asset_ver = "7#TableData_1";
        root = engine::GameObject::Create("Root");
        root->AddComponent<MessageController>();
        recorder = root->AddComponent<BusRecorder>(std::vector<MessageID>{
            M::Request_Net_Packet, M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush, M::Call_Popup_ShowDialog_YesNo,
            M::Call_Popup_ShowDialog_OK, M::Call_TableDownload_CheckVersion, M::Call_Audio_Ready, M::Call_UI_Set});
        // Plays the parts around the window: the table download reports done at once, and the
        // yes/no question is answered with yes while answerYes holds.
        recorder->SetReaction([this](BusRecorder&, const BusRecorder::Received& m) {
            if (m.id == M::Call_TableDownload_CheckVersion)
                MessageManager::SendMessage(M::Event_TableDownload_Done);
            if (m.id == M::Call_Popup_ShowDialog_YesNo && answerYes)
                if (auto popup = m.data.As<Msg_Popup>())
                    popup->CallBack(true, 0);
        });
    }
    ~ContentsDownloadTest() override
    {
        // These singletons outlive the test, so they are reset before the folder they point to
        // goes away.
        AssetBundleManager::Instance().SetDataFolder({});
        ContentServer::Configure({});
        GameDefine::Instance().ServerSetting = {};
        fs::remove_all(_folder);
    }

    // One level below the test's folder, so that tests can also watch what lies beside the
    // content.
    fs::path Data() const { return _folder / "data"; }

    // The enciphered list of `files`, their archives served beside it.
    std::string List(const std::vector<File>& files, bool serveArchives = true)
    {
        nlohmann::json infos = nlohmann::json::array();
        for (const File& f : files)
        {
            // A video's archive entry carries the extension, while its list entry keeps the bare
            // name.
            const std::string unpacked = f.name + (f.video ? ".mp4" : "");
            const std::vector<uint8_t> archive = ZipBytes({{unpacked, f.bytes}});
            if (serveArchives)
                server.Put(Base + f.name + ".bin", archive);
            // Size is the archive's length unless the test sets its own, which lets a few bytes
            // stand for any download size. OriginSize is the unpacked length.
            infos.push_back({{"AssetType", f.video ? "Video" : "Bundle"},
                             {"BundleName", f.name},
                             {"CRC16", ""},
                             {"CRC32", Crc(f.bytes)},
                             {"Size", f.size > 0 ? f.size : static_cast<int64_t>(archive.size())},
                             {"OriginSize", static_cast<int64_t>(f.bytes.size())}});
        }
        // The same enciphered text serves as the server's reply and as the list stored under
        // Key::ContentInfo.
        return *Encrypt::AESEncrypt256(nlohmann::json{{"Version", "1"}, {"Infos", infos}}.dump(), Encrypt::Key::Get());
    }

    // Puts good archives on the server as well, so a test that wants a damaged or missing archive
    // must change it after this call. Without a high list, one left from an earlier call is
    // removed.
    void Serve(const std::vector<File>& normal, const std::vector<File>* high = nullptr)
    {
        server.Put(Base + "assets.json", List(normal));
        if (high != nullptr)
            server.Put(Base + "assets_high.json", List(*high));
        else
            server.Remove(Base + "assets_high.json");
    }

    // Opens the window, answers its settings request and runs `frames` frames.
    UIContentsDownload* Run(int frames = 200)
    {
        engine::GameObject* object = engine::GameObject::Create("UIContentsDownload");
        window = object->AddComponent<UIContentsDownload>();
        // Gives the window two frames to start before the settings reply is sent.
        RunFrames(2);
        auto packet = std::make_shared<Network::Packet_Setting>();
        MessageManager::SendMessage(M::Response_Net_Packet, packet);
        RunFrames(frames);
        return window;
    }

    // Closes the window (a new run opens a new one).
    void Close()
    {
        engine::GameObject::Destroy(&window->GameObject());
        RunFrames(1);
        // Counts and requests start from zero again, so the next run's expectations cover that run
        // alone.
        recorder->Clear();
        server.ClearRequested();
    }

    // The archives asked for, in request order and with repeats; requests for the lists are left
    // out.
    std::vector<std::string> Archives() const
    {
        std::vector<std::string> out;
        for (const std::string& url : server.Requested())
            if (url.ends_with(".bin"))
                out.push_back(url.substr(Base.size()));
        return out;
    }

    // The text of the first OK dialog of this run, or an empty string when none was shown.
    std::string DialogText() const
    {
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowDialog_OK)
                if (auto popup = m.data.As<Msg_Popup>())
                    return popup->Text;
        return {};
    }

    fs::path _folder;
    FakeContentServer server;
    engine::GameObject* root = nullptr;
    BusRecorder* recorder = nullptr;
    UIContentsDownload* window = nullptr;
    // Set to false, the download question stays unanswered and the window waits there.
    bool answerYes = true;
};

// No AssetQuality is saved here, which is what brings up the popup; most other tests save one
// first to go past it.
TEST_F(ContentsDownloadTest, FirstInstallAsksForQualityThenDownloadsAndASecondRunFetchesNothing)
{
    const std::vector<File> normal = {{"fx", "fx bytes"}, {"ui", "ui bytes"}, {"intro", "video bytes", 0, true}};
    const std::vector<File> high = {{"fx", "fx bytes"}, {"ui_high_", "high ui bytes"}, {"intro", "video bytes", 0, true}};
    Serve(normal, &high);
    Run();
    ASSERT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);
    EXPECT_EQ(recorder->Count(M::Call_UI_MessageAfterPush), 3u);
    // Nothing but lists may be fetched until a quality is chosen.
    EXPECT_TRUE(Archives().empty());

    // Stands in for the click on the popup's Low button, which posts this same message.
    MessageManager::SendMessage(M::Event_ContentDownload_OnClick_DownloadAssetQuality, Data_Asset::Type_Quality::Low);
    RunFrames(200);
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_YesNo), 0u); // the choice starts it without a question
    EXPECT_EQ(Archives(), (std::vector<std::string>{"fx.bin", "ui.bin", "intro.bin"}));
    EXPECT_EQ(ReadFile(Data() / "ui"), "ui bytes");
    EXPECT_EQ(ReadFile(Data() / "intro.mp4"), "video bytes");
    for (size_t slot = 0; slot < UIContentsDownload::MaxParallelDownloads; ++slot)
        EXPECT_FALSE(fs::exists(Data() / UIContentsDownload::TempFileOf(slot))) << slot;
    // Low is saved as 0; the default of -1 tells a saved Low from no value at all.
    EXPECT_EQ(SaveManager::GetInt(Key::AssetQuality, -1), 0);
    EXPECT_EQ(recorder->Count(M::Call_TableDownload_CheckVersion), 1u);
    EXPECT_EQ(recorder->Count(M::Call_Audio_Ready), 1u);
    ASSERT_EQ(recorder->Count(M::Call_UI_Set), 1u);

    // The files, the saved quality and the stored list survive Close, so this run has nothing to
    // ask and nothing to fetch, yet still reaches the next window.
    Close();
    Run();
    EXPECT_TRUE(Archives().empty());
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_YesNo), 0u);
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 0u);
    EXPECT_EQ(recorder->Count(M::Call_UI_Set), 1u);
}

// With a maintenance text set, the window requests nothing at all, not even a list. The Developer
// key counts only where GC_DEV_TOOLS is defined.
TEST_F(ContentsDownloadTest, MaintenanceStopsTheWindowAndOnlyADevelopmentBuildLetsADeveloperPast)
{
    SaveManager::SetInt(Key::AssetQuality, 0);
    Serve({{"fx", "fx bytes"}});
    GameDefine::Instance().ServerSetting.service_maintenance = "down for an hour";
    SaveManager::SetInt(Key::Developer, 1);
    Run();
#ifdef GC_DEV_TOOLS
    EXPECT_EQ(Archives(), (std::vector<std::string>{"fx.bin"}));
#else
    EXPECT_TRUE(server.Requested().empty()) << "a release build knows no developers";
#endif
    Close();
    SaveManager::SetInt(Key::Developer, 0);
    // In a development build the first run fetched this file; without it, a window that went past
    // the maintenance text would again have something to fetch.
    fs::remove(Data() / "fx");
    Run();
    EXPECT_TRUE(server.Requested().empty());
}

// An entry is fetched when its file is missing, when the length on disk differs from the entry, or
// when its checksum differs from the one in the previous list.
TEST_F(ContentsDownloadTest, TheChangeCheck)
{
    SaveManager::SetInt(Key::AssetQuality, 0);
    // In the first case "a" has its 4 bytes and is kept, "b" has 3 bytes instead of 4, and "c" is
    // missing, so b and c are fetched. In the third case the length stays 4 and only the checksums
    // of the two lists tell of the change.
    const struct
    {
        const char* label;
        std::vector<File> previous; // stored as the last run's list; empty: none
        std::vector<File> onDisk;   // written to the data folder first
        std::vector<File> current;
        std::vector<std::string> fetched;
    } cases[] = {
        {"no previous list: missing files and wrong lengths", {}, {{"a", "aaaa"}, {"b", "old"}},
         {{"a", "aaaa"}, {"b", "bbbb"}, {"c", "cccc"}}, {"b.bin", "c.bin"}},
        {"an unchanged checksum with another length", {{"a", "aaaa"}}, {{"a", "aaa"}}, {{"a", "aaaa"}}, {"a.bin"}},
        {"a changed checksum with the same length", {{"a", "aaaa"}}, {{"a", "aaaa"}}, {{"a", "abcd"}}, {"a.bin"}},
        {"up to date", {{"a", "aaaa"}}, {{"a", "aaaa"}}, {{"a", "aaaa"}}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        fs::remove_all(Data());
        fs::create_directories(Data());
        // The run of the case before stored its list here, and it would otherwise count as this
        // case's previous list.
        SaveManager::DeleteKey(Key::ContentInfo);
        if (!c.previous.empty())
            SaveManager::SetString(Key::ContentInfo, List(c.previous, false));
        // Each temporary stream closes at the end of its statement, so the bytes are on disk
        // before the window looks.
        for (const File& f : c.onDisk)
            std::ofstream(Data() / f.name, std::ios::binary) << f.bytes;
        Serve(c.current);
        Run();
        EXPECT_EQ(Archives(), c.fetched);
        for (const File& f : c.current)
            EXPECT_EQ(ReadFile(Data() / f.name), f.bytes) << f.name;
        // The question appears only when there is something to fetch; the next window is asked for
        // either way.
        EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_YesNo), c.fetched.empty() ? 0u : 1u);
        EXPECT_EQ(recorder->Count(M::Call_UI_Set), 1u);
        Close();
    }
}

TEST_F(ContentsDownloadTest, HighQualityWithoutAHighListUsesTheNormalOneAndHighFilesLoseTheirMarker)
{
    // 1 is the saved form of High.
    SaveManager::SetInt(Key::AssetQuality, 1);
    Serve({{"ui", "normal"}});
    Run();
    EXPECT_EQ(Archives(), std::vector<std::string>{"ui.bin"});
    EXPECT_EQ(ReadFile(Data() / "ui"), "normal");
    Close();

    // The entry "ui_high_" is fetched under its full name but stored as "ui", so it replaces the
    // normal file. The length changes from 6 to 10 bytes, which makes it due for download.
    const std::vector<File> high = {{"ui_high_", "high bytes"}};
    Serve({{"ui", "normal"}}, &high);
    Run();
    EXPECT_EQ(Archives(), std::vector<std::string>{"ui_high_.bin"});
    EXPECT_EQ(ReadFile(Data() / "ui"), "high bytes");
    EXPECT_FALSE(fs::exists(Data() / "ui_high_"));
}

// The two entries sum to 3000 bytes, far below a megabyte, and the size offered is raised to 1
// rather than shown as 0.
TEST_F(ContentsDownloadTest, ASmallDownloadAsksForOneMegabyte)
{
    SaveManager::SetInt(Key::AssetQuality, 0);
    // Holds the window at the question, so the sizes are read before any download.
    answerYes = false;
    Serve({{"a", "aaaa", 1000}, {"b", "bbbb", 2000}});
    Run();
    EXPECT_EQ(window->DownloadSize(), 1);
    EXPECT_FLOAT_EQ(window->DownloadSizeF(), 1.0f);
    // Nothing fetched yet reads as a plain 0, without decimals.
    EXPECT_EQ(UIContentsDownload::AmountText(0, window->DownloadSizeF()), "0/1.00MB");
    // 3000000 bytes are about 2.86 megabytes, more than the total of 2.5, so the amount shown
    // stops at the total.
    EXPECT_EQ(UIContentsDownload::AmountText(3000000, 2.5f), "2.50/2.50MB");
    // One byte short of three megabytes counts as 2.
    EXPECT_EQ(UIContentsDownload::Megabytes(3 * 1048576 - 1), 2);
}

// Entries with a separator or a parent step in their name are skipped without a request. They do
// not count as failures: "ok" is still fetched and the run completes.
TEST_F(ContentsDownloadTest, NamesThatCouldSteerAPathAreNeitherFetchedNorWritten)
{
    SaveManager::SetInt(Key::AssetQuality, 0);
    Serve({{"../prefs.db", "x"}, {"/tmp/abs", "x"}, {"a/b", "x"}, {"..", "x"}, {"ok", "fine"}});
    Run();
    EXPECT_EQ(Archives(), std::vector<std::string>{"ok.bin"});
    EXPECT_EQ(ReadFile(Data() / "ok"), "fine");
    EXPECT_FALSE(fs::exists(_folder / "prefs.db"));
    EXPECT_FALSE(fs::exists(Data() / "a"));
    EXPECT_EQ(recorder->Count(M::Call_UI_Set), 1u);
}

TEST_F(ContentsDownloadTest, ProgressAdvancesInTenthsOfEachFile)
{
    // Two files share 20 steps, ten each, and a step counts once it is complete. File 0 at 0.15
    // has one step, 1/20 = 0.05; at 0.99 it has nine, 0.45. File 1 starts at 10/20 = 0.5 and ends
    // at 1.
    const struct
    {
        int index;
        float progress;
        float value;
    } cases[] = {{0, 0.0f, 0.0f}, {0, 0.15f, 0.05f}, {0, 0.99f, 0.45f}, {1, 0.0f, 0.5f}, {1, 1.0f, 1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(UIContentsDownload::ProgressValue(c.index, c.progress, 20), c.value);
}

TEST_F(ContentsDownloadTest, RepliesOfOtherCallsDoNotEndTheWaitForTheSettings)
{
    SaveManager::SetInt(Key::AssetQuality, 0);
    Serve({{"a", "aaaa"}});
    engine::GameObject* object = engine::GameObject::Create("UIContentsDownload");
    window = object->AddComponent<UIContentsDownload>();
    RunFrames(2);
    // Replies to all calls share one message id, so the window has to tell its own by the packet's
    // type.
    MessageManager::SendMessage(M::Response_Net_Packet, std::make_shared<Network::Packet_Notices>());
    RunFrames(2);
    MessageManager::SendMessage(M::Response_Net_Packet, std::make_shared<Network::Packet_Setting>());
    RunFrames(200);
    EXPECT_EQ(Archives(), std::vector<std::string>{"a.bin"});
    EXPECT_EQ(recorder->Count(M::Call_UI_Set), 1u);
}

// List failures and archive failures draw on one common count of retries.
TEST_F(ContentsDownloadTest, RetriesAreFiveInAllThenTheFinalDialog)
{
    SaveManager::SetInt(Key::AssetQuality, 0);
    // Three list failures, then the list comes but two archive fetches fail, then one more.
    Serve({{"a", "aaaa"}});
    // List() also serves a.bin, so it has to run before the Remove calls below; otherwise the
    // archive would be back.
    const std::string list = List({{"a", "aaaa"}});
    server.Remove(Base + "assets.json");
    server.Remove(Base + "a.bin");
    engine::GameObject* object = engine::GameObject::Create("UIContentsDownload");
    window = object->AddComponent<UIContentsDownload>();
    RunFrames(2);
    MessageManager::SendMessage(M::Response_Net_Packet, std::make_shared<Network::Packet_Setting>());
    // Goes one frame at a time to put the list back right after the third failure; the bound of
    // 200 frames keeps a window that never fails from hanging the test.
    for (int frame = 0; frame < 200 && window->DownloadFailedCount() < 3; ++frame)
        RunFrames(1);
    ASSERT_EQ(window->DownloadFailedCount(), 3);
    server.Put(Base + "assets.json", list);
    RunFrames(200);
    // The count stands at 3 when the list arrives. Two failed fetches raise it to 5, and the third
    // request finds no retry left, so it brings the dialog while the count stays at 5.
    EXPECT_EQ(Archives(), (std::vector<std::string>{"a.bin", "a.bin", "a.bin"}));
    EXPECT_EQ(window->DownloadFailedCount(), 5);
    ASSERT_EQ(recorder->Count(M::Call_Popup_ShowDialog_OK), 1u);
    EXPECT_EQ(DialogText(), Texts("ui_check_network"));
    EXPECT_EQ(recorder->Count(M::Call_UI_Set), 0u);
    // A second settings reply changes nothing.
    MessageManager::SendMessage(M::Response_Net_Packet, std::make_shared<Network::Packet_Setting>());
    RunFrames(60);
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_OK), 1u);
}

TEST_F(ContentsDownloadTest, FatalErrorsAndUnreadableLists)
{
    SaveManager::SetInt(Key::AssetQuality, 0);
    // Each case prepares the server or the folder and names the beginning of the dialog it must
    // end in. Archive and write errors show a code and a detail in brackets, while an unreadable
    // list ends like a network failure.
    const struct
    {
        const char* label;
        std::function<void(ContentsDownloadTest&)> arrange;
        std::string dialogStart;
    } cases[] = {
        {"a corrupt archive", [](ContentsDownloadTest& t) {
             t.Serve({{"a", "aaaa"}});
             // Replaces the good archive that Serve has just put there.
             t.server.Put(Base + "a.bin", std::string("PK\x03\x04 broken"));
         }, Texts("ui_game_error") + " [8]\n("},
         {"an archive climbing out", [](ContentsDownloadTest& t) {
             t.Serve({{"a", "aaaa"}});
             t.server.Put(Base + "a.bin", ZipBytes({{"../prefs.db", "x"}}));
         }, Texts("ui_game_error") + " [8]\n("},
        {"a read-only data folder", [](ContentsDownloadTest& t) {
             t.Serve({{"a", "aaaa"}});
             // A folder under the temporary file's name keeps the archive from being written
             // there.
             fs::create_directories(t.Data() / UIContentsDownload::TempFileName);
         }, Texts("ui_game_error") + " [7]\n("},
        {"a fetched list that is not enciphered", [](ContentsDownloadTest& t) {
             // Valid JSON in plain text: the list must be refused because it does not decipher,
             // not because of its content.
             t.server.Put(Base + "assets.json", std::string("{\"Infos\":[]}"));
         }, Texts("ui_check_network")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        fs::remove_all(Data());
        fs::create_directories(Data());
        c.arrange(*this);
        // Allows more frames than usual, since the unreadable list goes through the retries before
        // its dialog.
        Run(400);
        EXPECT_TRUE(DialogText().starts_with(c.dialogStart)) << DialogText();
        EXPECT_EQ(recorder->Count(M::Call_UI_Set), 0u);
        EXPECT_FALSE(fs::exists(_folder / "prefs.db"));
        Close();
        // Removes the folder that the write-error case put in the temporary file's place.
        fs::remove_all(Data() / UIContentsDownload::TempFileName);
    }
}

// Archives unpack side by side, each beside its own temporary archive; files that land on one
// stored name ("x" and "x_high_") still go in one after the other, the later entry last.
TEST_F(ContentsDownloadTest, FilesUnpackedSideBySideLandWholeAndInListOrder)
{
    SaveManager::SetInt(Key::AssetQuality, 0);
    std::vector<File> files;
    // Each file has its own length and its own letter, so content that landed under the wrong name
    // or was cut short would show.
    for (int i = 0; i < 9; ++i)
        files.push_back({"f" + std::to_string(i), std::string(static_cast<size_t>(1000 + 97 * i), static_cast<char>('a' + i))});
    // Copied before the two "x" entries go in, because the first of them does not keep its bytes.
    const std::vector<File> plain = files;
    // The first "x" large enough that its unpack still runs when the second one's could start.
    std::string large(size_t{8} << 20, '\0');
    // A simple generator supplies bytes that hardly compress; the zeros the string starts with
    // would pack to almost nothing. The unsigned arithmetic wraps by definition, and the top byte
    // of the state is used.
    uint32_t state = 12345;
    for (char& c : large)
        c = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
    // The list becomes f0, f1, x, f2, x_high_, f3 and so on, so the two entries are close enough
    // to be in work together.
    files.insert(files.begin() + 2, File{"x", large});
    files.insert(files.begin() + 4, File{"x_high_", "the second x, longer"});
    Serve(files);
    Run();
    for (const File& file : plain)
        EXPECT_EQ(ReadFile(Data() / file.name), file.bytes) << file.name;
    // Both entries store as "x", and the later one in the list must win although the earlier takes
    // longer to unpack.
    EXPECT_EQ(ReadFile(Data() / "x"), "the second x, longer");
    for (size_t slot = 0; slot < UIContentsDownload::MaxParallelDownloads; ++slot)
        EXPECT_FALSE(fs::exists(Data() / UIContentsDownload::TempFileOf(slot))) << slot;
    EXPECT_EQ(recorder->Count(M::Call_UI_Set), 1u);
}

TEST_F(ContentsDownloadTest, AnInterruptedRunFetchesTheRestAndTheChangedFilesNextTime)
{
    SaveManager::SetInt(Key::AssetQuality, 0);
    const std::vector<File> first = {{"a", "a1"}, {"b", "b1"}, {"c", "c1"}, {"d", "d1"}, {"e", "e1"}};
    Serve(first);
    Run();
    Close();
    // The server changes every file without changing a length; the run stops after two.
    const std::vector<File> second = {{"a", "a2"}, {"b", "b2"}, {"c", "c2"}, {"d", "d2"}, {"e", "e2"}};
    Serve(second);
    // The run puts a and b in place, then uses up its retries on c and never gets to place d or e.
    server.Remove(Base + "c.bin");
    Run(400);
    EXPECT_EQ(ReadFile(Data() / "a"), "a2");
    EXPECT_EQ(ReadFile(Data() / "b"), "b2");
    Close();
    // Serves the same list again, which also brings back the missing archive of c.
    Serve(second);
    Run();
    // The kept list is still the first run's, so the two files fetched before the stop are
    // fetched again with the three changed ones the stop left behind.
    EXPECT_EQ(Archives(), (std::vector<std::string>{"a.bin", "b.bin", "c.bin", "d.bin", "e.bin"}));
    for (const File& f : second)
        EXPECT_EQ(ReadFile(Data() / f.name), f.bytes);
}

// The checksum of the unpacked bytes is checked as well as their length, and a mismatch counts as
// a failure to be retried.
TEST_F(ContentsDownloadTest, AFileThatDoesNotMatchItsEntryIsFetchedAgain)
{
    SaveManager::SetInt(Key::AssetQuality, 0);
    Serve({{"a", "aaaa"}});
    const std::vector<uint8_t> good = ZipBytes({{"a", "aaaa"}});
    server.Put(Base + "a.bin", ZipBytes({{"a", "abcd"}})); // right length, wrong checksum
    engine::GameObject* object = engine::GameObject::Create("UIContentsDownload");
    window = object->AddComponent<UIContentsDownload>();
    RunFrames(2);
    MessageManager::SendMessage(M::Response_Net_Packet, std::make_shared<Network::Packet_Setting>());
    // Takes the place of the fixture's reaction and says yes whatever answerYes holds.
    recorder->SetReaction([](BusRecorder&, const BusRecorder::Received& m) {
        if (m.id == M::Call_Popup_ShowDialog_YesNo)
            if (auto popup = m.data.As<Msg_Popup>())
                popup->CallBack(true, 0);
        if (m.id == M::Call_TableDownload_CheckVersion)
            MessageManager::SendMessage(M::Event_TableDownload_Done);
    });
    // Long enough for the wrong archive to be fetched at least once before the good one replaces
    // it.
    RunFrames(30);
    server.Put(Base + "a.bin", good);
    RunFrames(200);
    // How many tries fit into those frames is not fixed, so only a lower bound is checked.
    EXPECT_GE(window->DownloadFailedCount(), 1);
    EXPECT_EQ(ReadFile(Data() / "a"), "aaaa");
    EXPECT_EQ(recorder->Count(M::Call_UI_Set), 1u);
}

// The next archives are fetched while the current one is, at most four at a time, in list
// order; the files still go into place one by one in list order, and an archive that fails
// stops the loop before any later one, already fetched, is put in place.
TEST_F(ContentsDownloadTest, ArchivesAreFetchedFourAtATimeAndPutInPlaceInListOrder)
{
    SaveManager::SetInt(Key::AssetQuality, 0);
    const std::vector<File> files = {{"a", "a1"}, {"b", "b1"}, {"c", "c1"}, {"d", "d1"},
                                     {"e", "e1"}, {"f", "f1"}, {"g", "g1"}};
    std::vector<std::string> all;
    for (const File& f : files)
        all.push_back(f.name + ".bin");
    // In the second case a, b, c and d are asked for first, and e and f follow as a and b finish.
    // Then c, which failed, is asked for again. Only a and b are in place at the end, although
    // later archives were already fetched.
    const struct
    {
        const char* label;
        const char* missing;              // an archive the server does not have, or none
        size_t placed;                    // the files in place at the end
        std::vector<std::string> fetched; // the archives asked for, the first ones
    } cases[] = {
        {"every archive there", nullptr, 7, all},
        {"the third archive missing", "c", 2, {"a.bin", "b.bin", "c.bin", "d.bin", "e.bin", "f.bin", "c.bin"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        fs::remove_all(Data());
        fs::create_directories(Data());
        // Without the earlier list and files, each case has all seven archives to fetch.
        SaveManager::DeleteKey(Key::ContentInfo);
        Serve(files);
        if (c.missing != nullptr)
            server.Remove(Base + c.missing + ".bin");
        engine::GameObject* object = engine::GameObject::Create("UIContentsDownload");
        window = object->AddComponent<UIContentsDownload>();
        RunFrames(2);
        MessageManager::SendMessage(M::Response_Net_Packet, std::make_shared<Network::Packet_Setting>());
        size_t placed = 0;
        // Until the title is asked for or the final dialog shown; the unpacks run on a
        // worker thread, so a busy machine may take many frames.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (recorder->Count(M::Call_UI_Set) + recorder->Count(M::Call_Popup_ShowDialog_OK) == 0 &&
               std::chrono::steady_clock::now() < deadline)
        {
            RunFrames(1);
            // The files in place are always the first ones of the list.
            size_t present = 0;
            // Counts the unbroken run of files from the start of the list; the loop after it makes
            // sure that nothing beyond the first gap exists.
            while (present < files.size() && fs::exists(Data() / files[present].name))
                ++present;
            for (size_t i = present; i < files.size(); ++i)
                EXPECT_FALSE(fs::exists(Data() / files[i].name)) << files[i].name << " before " << files[present].name;
            // A file once in place stays there, so the count can only grow.
            EXPECT_GE(present, placed);
            placed = present;
        }
        EXPECT_EQ(placed, c.placed);
        for (size_t i = 0; i < c.placed; ++i)
            EXPECT_EQ(ReadFile(Data() / files[i].name), files[i].bytes);
        const std::vector<std::string> fetched = Archives();
        // Further retries of the missing archive may follow, so only the first requests are
        // compared.
        ASSERT_GE(fetched.size(), c.fetched.size());
        EXPECT_EQ(std::vector<std::string>(fetched.begin(), fetched.begin() + c.fetched.size()), c.fetched);
        // Equality checks both sides: the limit is reached and never exceeded.
        EXPECT_EQ(server.PeakAlive(), static_cast<int>(UIContentsDownload::MaxParallelDownloads));
        EXPECT_EQ(recorder->Count(M::Call_UI_Set), c.missing == nullptr ? 1u : 0u);
        Close();
    }
}

// Every file below `folder` but those of `except`, with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder, const fs::path& except)
{
    // Keyed by path, so two snapshots are equal only when the same files hold the same bytes; an
    // added, lost or changed file breaks the match.
    std::map<std::string, std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(folder))
        if (item.is_regular_file() && !item.path().string().starts_with(except.string()))
            files[item.path().string()] = ReadFile(item.path());
    return files;
}

TEST_F(ContentsDownloadTest, ARefusedArchiveKeepsTheOldContentAndTouchesNothingOutsideTheContentFolder)
{
    SaveManager::SetInt(Key::AssetQuality, 0);
    const std::vector<File> old = {{"fx", "old fx"}, {"ui", "old ui"}};
    Serve(old);
    Run();
    Close();
    // These files lie beside the data folder, where the snapshot watches them through all the runs
    // below.
    std::ofstream(_folder / "prefs.db") << "the player's preferences";
    std::ofstream(_folder / "credential.dat") << "the player's credential";
    // A refused archive must leave the stored list as it was, or the next start would take the new
    // content for installed.
    const std::string oldList = SaveManager::GetString(Key::ContentInfo);
    const auto outside = Snapshot(_folder, Data());

    // Eight megabytes that pack into a very small archive, while the entry announces only the 6
    // bytes of "new fx".
    const std::string zeros(8 << 20, '\0');
    // The list expects exactly one entry, "fx" with 6 bytes. The first two archives carry a second
    // entry, and the last two exceed that length, the third with 15 bytes. One unexpected part
    // refuses the whole archive, even when its "fx" is right.
    const struct
    {
        const char* name;
        std::vector<platform::testing::ZipEntry> archive; // served as fx.bin
    } cases[] = {
        {"an extra entry", {{"fx", "new fx"}, {"credential.dat", "planted guest"}}},
        {"an extra entry climbing out", {{"fx", "new fx"}, {"../prefs.db", "planted"}}},
        {"the named entry over its size", {{"fx", "new fx and more"}}},
        {"a bomb", {{"fx", zeros}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Serve({{"fx", "new fx"}, {"ui", "old ui"}});
        server.Put(Base + "fx.bin", ZipBytes(c.archive));
        Run();
        // Each refusal is reported with the same code as the corrupt archive above.
        EXPECT_NE(DialogText().find(" [8]"), std::string::npos) << DialogText();
        EXPECT_EQ(recorder->Count(M::Call_UI_Set), 0u);
        // The old file stays whole: the new bytes do not replace it before the archive has been
        // accepted.
        EXPECT_EQ(ReadFile(Data() / "fx"), "old fx");
        EXPECT_EQ(ReadFile(Data() / "ui"), "old ui");
        EXPECT_EQ(SaveManager::GetString(Key::ContentInfo), oldList);
        EXPECT_EQ(Snapshot(_folder, Data()), outside);
        // Besides the two content files only the staging folder may remain, so no partly unpacked
        // file is left among the content.
        for (const auto& item : fs::recursive_directory_iterator(Data()))
            EXPECT_TRUE(item.path().filename() == "fx" || item.path().filename() == "ui" ||
                        item.path().filename() == ContentServer::StagingFolderName)
                << item.path();
        EXPECT_FALSE(fs::exists(Data() / UIContentsDownload::TempFileName)) << "the refused archive is removed";
        Close();
    }

    // Names of the client's own files, and one that turns into ".." once "_high_" is cut
    // out, are passed over; the rest of the list is fetched and the run goes on.
    Serve({{"prefs.db", "planted"}, {"credential.dat", "planted"}, {"._high_.", "planted"}, {"Temp2.bin", "planted"},
           {"fx", "new fx"}});
    Run();
    // The skipped names are not even requested.
    EXPECT_EQ(Archives(), std::vector<std::string>{"fx.bin"});
    EXPECT_EQ(ReadFile(Data() / "fx"), "new fx");
    EXPECT_FALSE(fs::exists(Data() / "prefs.db"));
    EXPECT_FALSE(fs::exists(Data() / "credential.dat"));
    EXPECT_FALSE(fs::exists(Data() / "Temp2.bin"));
    EXPECT_EQ(Snapshot(_folder, Data()), outside);
    EXPECT_EQ(recorder->Count(M::Call_UI_Set), 1u);
}

// Closing the window stands for the application ending in the middle of an update; moving that
// point frame by frame covers the steps between fetching and placing.
TEST_F(ContentsDownloadTest, AnUpdateEndedAtAnyFrameLeavesEachFileOldOrNewAndTheNextRunCompletesIt)
{
    SaveManager::SetInt(Key::AssetQuality, 0);
    const std::vector<File> first = {{"a", "a-one"}, {"b", "b-one"}, {"c", "c-one"}};
    const std::vector<File> second = {{"a", "a-two!"}, {"b", "b-two!"}, {"c", "c-two!"}};
    // The frames are counted from the settings reply, as Run has already spent two before it.
    for (int frames = 0; frames < 12; ++frames)
    {
        SCOPED_TRACE("ended after " + std::to_string(frames) + " frames");
        fs::remove_all(Data());
        fs::create_directories(Data());
        // Each round begins with a complete install of the first list, so the update always has
        // all three files to replace.
        SaveManager::DeleteKey(Key::ContentInfo);
        Serve(first);
        Run();
        Close();
        Serve(second);
        Run(frames);
        Close();
        for (size_t i = 0; i < first.size(); ++i)
        {
            // A missing file reads as empty and a half-written one as a part of its bytes, and
            // neither equals the old or the new content.
            const std::string bytes = ReadFile(Data() / first[i].name);
            EXPECT_TRUE(bytes == first[i].bytes || bytes == second[i].bytes) << first[i].name << ": " << bytes;
        }
        // Whatever the stop left behind, one full run must bring all files to the second list.
        Run();
        for (const File& f : second)
            EXPECT_EQ(ReadFile(Data() / f.name), f.bytes);
        Close();
    }
}

// Needs neither window nor server: its test calls MoveIntoContentFolder directly on a folder it
// fills itself.
class ContentFolderTest : public engine::testing::EngineTest
{
};

TEST_F(ContentFolderTest, TheFirstStartMovesTheListedContentAndTheTablesAndNothingElse)
{
    // The stored list is enciphered below and has to be read back with the same key.
    Encrypt::Configure(std::string(32, 'c'), std::string(32, 'l'));
    const fs::path data = fs::temp_directory_path() / ("gc-content-move-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    // Each file contains its own name, so the check after the move also shows that no contents
    // were swapped.
    for (const char* name : {"fx", "ui", "intro.mp4", "data", "prefs.db", "credential.dat", "LOG0.log", "temp.bin",
                             "unlisted"})
        std::ofstream(data / name) << name;
    // Starts with the target folder's name but is not in the list, so it must stay.
    std::ofstream(data / "content-like") << "kept";
    // The names are mapped as in a download: "ui_high_" moves the file "ui", and the video "intro"
    // moves "intro.mp4". "prefs.db" stays behind although the list names it.
    nlohmann::json infos = nlohmann::json::array(
        {{{"BundleName", "fx"}}, {{"BundleName", "ui_high_"}}, {{"BundleName", "intro"}, {"AssetType", "Video"}},
         {{"BundleName", "prefs.db"}}});
    SaveManager::SetString(Key::ContentInfo,
                           *Encrypt::AESEncrypt256(nlohmann::json{{"Infos", infos}}.dump(), Encrypt::Key::Get()));
    ContentServer::MoveIntoContentFolder(data, data / "content");
    // "data" moves without being in the list.
    for (const char* name : {"fx", "ui", "intro.mp4", "data"})
    {
        EXPECT_EQ(ReadFile(data / "content" / name), name);
        EXPECT_FALSE(fs::exists(data / name)) << name;
    }
    for (const char* name : {"prefs.db", "credential.dat", "LOG0.log", "unlisted", "content-like"})
        EXPECT_TRUE(fs::exists(data / name)) << name;
    EXPECT_FALSE(fs::exists(data / "content" / "prefs.db"));
    // The temporary archive is removed, not moved.
    EXPECT_FALSE(fs::exists(data / "temp.bin"));
    // A second start finds nothing left to move and replaces nothing.
    std::ofstream(data / "fx") << "stray";
    // The stray "fx" outside must not replace the one already moved.
    ContentServer::MoveIntoContentFolder(data, data / "content");
    EXPECT_EQ(ReadFile(data / "content" / "fx"), "fx");
    // The stored list is a saved setting, not a file in this folder, so it is deleted separately.
    SaveManager::DeleteKey(Key::ContentInfo);
    fs::remove_all(data);
}

} // namespace
