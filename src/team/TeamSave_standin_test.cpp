// The team editor's saves against the stand-in game server: an accepted save replaces the
// player's team; a save the server refuses (a heroine the server does not count as owned)
// shows the common error dialog, leaves the editor's model as it was, and the save on close
// sends the edited team once more.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/MessageManager.h"
#include "core/Msg_Popup.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_Team.h"
#include "team/TeamTemplates.h"
#include "team/UITeamSaveContorller.h"
#include "team/UITeamWindow.h"
#include "ui/UICommonTemplates.h"
#include "user/testing/StandinClientTest.h"

namespace
{

using ID = MessageID;
using nlohmann::json;

class TeamSaveStandinTest : public user_testing::StandinClientTest
{
protected:
    void SetUp() override
    {
        user_testing::StandinClientTest::SetUp();
        ASSERT_TRUE(SignIn()) << "the login chain did not finish";
        engine::ui::InstallUi(*engine);
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        RegisterCommonWidgetTemplates();
        RegisterTeamTemplates();
    }

    std::vector<MessageID> Recorded() const override
    {
        return {ID::Request_Net_Packet, ID::Call_Popup_ShowDialog_Error};
    }

    /// Opens the editor on the signed-in player's model (normal mode, team 0).
    void Open()
    {
        editor = engine::Templates::Instantiate("UI/UITeam_Main", canvas);
        ASSERT_NE(editor, nullptr);
        MessageManager::SendMessageImmediate(ID::Event_Info_UserData, engine::Payload(controller->UserData()));
        MessageManager::SendMessageImmediate(ID::Event_UI_Showed, std::string("UITeam_Main"));
        RunFrames(3);
        window = editor->GetComponent<UITeamWindow>();
        ASSERT_NE(window->CurrentTeamInfo(), nullptr);
    }
    const UITeamWindow::TeamInfo& Team() const { return *window->CurrentTeamInfo(); }
    std::shared_ptr<UITeamWindow::CharacterInfo> Info(int32_t id) const
    {
        for (const auto& info : *window->CharacterInfoList())
            if (info->ValkyrieData->ID() == id)
                return info;
        return nullptr;
    }
    /// Picks heroine `id` and places her on `slot`, as the slot's edit panel and a target do.
    void Place(int32_t id, int slot)
    {
        auto holder = std::make_shared<UITeamWindow::SlotInfo>(-1);
        holder->CharacterInfo = Info(id);
        ASSERT_NE(holder->CharacterInfo, nullptr) << id;
        MessageManager::SendMessage(ID::Event_Team_Click_ReadyCharacterEdit, engine::Payload(holder));
        MessageManager::SendMessage(ID::Event_Team_SelectionPlaceCharacter,
                                    engine::Payload(Team().SlotList[static_cast<size_t>(slot)]));
        RunFrames(2);
    }
    /// The team saves posted since the recorder was last cleared.
    std::vector<std::shared_ptr<Network::Packet_Team>> Saves() const
    {
        std::vector<std::shared_ptr<Network::Packet_Team>> saves;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Request_Net_Packet)
                if (auto save = m.data.As<Network::Packet_Team>())
                    saves.push_back(save);
        return saves;
    }
    /// The save entry of the template; waits for the one save's answer, which it returns.
    MessageID SaveAndWait()
    {
        recorder->Clear();
        editor->GetComponent<UITeamSaveContorller>()->CallSave();
        RunFrames(1);
        const auto saves = Saves();
        EXPECT_EQ(saves.size(), 1u);
        if (saves.size() != 1)
            return ID::None;
        MessageID answer = ID::None;
        Until(
            [&]
            {
                for (const auto& m : recorder->Messages())
                    if ((m.id == ID::Response_Net_Packet || m.id == ID::Response_Net_Error) &&
                        m.data.As<Network::Packet_Team>() == saves.front())
                        answer = m.id;
                return answer != ID::None;
            });
        RunFrames(2);
        return answer;
    }
    std::vector<std::shared_ptr<Msg_Popup>> ErrorDialogs() const
    {
        std::vector<std::shared_ptr<Msg_Popup>> dialogs;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Call_Popup_ShowDialog_Error)
                dialogs.push_back(m.data.As<Msg_Popup>());
        return dialogs;
    }
    std::vector<int32_t> StoredTeam() const { return controller->UserData()->GetTeamByIndex(0)->ValkyrieIDs(); }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* editor = nullptr;
    UITeamWindow* window = nullptr;
};

TEST_F(TeamSaveStandinTest, ARefusedSaveShowsTheErrorDialogAndLeavesTheModel)
{
    Data_User& user = *controller->UserData();
    ASSERT_EQ(StoredTeam(), (std::vector<int32_t>{1001, 1002, 1003, 0}));
    // The server holds only pieces of heroine 1004; a model ahead of it lists her as owned.
    auto ahead = user.GetValkyrie(1004);
    ASSERT_NE(ahead, nullptr);
    ASSERT_FALSE(ahead->IsEnable());
    ahead->SetLevel(1);
    Open();

    // Accepted: the reply replaces the player's team.
    Place(1002, 3);
    EXPECT_EQ(SaveAndWait(), ID::Response_Net_Packet);
    EXPECT_TRUE(ErrorDialogs().empty());
    EXPECT_EQ(StoredTeam(), (std::vector<int32_t>{1001, 0, 1003, 1002}));

    // Refused: the common dialog with the server's status, and nothing moves.
    Place(1004, 1);
    const auto edited = window->CurrentTeamInfo();
    const std::vector<int32_t> ids{1001, 1004, 1003, 1002};
    ASSERT_EQ(edited->CharacterIDs(), ids);
    EXPECT_EQ(SaveAndWait(), ID::Response_Net_Error);
    const auto dialogs = ErrorDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_NE(dialogs.front(), nullptr);
    EXPECT_EQ(dialogs.front()->Value1.ValueOr<std::string>(""), "code:-2");
    EXPECT_EQ(window->CurrentTeamInfo(), edited) << "the editor does not reload the team";
    EXPECT_EQ(Team().CharacterIDs(), ids);
    EXPECT_EQ(Team().LeaderID(), 1001);
    ASSERT_NE(Team().Formation, nullptr);
    EXPECT_EQ(Team().Formation->ID(), 1);
    EXPECT_EQ(Info(1004)->SlotIndex, 1);
    EXPECT_EQ(StoredTeam(), (std::vector<int32_t>{1001, 0, 1003, 1002})) << "the player's team is the accepted one";
    EXPECT_FALSE(editor->GetComponent<UITeamSaveContorller>()->EnableSave()) << "cleared when the save was asked";

    // Closing sends the edited team again, once.
    recorder->Clear();
    engine::GameObject::Destroy(editor);
    RunFrames(2);
    const auto saves = Saves();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(json::parse(saves.front()->RequestJsonText())["team"]["hero_ids"], json(ids));
}

} // namespace
