// The lobby customisation screen: the stored forms of the heroine's placement, the size
// presets, drags and two-finger gestures with their clamp and the store on release, and the
// profile request on close.

#include <gtest/gtest.h>

#include <locale>
#include <memory>
#include <string>

#include "core/MessageManager.h"
#include "core/Msg_LobbyCharacterSelection.h"
#include "core/SaveManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "lobby/LobbyCharacterPlacement.h"
#include "lobby/LobbyChangeTemplates.h"
#include "lobby/UILobbyChange_Manager.h"
#include "model/TutorialDataManager.h"
#include "net/Packet_ProfileHero.h"
#include "platform/SecureStorage.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;
using SaveKey = SaveManager::Key;
using Size = Type_LobbyChangeSize;

/// A locale whose numbers use a decimal comma, as a German or French device writes them.
struct CommaDecimal : std::numpunct<char>
{
    // A stream under this facet writes 1234.5 as "1.234,5", so a formatter or parser that followed
    // the global locale would fail the comparisons made while it is installed.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(LobbyCharacterPlacementText, WritesNumbersAndPositionsWithADotWhateverTheLocale)
{
    // The locale object owns the facet made with new, so nothing deletes it here. The previous
    // global locale is kept because the setting is process-wide and would reach later tests.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    struct Case
    {
        float value;
        const char* text;
    } numbers[] = {{0.7f, "0.7"}, {1.0f, "1"}, {1.3f, "1.3"}, {2.0f, "2"}, {0.0f, "0"}, {-0.0f, "0"}, {355.5f, "355.5"}};
    // 0.7f is not exactly 0.7, yet its shortest text is "0.7"; -0.0f must come out as "0", with no
    // sign.
    for (const Case& c : numbers)
        EXPECT_EQ(LobbyCharacterPlacement::FormatNumber(c.value), c.text) << c.value;
    EXPECT_EQ(LobbyCharacterPlacement::FormatPosition({}), "(0.0, 0.0, 0.0)");
    EXPECT_EQ(LobbyCharacterPlacement::FormatPosition({-0.0f, 12.26f, -3.0f}), "(0.0, 12.3, -3.0)");
    // What is written reads back.
    EXPECT_EQ(LobbyCharacterPlacement::ParseNumber(LobbyCharacterPlacement::FormatNumber(1.3f)), 1.3f);
    // The round trip uses parts with at most one decimal, since 12.26 would read back as 12.3.
    EXPECT_EQ(LobbyCharacterPlacement::ParsePosition(LobbyCharacterPlacement::FormatPosition({1.5f, -2.0f, 0.0f})),
              (engine::Vector3{1.5f, -2.0f, 0.0f}));
    std::locale::global(previous);
}

// Gives each test an in-memory store, the registered screen template, a message recorder and a
// plain object as the heroine. The tests drive the screen through messages and pointer input, then
// look at the heroine's transform and the stored keys.
class LobbyChangeTest : public ui_testing::UIFrameworkTest
{
protected:
    LobbyChangeTest()
    {
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveKey::UserID, "user-1");
        TutorialDataManager::Instance().IsTutorialPlay = false;
        RegisterLobbyChangeTemplates();
        recorder = Record({M::Request_Net_Packet, M::Event_LobbyChange_Show, M::Event_LobbyChange_Hide,
                           M::Event_LobbyChange_ChangeBackground});
        heroine = engine::GameObject::Create("Character", canvasObject);
    }
    ~LobbyChangeTest() override
    {
        // The screen marks its entry tutorial in the process-wide records.
        TutorialDataManager::Instance().SetTutorials({});
    }

    /// Opens the screen and hands the heroine's root over, as the lobby heroine does.
    UILobbyChange_Manager* Open()
    {
        engine::GameObject* screen = engine::Templates::Instantiate("UI/UILobby_Change_01", canvasObject);
        // One frame passes before the hand-over, so the new screen has been through an update when
        // the message arrives.
        RunFrames(1);
        MessageManager::SendMessage(M::Event_LobbyChange_MainCharacterTransform,
                                    std::make_shared<engine::Ref<engine::GameObject>>(heroine));
        RunFrames(1);
        return screen->GetComponent<UILobbyChange_Manager>();
    }

    void Preset(Size size)
    {
        MessageManager::SendMessage(M::Event_LobbyChange_ChangeCharacterSize, size);
        RunFrames(20); // past the 0.2 s tweens
    }

    void Release()
    {
        // Down and up fall in separate frames at one point, so this is a press with no movement:
        // it makes the screen store the placement without dragging the heroine.
        engine::Input::PushPointerDown({1100, 700});
        RunFrames(1);
        engine::Input::PushPointerUp({1100, 700});
        RunFrames(1);
    }

    // Gives the first recorded hero profile packet, or null when there is none. Request_Net_Packet
    // can carry other packet types, so the payload is taken as the base packet first and then
    // narrowed with a dynamic cast.
    std::shared_ptr<Network::Packet_ProfileHero> ProfileRequest() const
    {
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                if (auto packet = m.data.As<Network::Packet_Base>())
                    if (auto profile = std::dynamic_pointer_cast<Network::Packet_ProfileHero>(packet))
                        return profile;
        return nullptr;
    }

    engine::Transform& Root() { return heroine->Transform(); }

    BusRecorder* recorder = nullptr;
    engine::GameObject* heroine = nullptr;
};

TEST_F(LobbyChangeTest, PresetsPutTheHeroineBackAndStoreThePlacement)
{
    // The screen's own writes must hold under a comma locale too, hence "1.3" and not "1,3" in the
    // stored keys below.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    UILobbyChange_Manager* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Character(), heroine);
    // A drag and a turn first.
    Root().SetLocalPosition({120.0f, -40.0f, 0.0f});
    Root().SetLocalRotation(35.0f);
    Preset(Size::Large);
    EXPECT_FLOAT_EQ(Root().LocalScale().x, 1.3f);
    EXPECT_EQ(Root().LocalPosition(), (engine::Vector3{}));
    EXPECT_FLOAT_EQ(Root().LocalRotation(), 0.0f);
    EXPECT_EQ(SaveManager::GetString(SaveKey::MainCharacterSize), "1.3");
    EXPECT_EQ(SaveManager::GetString(SaveKey::MainCharacterPos), "(0.0, 0.0, 0.0)");
    EXPECT_EQ(SaveManager::GetString(SaveKey::MainCharacterRot), "0");

    // Free: the scale and its key stay, the rest goes back.
    Root().SetLocalPosition({50.0f, 10.0f, 0.0f});
    // Large has already stored this same origin text. A different value is written by hand so that
    // the check after Free proves the key was rewritten and not just left over.
    SaveManager::SetString(SaveKey::MainCharacterPos, "(50.0, 10.0, 0.0)");
    Preset(Size::Free);
    EXPECT_FLOAT_EQ(Root().LocalScale().x, 1.3f);
    EXPECT_EQ(SaveManager::GetString(SaveKey::MainCharacterSize), "1.3");
    EXPECT_EQ(SaveManager::GetString(SaveKey::MainCharacterPos), "(0.0, 0.0, 0.0)");
    std::locale::global(previous);
}

TEST_F(LobbyChangeTest, APinchPastTheLimitIsClampedInTheFrameAfterTheReleaseStored)
{
    UILobbyChange_Manager* screen = Open();
    ASSERT_NE(screen, nullptr);
    Root().SetLocalScale({1.5f, 1.5f, 1.5f});
    engine::Input::PushPointerDown({1100, 700});
    RunFrames(1);
    // The fingers spread and lift in the same frame: 1.5 x (1 + 0.25 x 4) = 3.
    engine::Input::PushMultiGesture(0.25f, 0.0f);
    engine::Input::PushPointerUp({1100, 700});
    RunFrames(1);
    // A single frame has run, yet the transform is at the limit of 2 while the key holds 3: the
    // release stores the scale before the clamp corrects it.
    EXPECT_FLOAT_EQ(Root().LocalScale().x, 2.0f);
    EXPECT_EQ(SaveManager::GetString(SaveKey::MainCharacterSize), "3");

    // Any release stores what is there now, a turn included.
    engine::Input::PushMultiGesture(0.0f, 0.5f);
    Release();
    EXPECT_EQ(SaveManager::GetString(SaveKey::MainCharacterSize), "2");
    EXPECT_NE(SaveManager::GetString(SaveKey::MainCharacterRot), "0");
    // After the screen closes the gestures no longer act.
    engine::GameObject::Destroy(&screen->GameObject());
    RunFrames(2);
    // By the formula above this pinch would take 2 down to 2 x (1 - 0.1 x 4) = 1.2, so a scale
    // still at 2 shows that it was ignored.
    engine::Input::PushMultiGesture(-0.1f, 0.0f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Root().LocalScale().x, 2.0f);
}

TEST_F(LobbyChangeTest, ADragFollowsThePointer)
{
    UILobbyChange_Manager* screen = Open();
    ASSERT_NE(screen, nullptr);
    const engine::Vector3 start = Root().Position();
    engine::Input::PushPointerDown({300, 300});
    RunFrames(1);
    // The press handler is called directly, once the pointer is down at the start point; the move
    // then counts from there.
    screen->OnPress();
    engine::Input::PushPointerMove({340, 280});
    RunFrames(1);
    const engine::Vector3 moved = Root().Position();
    // From (300, 300) to (340, 280) the pointer changes by 40 in x and -20 in y, and the object's
    // world position must change by the same amounts.
    EXPECT_FLOAT_EQ(moved.x - start.x, 40.0f);
    EXPECT_FLOAT_EQ(moved.y - start.y, -20.0f);
    engine::Input::PushPointerUp({340, 280});
    RunFrames(1);
    EXPECT_FALSE(screen->MoveMode());
    EXPECT_EQ(SaveManager::GetString(SaveKey::MainCharacterPos),
              LobbyCharacterPlacement::FormatPosition(Root().LocalPosition()));
}

TEST_F(LobbyChangeTest, ClosingSendsTheStoredHeroineExceptOnAFreshInstall)
{
    // The fresh install has to come first: the keys set for the second case stay in the store,
    // which is not emptied between rounds.
    struct Case
    {
        bool stored;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        // Messages of the earlier round go, so the hide count of 1 and the request found belong to
        // this round alone.
        recorder->Clear();
        if (c.stored)
        {
            SaveManager::SetInt(SaveKey::Lobby_Character, 5);
            SaveManager::SetInt(SaveKey::Lobby_Character_Skin, 502);
        }
        UILobbyChange_Manager* screen = Open();
        ASSERT_NE(screen, nullptr);
        engine::GameObject::Destroy(&screen->GameObject());
        RunFrames(2);
        EXPECT_EQ(recorder->Count(M::Event_LobbyChange_Hide), 1u);
        const auto request = ProfileRequest();
        if (!c.stored)
        {
            EXPECT_EQ(request, nullptr) << "a fresh install would name heroine 0";
            continue;
        }
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->RequestData()->profile_hero_id, 5);
        EXPECT_EQ(request->RequestData()->profile_hero_skin_id, 502);
        // Closing also lists the stored skin, 502, under Event_NewSkin as text.
        EXPECT_TRUE(SaveManager::ContainsStringListItem(SaveKey::Event_NewSkin, "502"));
    }
}

TEST_F(LobbyChangeTest, AHeroineChoiceStoresBothKeys)
{
    Open();
    MessageManager::SendMessage(M::Event_LobbyChange_Click_SelectionValkyrie,
                                std::make_shared<Msg_LobbyCharacterSelection>(Msg_LobbyCharacterSelection{7, 701}));
    RunFrames(1);
    // The fallback of 0 differs from the expected 7 and 701, so a key that was not written fails
    // the check.
    EXPECT_EQ(SaveManager::GetInt(SaveKey::Lobby_Character, 0), 7);
    EXPECT_EQ(SaveManager::GetInt(SaveKey::Lobby_Character_Skin, 0), 701);
}

} // namespace
