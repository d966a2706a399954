#pragma once
// Test support for the adventure modes' screenshots: the stage screens' built pack, the modes'
// templates and a signed-in player, and a window opened as the window stack opens it.

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "model/Data_User.h"
#include "modes/ModesTemplates.h"
#include "net/UserInfo.h"
#include "stage/screenshot/StagePackScreens.h"

namespace modes_testing
{

class ModesPackScreens : public stage_testing::StagePackScreens
{
protected:
    /// The player's account level; set before SetUp runs.
    int32_t level = 1;

    void SetUp() override
    {
        StagePackScreens::SetUp();
        if (HasFatalFailure())
            return;
        RegisterModesTemplates();
        Network::UserInfo login;
        login.level = level;
        login.heart = 30;
        login.max_heart = 100;
        login.teams.emplace_back();
        player = std::make_shared<Data_User>();
        player->SetLoginData(login);
        user->User = player;
    }

    /// The window "UI/" + `name`, with the player model the window stack sends after a push.
    engine::GameObject* Open(const std::string& name)
    {
        engine::GameObject* window = engine::Templates::Instantiate("UI/" + name, screen);
        RunFrames(2, 0.05);
        Send(MessageID::Event_Info_UserData, player);
        RunFrames(10, 0.05);
        return window;
    }
};

} // namespace modes_testing
