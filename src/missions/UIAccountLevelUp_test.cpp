// The account level-up popup: the new level, and a close that the victory screen hears.

#include "missions/UIAccountLevelUp.h"

#include <gtest/gtest.h>

#include <string>

#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "net/UserInfo.h"
#include "ui/UILoader.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;

class AccountLevelUpTest : public ui_testing::UIFrameworkTest
{
};

TEST_F(AccountLevelUpTest, ShowsTheNewLevelAndItsCloseIsAnnouncedWithItsName)
{
    RegisterAccountLevelUpTemplate();
    Network::UserInfo login;
    login.level = 12;
    user->User = std::make_shared<Data_User>();
    user->User->SetLoginData(login);
    auto* loader = engine::GameObject::Create("UILoader", canvasObject)->AddComponent<UILoader>();
    BusRecorder* recorder = Record({M::Event_UI_Hidden});
    RunFrames(1);
    MessageManager::SendMessage(M::Call_UI_Push_Popup, std::string(UIAccountLevelUp::PopupName));
    RunFrames(4);
    engine::GameObject* popup = loader->CurrentWindow();
    ASSERT_NE(popup, nullptr);
    auto* levelUp = popup->GetComponent<UIAccountLevelUp>();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->Level->GetText(), "12");
    levelUp->CloseButton->OnClick().Invoke();
    RunFrames(3);
    ASSERT_EQ(recorder->Count(M::Event_UI_Hidden), 1u);
    EXPECT_EQ(recorder->Messages().back().data.ValueOr(std::string()), UIAccountLevelUp::PopupName);
    EXPECT_EQ(loader->CurrentWindow(), nullptr);
}

} // namespace
