// The tower screens in the content pack's own art and texts (its tables, built-in folder and
// bundles), drawn with the SDL2 backend and compared with the stored PNGs under
// src/modes/testdata; a missing PNG is written and the test says so. The lobby with tower 1
// open and towers 2 and 3 locked, the unlock popup's free and paid steps, and the floors of
// tower 1 with floors 1 to 3 cleared.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/GameDefine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "model/Data_Stage_Tower.h"
#include "model/Data_Tower.h"
#include "model/Data_User.h"
#include "model/testing/PlayerBuilder.h"
#include "modes/ModesTemplates.h"
#include "modes/UIPhantomTower_List.h"
#include "modes/UIPhantomTower_LobbyPopup.h"
#include "modes/UIPhantom_Lobby_ListItem.h"
#include "modes/Msg_TowerOpenPopUp.h"
#include "modes/screenshot/ModesPackScreens.h"

namespace
{

using M = MessageID;

/// A level-30 player with a team of three, 40 hearts and 100 paid diamonds; tower 1 open with
/// floors 1 to 3 cleared.
class TowerScreens : public modes_testing::ModesPackScreens
{
protected:
    void SetUp() override
    {
        ModesPackScreens::SetUp();
        if (HasFatalFailure())
            return;
        model_testing::PlayerBuilder builder;
        builder.Level(30);
        for (int32_t id : {1001, 1002, 1003})
            builder.Hero({.id = id, .level = 20});
        builder.Team(1, {1001, 1002, 1003, 0}, 1001);
        player = builder.Build();
        player->SetHeartInfo(40, 0);
        player->SetPDiamond(100);
        player->GetTower(1)->SetOpen(true);
        player->GetTower(1)->SetClearLevel(3);
        user->User = player;
        GameDefine::Instance().ServerSetting.tower_unlock_free = 1;
        GameDefine::Instance().ServerSetting.tower_unlock_pcash = 300;
    }
    void TearDown() override
    {
        GameDefine::Instance().ServerSetting.tower_unlock_free = 0;
        GameDefine::Instance().ServerSetting.tower_unlock_pcash = 0;
        ModesPackScreens::TearDown();
    }

    void Popup(int32_t towerID, bool firstOpen)
    {
        auto open = std::make_shared<Msg_TowerOpenPopUp>();
        open->Tower_Info = std::make_shared<UIPhantomTowerInfo>(UIPhantomTowerInfo{player->GetTower(towerID), player});
        open->IsFirstOpen = firstOpen;
        Send(M::Event_PhantomTower_EnterPopup, open);
        RunFrames(10, 0.05);
    }
};

TEST_F(TowerScreens, TheLobbyShowsEachTowersPictureWithTheLockedOnesCovered)
{
    engine::GameObject* window = Open("UIIllusion_Tower");
    RunFrames(20, 0.05);
    for (int32_t id : {1, 2, 3})
    {
        const std::string slot = "TowerList/Content/Slot_" + std::to_string(id - 1);
        engine::GameObject* item = window->Find(slot);
        ASSERT_TRUE(item) << slot;
        EXPECT_EQ(item->Find("Body/Image_Tower")->GetComponent<engine::ui::Image>()->Sprite(),
                  "UIResource/Tower_0" + std::to_string(id));
        EXPECT_EQ(item->Find("Lock")->ActiveSelf(), id != 1);
    }
    ExpectStoredPicture("tower_lobby", "src/modes/testdata/tower_lobby.png");
}

TEST_F(TowerScreens, TheUnlockPopupsFreeStepShowsThePowerAndRewardsAndItsPaidStepThePrice)
{
    Open("UIIllusion_Tower");
    RunFrames(10, 0.05);
    engine::GameObject* free = Open("UITower_Lobby_PopUp");
    Popup(2, true);
    ExpectStoredPicture("tower_popup_free", "src/modes/testdata/tower_popup_free.png");
    engine::GameObject::Destroy(free);
    RunFrames(2, 0.05);
    GameDefine::Instance().ServerSetting.tower_unlock_free = 0;
    Open("UITower_Lobby_PopUp");
    Popup(2, false);
    ExpectStoredPicture("tower_popup_paid", "src/modes/testdata/tower_popup_paid.png");
}

TEST_F(TowerScreens, TheLadderOpensOnFloorFourWithTheClearedFloorsBelow)
{
    engine::GameObject* window = Open("UIPhantomTower");
    Send(M::Event_PhantomTower_Enter, std::make_shared<UIPhantomTowerInfo>(UIPhantomTowerInfo{player->GetTower(1), player}));
    RunFrames(20, 0.05);
    const auto* list = window->GetComponent<UIPhantomTower_List>();
    ASSERT_TRUE(list->ChosenFloor());
    EXPECT_EQ(list->ChosenFloor()->TowerLevel, 4);
    ExpectStoredPicture("tower_floors", "src/modes/testdata/tower_floors.png");
}

} // namespace
