// The login scene's controls: the guest button's id and the capped name retry.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MessageController.h"
#include "core/SaveManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Engine.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "lobby/LoginScene.h"
#include "lobby/UILoginGuestButton.h"
#include "lobby/UILoginNameInput.h"
#include "lobby/UILoginNameInputButton.h"
#include "lobby/UILoginTouchToStartButton.h"
#include "net/ErrorCode.h"
#include "net/Packet_Guest.h"
#include "net/Packet_Name.h"
#include "platform/SecureStorage.h"
#include "ui/testing/StandInServer.h"
#include "user/UserController.h"

namespace
{

using Network::PacketID;

// Gives each test its own message bus and a server that records requests, so a test can check what
// the controls sent.
class LoginSceneTest : public engine::testing::EngineTest
{
protected:
    LoginSceneTest()
    {
        // Storage in memory keeps ids made by one test away from the device's real store, and it
        // is set before any component can ask for one.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        engine::GameObject::Create("GameRoot")->AddComponent<MessageController>();
        server = engine::GameObject::Create("Server")->AddComponent<ui_testing::StandInServer>();
        // One frame lets the bus and the server start before a test sends anything.
        RunFrames(1);
    }
    ui_testing::StandInServer* server = nullptr;
};

// The guest button sends the device's guest id, the one the title's guest road sends, and
// never a hardware identifier.
TEST_F(LoginSceneTest, GuestButtonSendsTheGuestId)
{
    auto* guest = engine::GameObject::Create("Guest")->AddComponent<UILoginGuestButton>();
    RunFrames(1);
    // The button hides its own object on start, so the clicks below call the control directly.
    EXPECT_FALSE(guest->GameObject().ActiveSelf());
    guest->OnClick();
    // The second click shows that the id is kept: both requests must carry the same one.
    guest->OnClick();
    RunFrames(3);
    ASSERT_EQ(server->Requests.size(), 2u);
    // Read only after both clicks, so a match also shows that asking again does not draw a new id.
    const std::string did = *UserController::GuestId();
    for (const auto& packet : server->Requests)
        EXPECT_EQ(std::dynamic_pointer_cast<Network::Packet_Guest>(packet)->RequestData()->account_id, did);
    // 32 hexadecimal digits and 4 hyphens make 36 characters.
    EXPECT_EQ(did.size(), 36u); // a random UUID
}

// A taken name is retried with generated names, five at most; then the window stays open.
TEST_F(LoginSceneTest, TakenNamesAreRetriedFiveTimesThenTheWindowStaysOpen)
{
    // Every name request fails this way, the generated names included, so the retries can end only
    // at their cap.
    server->FailWith(PacketID::Name, static_cast<int32_t>(Network::ErrorCode::kNameAlreadyTaken));
    engine::GameObject* window = engine::GameObject::Create("Window");
    auto* input = engine::GameObject::Create("UILoginNameInput")->AddComponent<UILoginNameInput>();
    input->Window = window;
    RunFrames(1);
    EXPECT_FALSE(window->ActiveSelf());

    auto packet = std::make_shared<Network::Packet_Name>();
    packet->RequestData()->name = "Taken";
    // The first request is sent over the bus and not through the window, so the component has to
    // react to the failed answer itself.
    MessageManager::SendMessage(MessageID::Request_Net_Packet, packet);
    // Each retry needs its own round trip through the bus; 40 frames leave room for all of them
    // and for a surplus one to show up.
    RunFrames(40);
    // The first name plus five generated ones makes six requests.
    ASSERT_EQ(server->Count(PacketID::Name), 1u + UILoginNameInput::MaxGeneratedNames);
    // Request 0 is the name "Taken"; the generated ones start at index 1.
    for (size_t i = 1; i < server->Requests.size(); ++i)
    {
        const std::string name = std::dynamic_pointer_cast<Network::Packet_Name>(server->Requests[i])->RequestData()->name;
        // "Test" and four digits: 4 + 4 = 8.
        EXPECT_EQ(name.size(), 8u);
        EXPECT_TRUE(name.starts_with("Test")) << name;
    }
    EXPECT_TRUE(window->ActiveSelf());
    // The number is padded with zeros to four digits, which keeps the length the same for 7 and
    // 999.
    EXPECT_EQ(UILoginNameInput::GeneratedName(7), "Test0007");
    EXPECT_EQ(UILoginNameInput::GeneratedName(999), "Test0999");
}

// The registered scene: its root carries the scene's participant, the buttons hide as they
// start, and the name window's button sends what was typed into its field.
TEST_F(LoginSceneTest, TheSceneBuildsItsControlsAndWiresTheirButtons)
{
    LoginScene::Register(*engine);
    ASSERT_NE(engine->LoadScene("LoginScene", true), nullptr);
    RunFrames(1);
    engine::GameObject* root = engine->FindObjectByName("LoginScene");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<LoginScene>(), nullptr);
    // The buttons have hidden themselves by now, so the search has to include inactive objects.
    auto* guest = engine->FindObjectOfType<UILoginGuestButton>(true);
    auto* touch = engine->FindObjectOfType<UILoginTouchToStartButton>(true);
    auto* name = engine->FindObjectOfType<UILoginNameInputButton>(true);
    auto* window = engine->FindObjectOfType<UILoginNameInput>(true);
    ASSERT_TRUE(guest && touch && name && window && window->Window && name->InputText);
    EXPECT_FALSE(guest->GameObject().ActiveSelf());
    EXPECT_FALSE(touch->GameObject().ActiveSelf());
    EXPECT_FALSE(window->Window->ActiveSelf());

    // The window starts hidden and is opened first, as its field and button lie inside it.
    window->Window->SetActive(true);
    name->InputText->SetText("Ariel");
    // Invoking the button's own click event, rather than the control, also tests the listener
    // added while the scene was built.
    name->GameObject().GetComponent<engine::ui::Button>()->OnClick().Invoke();
    RunFrames(3);
    ASSERT_EQ(server->Count(PacketID::Name), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<Network::Packet_Name>(server->Requests[0])->RequestData()->name, "Ariel");
}

} // namespace
