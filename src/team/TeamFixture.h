#pragma once
// Test support for the team editor: six heroines, ten formations, choice voices, the
// editor's template and a player with four normal teams and both arenas' teams.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "net/Packet_Base.h"
#include "tables/Table_Character.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Voice.h"
#include "team/TeamTemplates.h"
#include "team/UITeamWindow.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/UIFrameworkTest.h"

namespace team_testing
{

/// Heroines 1 to 6 of grades 2, 3, 3, 4, 5, 5; formations 1 to 10 ("x.y" places over a grid
/// of eight columns and four rows), of which the player owns 1 and 2; voices for heroines 1
/// to 5 only. The player's four teams: 0 holds 1, 2, 3 led by 1; 1 holds 4 and 5 with a
/// stored leader (6) outside it; 2 and 3 are empty.
template <class Base> class TeamTestOf : public Base
{
protected:
    TeamTestOf()
    {
        Base::UseTexts(
            {{"KO",
              "hero_1\tAster\nhero_2\tBrielle\nhero_3\tCorra\nhero_4\tDaria\nhero_5\tElin\nhero_6\tFaye\n"
              "ui_common_1\tTeam 1\nui_common_2\tTeam 2\nui_common_3\tTeam 3\nui_common_4\tTeam 4\n"
              "ui_team_title\tTeam Formation\nui_team_detail\tDetails\nui_team_edit\tTeam\n"}});
        tables.Set<Table_Character>(
            "id,grade,name,image_key,affiliation\n1,2,hero_1,aster,1\n2,3,hero_2,brielle,2\n"
            "3,3,hero_3,corra,3\n4,4,hero_4,delphine,4\n5,5,hero_5,esme,5\n"
            "6,5,hero_6,fenna,1\n");
        std::string formations = "id,name,character_formation_info\n";
        const char* places[] = {"1.1#3.1#5.1#7.1", "1.1#2.1#1.2#2.2", "1.4#3.3#5.2#7.1", "2.1#4.1#6.1#8.1",
                                "1.1#1.2#1.3#1.4", "8.1#8.2#8.3#8.4", "2.2#4.2#6.2#8.2", "1.3#3.1#5.1#8.3",
                                "1.1#3.1#6.4#8.4", "3.1#4.2#5.3#6.4"};
        for (int id = 1; id <= 10; ++id)
            formations +=
                std::to_string(id) + ",formation_" + std::to_string(id) + "," + places[id - 1] + "\n";
        tables.Set<Table_Formation_Info>(formations);
        std::string voices = "id,ui_choice\n";
        for (int id = 1; id <= 5; ++id)
            voices += std::to_string(id) + ",choice_" + std::to_string(id) + "_a#choice_" +
                      std::to_string(id) + "_b\n";
        tables.Set<Table_Voice>(voices);
        tables.Load();
        RegisterCommonWidgetTemplates();
        RegisterTeamTemplates();
        SaveManager::SetString(SaveManager::Key::UserID, "u1");
        builder.Level(10).Formation(1).Formation(2, 3);
        for (int id = 1; id <= 6; ++id)
            builder.Hero({id, 10 + id});
        builder.Team(1, {1, 2, 3, 0}, 1).Team(2, {4, 5, 0, 0}, 6).Team(1, {0, 0, 0, 0}).Team(1, {0, 0, 0, 0});
        recorder =
            Base::Record({MessageID::Request_Net_Packet, MessageID::Call_Audio_Voice_One,
                          MessageID::Event_CharacterInfo_ValkyrieData, MessageID::Call_Team_ReleaseFormTeam});
    }
    ~TeamTestOf() override
    {
        UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::TeamUI_PvP_Data, {});
        UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::TeamUI_PvP3vs3_Data, {});
    }

    /// Builds the player (power 100 × id unless `powers` says otherwise, defence 10 × id) and
    /// opens the editor; `key` hands an arena model over first.
    void Open(std::optional<UIStateInfoManager::Key> key = std::nullopt)
    {
        player = builder.Build();
        for (int id = 1; id <= 6; ++id)
            if (auto v = player->GetValkyrie(id))
                model_testing::PlayerBuilder::Stats(*v, 100 * id, 10 * id);
        if (key == UIStateInfoManager::Key::TeamUI_PvP_Data)
            UIStateInfoManager::Instance().SetInfo(*key, engine::Payload(player->PvPData()));
        else if (key == UIStateInfoManager::Key::TeamUI_PvP3vs3_Data)
            UIStateInfoManager::Instance().SetInfo(*key, engine::Payload(player->PvP3vs3Data()));
        this->user->User = player;
        editor = engine::Templates::Instantiate("UI/UITeam_Main", Parent());
        ASSERT_NE(editor, nullptr);
        recorder->SendMessageImmediate(MessageID::Event_Info_UserData, engine::Payload(player));
        recorder->SendMessageImmediate(MessageID::Event_UI_Showed, std::string("UITeam_Main"));
        this->RunFrames(3);
        recorder->Clear();
    }

    UITeamWindow* Window() const { return editor->GetComponent<UITeamWindow>(); }
    const UITeamWindow::TeamInfo& Team() const { return *Window()->CurrentTeamInfo(); }
    std::vector<int32_t> Ids() const { return Team().CharacterIDs(); }
    std::shared_ptr<UITeamWindow::CharacterInfo> Info(int32_t id) const
    {
        for (const auto& info : *Window()->CharacterInfoList())
            if (info->ValkyrieData->ID() == id)
                return info;
        return nullptr;
    }
    void Send(MessageID id, engine::Payload data = {})
    {
        recorder->SendMessage(id, std::move(data));
        this->RunFrames(2);
    }
    /// Picks heroine `id` (as the slot's edit panel does) and places her on slot `slot`.
    void Place(int32_t id, int slot)
    {
        auto holder = std::make_shared<UITeamWindow::SlotInfo>(-1);
        holder->CharacterInfo = Info(id);
        Send(MessageID::Event_Team_Click_ReadyCharacterEdit, engine::Payload(holder));
        Send(MessageID::Event_Team_SelectionPlaceCharacter,
             engine::Payload(Team().SlotList[static_cast<size_t>(slot)]));
    }
    /// The save requests sent so far.
    std::vector<std::shared_ptr<Network::Packet_Base>> Saves() const
    {
        std::vector<std::shared_ptr<Network::Packet_Base>> saves;
        for (const auto& m : recorder->Messages())
            if (m.id == MessageID::Request_Net_Packet)
                saves.push_back(m.data.As<Network::Packet_Base>());
        return saves;
    }

    /// Where the editor is opened.
    virtual engine::GameObject* Parent() { return this->canvasObject; }

    model_testing::FixtureTables tables;
    model_testing::PlayerBuilder builder;
    std::shared_ptr<Data_User> player;
    engine::GameObject* editor = nullptr;
    BusRecorder* recorder = nullptr;
};

using TeamTest = TeamTestOf<ui_testing::UIFrameworkTest>;

} // namespace team_testing
