// The table archive check: when it downloads, what it leaves in the data folder, and how its
// errors end at start-up and in the background.

#include "boot/download/TableDownloadController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "boot/download/ContentServer.h"
#include "boot/download/testing/FakeContentServer.h"
#include "resources/AssetBundleManager.h"
#include "core/MessageController.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "platform/ZipTesting.h"

namespace
{

namespace fs = std::filesystem;
using M = MessageID;
using platform::testing::ZipBytes;

// Has to match the root given to Configure plus the path that PlatformBase adds, or the fake
// server would not know the addresses asked for.
const std::string Base = "https://content.test/qvtx/android/";

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts the controller, the message bus and a recorder on one object and serves two good archives
// with different contents, so the text in "data" tells which one was installed.
class TableDownloadTest : public engine::testing::EngineTest
{
protected:
    TableDownloadTest()
    {
        // The process id and the test name keep tests that run side by side out of each other's
        // folder.
        _folder = fs::temp_directory_path() /
                  ("gc-tables-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        // The data folder lies one level down on purpose: an entry "../prefs.db" that escaped it
        // would land in `_folder`, where the error test looks for it.
        fs::create_directories(_folder / "data-folder");
        AssetBundleManager::Instance().SetDataFolder(_folder / "data-folder");
        ContentServer::Configure({"https://content.test", ""});
        root = engine::GameObject::Create("Root");
        root->AddComponent<MessageController>();
        // Only the two messages that can end a check are recorded, so comparing Ids() with a
        // single entry also proves that the other did not come.
        recorder = root->AddComponent<BusRecorder>(
            std::vector<MessageID>{M::Event_TableDownload_Done, M::Call_Popup_ShowDialog_OK});
        controller = root->AddComponent<TableDownloadController>();
        server.Put(Base + "TableData_1", ZipBytes({{"data", "tables one"}}));
        server.Put(Base + "TableData_2", ZipBytes({{"data", "tables two"}}));
    }
    ~TableDownloadTest() override
    {
        // The data folder, the server settings and the asset version are process-wide and would
        // otherwise leak into the next test.
        AssetBundleManager::Instance().SetDataFolder({});
        ContentServer::Configure({});
        GameDefine::Instance().ServerSetting.android_asset_ver.clear();
        fs::remove_all(_folder);
    }

    fs::path Data() const { return _folder / "data-folder"; }

    // Asks for a check of `assetVersion` and runs frames until it has ended.
    void Check(const std::string& assetVersion, bool loading)
    {
        GameDefine::Instance().ServerSetting.android_asset_ver = assetVersion;
        MessageManager::SendMessage(M::Call_TableDownload_CheckVersion, loading);
        RunFrames(30);
        // The unpack runs on a worker thread, which a busy machine may hold up for longer
        // than those frames; the ending's messages come a frame after it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        if (controller->IsDownloading())
        {
            // The deadline keeps a download that never ends from hanging the test; the caller's
            // expectations then fail instead.
            while (controller->IsDownloading() && std::chrono::steady_clock::now() < deadline)
                RunFrames(1);
            RunFrames(3);
        }
    }

    // The text of the one error dialog shown, or empty.
    std::string DialogText() const
    {
        std::string text;
        // Texts are appended, so a second dialog would lengthen the result instead of going
        // unnoticed.
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowDialog_OK)
                if (auto popup = m.data.As<Msg_Popup>())
                    text += popup->Text;
        return text;
    }

    fs::path _folder;
    FakeContentServer server;
    engine::GameObject* root = nullptr;
    BusRecorder* recorder = nullptr;
    TableDownloadController* controller = nullptr;
};

TEST_F(TableDownloadTest, AFirstCheckDownloadsTheArchiveAndAnUnchangedOneEndsAtOnceEvenBeforeALogin)
{
    // Makes sure the premise holds: no user is stored, so the version kept below cannot depend on
    // a login.
    ASSERT_FALSE(SaveManager::HasKey(SaveManager::Key::UserID));
    Check("1#TableData_1", true);
    EXPECT_EQ(server.Requested(), std::vector<std::string>{Base + "TableData_1"});
    EXPECT_EQ(recorder->Ids(), std::vector<MessageID>{M::Event_TableDownload_Done});
    EXPECT_EQ(ReadFile(Data() / "data"), "tables one");
    EXPECT_FALSE(fs::exists(Data() / TableDownloadController::TempFileName));
    // The version is the device's, like the file: without a user id it is kept all the same.
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::TableVersion), "TableData_1");

    // The settings still name "TableData_1" from the first check, and both the stored name and the
    // file are now there. Either kind of check must therefore end with Done and without a request,
    // for which a few frames are enough.
    for (const bool loading : {true, false})
    {
        server.ClearRequested();
        recorder->Clear();
        MessageManager::SendMessage(M::Call_TableDownload_CheckVersion, loading);
        RunFrames(3);
        EXPECT_TRUE(server.Requested().empty());
        EXPECT_EQ(recorder->Ids(), std::vector<MessageID>{M::Event_TableDownload_Done});
    }
}

TEST_F(TableDownloadTest, ANewNameOrAMissingDataFileDownloadsAndAThreePartVersionNamesItsSecondPart)
{
    // Installs the first archive, so each row below starts from a known name and file. The rows
    // build on one another: the second leaves "TableData_2" in place, which is why "TableData_1"
    // in the third is a change again.
    Check("1#TableData_1", true);
    const struct
    {
        const char* label;
        const char* assetVersion;
        bool deleteData;
        const char* expectedData;
    } cases[] = {
        {"data deleted", "1#TableData_1", true, "tables one"},
        {"a new name", "1#TableData_2", false, "tables two"},
        {"three parts", "2#TableData_1#later", false, "tables one"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        server.ClearRequested();
        recorder->Clear();
        // The name stays the same in this case, so the missing file alone has to cause the
        // download.
        if (c.deleteData)
            fs::remove(Data() / "data");
        Check(c.assetVersion, true);
        ASSERT_EQ(server.Requested().size(), 1u);
        EXPECT_EQ(ReadFile(Data() / "data"), c.expectedData);
        EXPECT_EQ(recorder->Count(M::Event_TableDownload_Done), 1u);
    }
}

TEST_F(TableDownloadTest, ASecondCheckWhileOneRunsJoinsIt)
{
    // Ten polls keep the request open long enough for a second check to arrive while it runs; the
    // assertion below confirms that it still does.
    server.pollsPerRequest = 10;
    GameDefine::Instance().ServerSetting.android_asset_ver = "1#TableData_1";
    MessageManager::SendMessage(M::Call_TableDownload_CheckVersion, false);
    RunFrames(12);
    ASSERT_TRUE(controller->IsDownloading());
    // The joining check is of the other kind, start-up after background, and must not start a
    // request of its own.
    MessageManager::SendMessage(M::Call_TableDownload_CheckVersion, true);
    RunFrames(30);
    EXPECT_EQ(server.Requested().size(), 1u);
    // One Done serves both callers; a second one would mean that the joined check had also been
    // answered separately.
    EXPECT_EQ(recorder->Ids(), std::vector<MessageID>{M::Event_TableDownload_Done});
}

TEST_F(TableDownloadTest, StartUpErrorsAreFatalDialogsAndBackgroundErrorsAreSilentWithThePreviousData)
{
    // Begins with the ZIP signature but holds no archive, so the fetch succeeds and the failure
    // belongs to the unpack.
    server.Put(Base + "Corrupt", std::string("PK\x03\x04 not an archive"));
    // The "data" entry is good by itself; the extra entry must refuse the whole archive, so "new"
    // may not be installed either.
    server.Put(Base + "Climbing", ZipBytes({{"data", "new"}, {"../prefs.db", "overwritten"}}));
    server.Put(Base + "Linked", ZipBytes({{"data", "/etc/passwd", true}}));
    const struct
    {
        // The number expected in the dialog follows the stage that fails: 1 for an archive the
        // server does not have, 3 for one that does not unpack, 4 for a name that is absent, empty
        // or contains a slash. Names of the last kind must be refused before any request is made.
        const char* assetVersion;
        int error;
        bool requests;
    } cases[] = {
        {"1#Missing", 1, true},   {"1#Corrupt", 3, true},      {"1#Climbing", 3, true}, {"1#Linked", 3, true},
        {"1", 4, false},          {"1#../prefs.db", 4, false}, {"1#/etc/x", 4, false},  {"1#a/b", 4, false},
        {"1#", 4, false},
    };
    for (const auto& c : cases)
    {
        for (const bool loading : {true, false})
        {
            SCOPED_TRACE(std::string(c.assetVersion) + (loading ? " at start-up" : " in the background"));
            {
                // The block closes the stream, so the text is on disk before the check begins.
                std::ofstream previous(Data() / "data", std::ios::binary | std::ios::trunc);
                previous << "previous";
            }
            // Differs from every name in the table, so each usable name leads to a download, and a
            // failed run that stored its own name would be noticed.
            SaveManager::SetString(SaveManager::Key::TableVersion, "Previous");
            server.ClearRequested();
            recorder->Clear();
            Check(c.assetVersion, loading);
            EXPECT_EQ(server.Requested().empty(), !c.requests);
            EXPECT_EQ(ReadFile(Data() / "data"), "previous");
            EXPECT_FALSE(fs::exists(_folder / "prefs.db"));
            EXPECT_EQ(SaveManager::GetString(SaveManager::Key::TableVersion), "Previous");
            // A failed run has to clear its running state, or the next check in this loop would
            // join it and never start.
            EXPECT_FALSE(controller->IsDownloading());
            if (loading)
            {
                // At start-up the dialog is the only message; a Done beside it would let the
                // waiting window go on.
                EXPECT_EQ(recorder->Ids(), std::vector<MessageID>{M::Call_Popup_ShowDialog_OK});
                const std::string suffix = " (" + std::to_string(c.error) + ")";
                // Only the number at the end is compared, which leaves the wording of the text
                // before it free.
                EXPECT_TRUE(DialogText().ends_with(suffix)) << DialogText();
            }
            else
            {
                // The same failures in the background show no dialog and end like a successful
                // check, while the file and the stored name above are unchanged.
                EXPECT_EQ(recorder->Ids(), std::vector<MessageID>{M::Event_TableDownload_Done});
            }
        }
    }
}

} // namespace
