// The platform sign-in and account binding, with the sign-in stand-ins scripted and the game
// server answered on the bus.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/GameServiceController.h"
#include "boot/UIOptionAccount.h"
#include "boot/UIOptionAccount_Button_GoogleBind.h"
#include "boot/UIOptionAccount_Button_TestFailBtn.h"
#include "core/Msg_Popup.h"
#include "core/MessageController.h"
#include "core/SaveManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "net/Packet_AccountGoogle.h"
#include "net/Packet_Base.h"
#include "platform/SecureStorage.h"
#include "platform/SignIn.h"
#include "ui/testing/StandInServer.h"

namespace
{

using Network::PacketID;
using platform::SignInOutcome;

// Puts a real controller on the bus between scripted platform services and a StandInServer. Tests
// send requests through Post and judge the result by the stored kind, the packets the server
// received and the messages the recorder kept.
class GameServiceTest : public engine::testing::EngineTest
{
protected:
    GameServiceTest()
    {
        // Swapped in before the controller is created, so nothing here works on the platform's own
        // storage.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        auto games = std::make_unique<platform::ScriptedGamesSignIn>();
        auto appleSignIn = std::make_unique<platform::ScriptedAppleSignIn>();
        auto facebookLogin = std::make_unique<platform::ScriptedFacebookLogin>();
        // The raw pointers are taken before the moves below empty the unique_ptrs; SetCurrent
        // receives the ownership, and the tests go on scripting through these.
        google = games.get();
        apple = appleSignIn.get();
        facebook = facebookLogin.get();
        platform::GamesSignIn::SetCurrent(std::move(games));
        platform::AppleSignIn::SetCurrent(std::move(appleSignIn));
        platform::FacebookLogin::SetCurrent(std::move(facebookLogin));
        root = engine::GameObject::Create("GameRoot");
        root->AddComponent<MessageController>();
        controller = root->AddComponent<GameServiceController>();
        server = engine::GameObject::Create("Server")->AddComponent<ui_testing::StandInServer>();
        // The recorder is given just these two ids, so a test can compare its whole list without
        // filtering out other traffic.
        recorder = engine::GameObject::Create("Screen")->AddComponent<BusRecorder>(
            std::vector<MessageID>{MessageID::Response_GameService_Bind, MessageID::Call_Scene_ResetReady});
        // A frame passes before the first message, giving the new components time to start.
        RunFrames(1);
    }
    // The current services are global, so they are taken out again to keep one test's script away
    // from the next. The pointers google, apple and facebook must not be used after this.
    ~GameServiceTest() override
    {
        platform::GamesSignIn::SetCurrent(nullptr);
        platform::AppleSignIn::SetCurrent(nullptr);
        platform::FacebookLogin::SetCurrent(nullptr);
    }

    // Reads the save directly with the controller's key and default, so the check does not lean on
    // the controller's own view.
    static Type_Account Stored()
    {
        return static_cast<Type_Account>(SaveManager::GetInt(SaveManager::Key::ZRLoginType, 0));
    }
    // Sets the starting kind without a message, so neither a sign-in nor a logout runs on the way.
    static void Store(Type_Account type)
    {
        SaveManager::SetInt(SaveManager::Key::ZRLoginType, static_cast<int32_t>(type));
    }
    void Post(MessageID id, engine::Payload data = {})
    {
        MessageManager::SendMessage(id, std::move(data));
        // Five frames leave room for the platform's answer, the packet and the server's reply.
        // Whatever a test holds back is still pending afterwards.
        RunFrames(5);
    }
    // Keeps the order of arrival, so comparing with a list checks which packets went out, how many
    // and in what order.
    std::vector<PacketID> Requested() const
    {
        std::vector<PacketID> ids;
        for (const auto& packet : server->Requests)
            ids.push_back(packet->PacketID);
        return ids;
    }
    std::vector<bool> BindAnswers() const
    {
        std::vector<bool> answers;
        // A message without a bool payload would count as false, so an expected true also proves
        // that the payload was there.
        for (const auto& m : recorder->Messages())
            if (m.id == MessageID::Response_GameService_Bind)
                answers.push_back(m.data.ValueOr(false));
        return answers;
    }
    // Gives all three platforms the same outcome, so a row of the table need not name the one it
    // uses.
    void Script(SignInOutcome outcome)
    {
        google->Script(outcome);
        apple->Script(outcome);
        facebook->Script(outcome);
    }

    // These pointers own nothing: the services belong to their SetCurrent slots, the components to
    // their game objects.
    platform::ScriptedGamesSignIn* google = nullptr;
    platform::ScriptedAppleSignIn* apple = nullptr;
    platform::ScriptedFacebookLogin* facebook = nullptr;
    engine::GameObject* root = nullptr;
    GameServiceController* controller = nullptr;
    ui_testing::StandInServer* server = nullptr;
    BusRecorder* recorder = nullptr;
};

// Every transition of the stored account kind, with the platform script and the server
// deciding each step.
TEST_F(GameServiceTest, StoredLoginTypeTransitions)
{
    struct Case
    {
        const char* name;
        // The kind saved before the call; `to` is the one expected once the call has run its
        // course.
        Type_Account from;
        MessageID call;
        engine::Payload payload;
        SignInOutcome platform;
        PacketID failedPacket; // the server fails this packet; Unknown for none
        Type_Account to;
        // The complete list of packets expected at the server; empty means the request ended
        // before anything was sent.
        std::vector<PacketID> sent;
    };
    const PacketID none = static_cast<PacketID>(0);
    // Two rows traced: "google server error" starts on Google, the platform agrees, Google is
    // stored and the packet sent, then the failure makes OnError write None. "apple cancelled"
    // starts on Guest and returns from OnAppleLogin before the write, so Guest remains. "facebook
    // ok" starts on Google to show that a login, unlike a bind, does not ask for the stored kind.
    const Case cases[] = {
        {"google ok", Type_Account::None, MessageID::Call_GameService_GoogleLogin, {}, SignInOutcome::Ok, none,
         Type_Account::Google, {PacketID::AccountGoogle}},
        {"apple ok", Type_Account::Guest, MessageID::Call_GameService_AppleLogin, {}, SignInOutcome::Ok, none,
         Type_Account::Apple, {PacketID::AccountApple}},
        {"facebook ok", Type_Account::Google, MessageID::Call_GameService_FacebookLogin, {}, SignInOutcome::Ok, none,
         Type_Account::Facebook, {PacketID::AccountFacebook}},
        {"google refused", Type_Account::None, MessageID::Call_GameService_GoogleLogin, {}, SignInOutcome::Fail,
         none, Type_Account::None, {}},
        {"apple cancelled", Type_Account::Guest, MessageID::Call_GameService_AppleLogin, {},
         SignInOutcome::Cancel, none, Type_Account::Guest, {}},
        {"facebook refused", Type_Account::None, MessageID::Call_GameService_FacebookLogin, {},
         SignInOutcome::Fail, none, Type_Account::None, {}},
        {"google server error", Type_Account::Google, MessageID::Call_GameService_GoogleLogin, {},
         SignInOutcome::Ok, PacketID::AccountGoogle, Type_Account::None, {PacketID::AccountGoogle}},
        {"apple server error", Type_Account::Apple, MessageID::Call_GameService_AppleLogin, {}, SignInOutcome::Ok,
         PacketID::AccountApple, Type_Account::None, {PacketID::AccountApple}},
        {"facebook server error", Type_Account::Facebook, MessageID::Call_GameService_FacebookLogin, {},
         SignInOutcome::Ok, PacketID::AccountFacebook, Type_Account::None, {PacketID::AccountFacebook}},
        {"bind google", Type_Account::Guest, MessageID::Request_GameService_Bind, Type_Account::Google,
         SignInOutcome::Ok, none, Type_Account::Google, {PacketID::AccountGoogleBind}},
        {"bind apple", Type_Account::Guest, MessageID::Request_GameService_Bind, Type_Account::Apple,
         SignInOutcome::Ok, none, Type_Account::Apple, {PacketID::AccountAppleBind}},
        {"bind facebook", Type_Account::Guest, MessageID::Request_GameService_Bind, Type_Account::Facebook,
         SignInOutcome::Ok, none, Type_Account::Facebook, {PacketID::AccountFacebookBind}},
        {"bind google server error", Type_Account::Guest, MessageID::Request_GameService_Bind,
         Type_Account::Google, SignInOutcome::Ok, PacketID::AccountGoogleBind, Type_Account::Guest,
         {PacketID::AccountGoogleBind}},
        {"bind facebook server error", Type_Account::Guest, MessageID::Request_GameService_Bind,
         Type_Account::Facebook, SignInOutcome::Ok, PacketID::AccountFacebookBind, Type_Account::Guest,
         {PacketID::AccountFacebookBind}},
        {"bind refused at the platform", Type_Account::Guest, MessageID::Request_GameService_Bind,
         Type_Account::Apple, SignInOutcome::Fail, none, Type_Account::Guest, {}},
        // Only a guest binds: a Google account's Facebook bind changes nothing.
        {"bind from a google account", Type_Account::Google, MessageID::Request_GameService_Bind,
         Type_Account::Facebook, SignInOutcome::Ok, none, Type_Account::Google, {}},
        {"logout", Type_Account::Facebook, MessageID::Call_GameService_Logout, {}, SignInOutcome::Ok, none,
         Type_Account::None, {}},
        {"restart", Type_Account::Apple, MessageID::Call_GameService_Restart, {}, SignInOutcome::Ok, none,
         Type_Account::Apple, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the packets of the row before are dropped. The games
        // service is not reset: once the first Google row has initialised it, later ones go
        // through SignIn.
        server->Requests.clear();
        Store(c.from);
        Script(c.platform);
        if (c.failedPacket != none)
            server->FailWith(c.failedPacket, 500);
        Post(c.call, c.payload);
        EXPECT_EQ(Stored(), c.to);
        EXPECT_EQ(Requested(), c.sent);
        // Both guards must be down after each row, also where the platform refused and no server
        // answer could have cleared them; a guard left up would block the next Google login or
        // bind.
        EXPECT_FALSE(controller->LoginInProgress());
        EXPECT_FALSE(controller->BindInProgress());
        // Takes back the scripted failure with an empty reply, so the packet kind is answered
        // normally from here on.
        if (c.failedPacket != none)
            server->ReplyWith(c.failedPacket, "{}");
    }
}

// The second call finds _login set and returns before it reaches the service, which is why only
// one Initialise is logged.
TEST_F(GameServiceTest, SecondGoogleCallWhileTheDialogIsOpenDoesNothing)
{
    // Holds back the platform's answer until Release, like a dialog the player has left open.
    google->Hold();
    Post(MessageID::Call_GameService_GoogleLogin);
    Post(MessageID::Call_GameService_GoogleLogin);
    EXPECT_EQ(google->Calls(), (std::vector<std::string>{"Initialise"}));
    // The outcome may still be chosen while the call is held, as it takes effect on Release.
    google->Script(SignInOutcome::Cancel);
    google->Release();
    RunFrames(2);
    // The cancelled dialog sends nothing, but it has to clear _login or the call below would be
    // ignored.
    EXPECT_TRUE(server->Requests.empty());

    // After the platform failed, a new call starts again, on the now initialised service.
    google->Script(SignInOutcome::Ok);
    Post(MessageID::Call_GameService_GoogleLogin);
    // The log keeps growing over the test: Initialise is from the first attempt, SignIn from this
    // one.
    EXPECT_EQ(google->Calls(), (std::vector<std::string>{"Initialise", "SignIn"}));
    EXPECT_EQ(Requested(), (std::vector<PacketID>{PacketID::AccountGoogle}));
}

// After a logout and reset in the same run the games service is still initialised: the
// sign-in and the bind still ask for a fresh token and send their packet.
TEST_F(GameServiceTest, InitialisedGamesServiceStillSignsInAndBinds)
{
    // Makes StartGoogleSignIn take its SignIn branch from the first call on, without Initialise.
    google->SetInitialised(true);
    Post(MessageID::Call_GameService_GoogleLogin);
    // An ASSERT, because the next line takes the first request and casts it to exactly this packet
    // type.
    ASSERT_EQ(Requested(), (std::vector<PacketID>{PacketID::AccountGoogle}));
    const std::string firstToken = std::dynamic_pointer_cast<Network::Packet_AccountGoogle>(server->Requests[0])->RequestData()->token;
    EXPECT_FALSE(firstToken.empty());

    // The login above has stored Google, and from there Handle would drop the bind; the kind is
    // put back to Guest first.
    Store(Type_Account::Guest);
    server->Requests.clear();
    Post(MessageID::Request_GameService_Bind, Type_Account::Google);
    EXPECT_EQ(Requested(), (std::vector<PacketID>{PacketID::AccountGoogleBind}));
    EXPECT_EQ(Stored(), Type_Account::Google);
    // Exactly one answer: the login part sends no Response_GameService_Bind, so the true comes
    // from the bind.
    EXPECT_EQ(BindAnswers(), (std::vector<bool>{true}));
}

// The sign-in guard ends with the account reply or its failure, so the touch after a failed
// login signs in again.
TEST_F(GameServiceTest, SignInGuardEndsWithTheAccountReplyOrItsFailure)
{
    // Holding the reply stops the run between the platform's answer and OnPacket, the stretch that
    // _login has to cover.
    server->Hold(PacketID::AccountGoogle);
    Post(MessageID::Call_GameService_GoogleLogin);
    // The platform is done and the packet sent by now, yet the guard is still up because the
    // server has not answered.
    EXPECT_TRUE(controller->LoginInProgress());
    server->Release();
    RunFrames(2);
    EXPECT_FALSE(controller->LoginInProgress());
    Post(MessageID::Call_GameService_GoogleLogin);
    // With a guard stuck from the first login the second call would return early and the count
    // would stay at 1.
    EXPECT_EQ(server->Count(PacketID::AccountGoogle), 2u);
}

// Covers both reasons Handle has for dropping a bind: a stored kind other than Guest, and a
// payload that names none of the three platforms.
TEST_F(GameServiceTest, BindOnlyFromAGuestAndNeverForTestValues)
{
    // None is in the list because a device without an account is not a guest either.
    const Type_Account notGuest[] = {Type_Account::None, Type_Account::Google, Type_Account::Apple,
                                     Type_Account::Facebook};
    for (Type_Account stored : notGuest)
    {
        Store(stored);
        Post(MessageID::Request_GameService_Bind, Type_Account::Facebook);
        EXPECT_EQ(Stored(), stored);
    }
    Store(Type_Account::Guest);
    // With Guest stored the first test lets these through, and they end in the default branch of
    // the inner switch.
    const Type_Account tests[] = {Type_Account::Test_Google_Succeed, Type_Account::Test_Google_Failed,
                                  Type_Account::Test_Apple_Succeed, Type_Account::Test_Apple_Failed,
                                  Type_Account::Guest};
    for (Type_Account value : tests)
        Post(MessageID::Request_GameService_Bind, value);
    EXPECT_EQ(Stored(), Type_Account::Guest);
    EXPECT_TRUE(server->Requests.empty());
    // A dropped request gets no answer at all, whereas a refusal by the platform is answered with
    // false.
    EXPECT_TRUE(BindAnswers().empty());
    // No service was called, so the requests were turned away before a dialog could open.
    EXPECT_TRUE(google->Calls().empty());
    EXPECT_TRUE(apple->Calls().empty());
    EXPECT_TRUE(facebook->Calls().empty());
}

TEST_F(GameServiceTest, FacebookServerErrorSignsOutAndLeavesNone)
{
    // The platform accepts and Facebook is stored; then the server's failure reaches OnError,
    // which signs out and writes None.
    server->FailWith(PacketID::AccountFacebook, 500);
    Post(MessageID::Call_GameService_FacebookLogin);
    EXPECT_EQ(Stored(), Type_Account::None);
    EXPECT_FALSE(facebook->IsLoggedIn());
    // LogOut in this log shows the order inside OnError: had None been written first, Logout would
    // have found no service to sign out of.
    EXPECT_EQ(facebook->Calls(), (std::vector<std::string>{"LogIn", "LogOut"}));
    EXPECT_EQ(facebook->Permissions(), (std::vector<std::string>{"public_profile", "email"}));
}

TEST_F(GameServiceTest, LogoutAndRestartSignOutAndReset)
{
    Store(Type_Account::Google);
    // The restart goes first because it keeps Google stored for the logout to work with. In the
    // other order the restart would find None, and only one SignOut would be logged.
    Post(MessageID::Call_GameService_Restart);
    EXPECT_EQ(Stored(), Type_Account::Google);
    Post(MessageID::Call_GameService_Logout);
    EXPECT_EQ(Stored(), Type_Account::None);
    EXPECT_EQ(google->Calls(), (std::vector<std::string>{"SignOut", "SignOut"}));
    // Both messages end in the same reset; what sets them apart is the stored kind, checked after
    // each.
    EXPECT_EQ(recorder->Ids(), (std::vector<MessageID>{MessageID::Call_Scene_ResetReady, MessageID::Call_Scene_ResetReady}));
}

TEST_F(GameServiceTest, AccountTabShowsTheBindRowsAndTheStoredPlatform)
{
    struct Case
    {
        Type_Account stored;
        bool googleCheck, appleCheck, facebookCheck;
    };
    const Case cases[] = {
        {Type_Account::None, false, false, false},    {Type_Account::Guest, false, false, false},
        {Type_Account::Google, true, false, false},   {Type_Account::Apple, false, true, false},
        {Type_Account::Facebook, false, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.stored));
        Store(c.stored);
        engine::GameObject* tab = engine::GameObject::Create("UIOptionAccount");
        auto* account = tab->AddComponent<UIOptionAccount>();
        // The rows are assigned before this frame, in which the tab gets to set their visibility.
        engine::GameObject* rows[6];
        const char* names[6] = {"Google", "Apple", "Facebook", "GoogleCheck", "AppleCheck", "FacebookCheck"};
        for (int i = 0; i < 6; ++i)
            rows[i] = engine::GameObject::Create(names[i], tab);
        account->GoogleObjBend = rows[0];
        account->AppleObjBend = rows[1];
        account->FacebookObjBend = rows[2];
        account->GoogleObjBendCheck = rows[3];
        account->AppleObjBendCheck = rows[4];
        account->FacebookObjBendCheck = rows[5];
        RunFrames(1);
        // The order follows names. The Google and Facebook rows are expected visible and the Apple
        // row hidden whatever is stored; only the check marks depend on the case.
        const bool shown[6] = {true, false, true, c.googleCheck, c.appleCheck, c.facebookCheck};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(rows[i]->ActiveSelf(), shown[i]) << names[i];
        // Destroyed within the loop, with a frame to finish, so the next case builds its tab from
        // nothing.
        engine::GameObject::Destroy(tab);
        RunFrames(1);
    }
}

// The whole bind from the tab: the question only for a guest, the bind, the confirmation and
// the restart that keeps the new platform for the next title touch.
TEST_F(GameServiceTest, BindFromTheAccountTabRestartsOnThePlatform)
{
    // A recorder of its own for the dialogs, so the fixture's recorder keeps a list of bind
    // answers and resets alone.
    auto* dialogs = engine::GameObject::Create("Dialogs")->AddComponent<BusRecorder>(
        std::vector<MessageID>{MessageID::Call_Popup_ShowDialog_YesNo, MessageID::Call_Popup_ShowDialog_OK});
    engine::GameObject* tab = engine::GameObject::Create("UIOptionAccount");
    tab->AddComponent<UIOptionAccount>();
    auto* bind = engine::GameObject::Create("GoogleBind", tab)->AddComponent<UIOptionAccount_Button_GoogleBind>();
    auto* test = engine::GameObject::Create("TestFail", tab)->AddComponent<UIOptionAccount_Button_TestFailBtn>();
    RunFrames(1);
    // The test button has hidden itself after its first frame, so it is switched on by hand
    // further down.
    EXPECT_FALSE(test->GameObject().ActiveSelf());

    for (Type_Account stored : {Type_Account::None, Type_Account::Facebook})
    {
        Store(stored);
        bind->OnClick();
        // The check is that no dialog appears, so the wait is long enough to catch one that comes
        // late.
        RunFrames(30);
    }
    EXPECT_TRUE(dialogs->Ids().empty());

    Store(Type_Account::Guest);
    bind->OnClick();
    // No frame runs between the click and this check: the question has to be sent during OnClick
    // itself.
    ASSERT_EQ(dialogs->Ids(), (std::vector<MessageID>{MessageID::Call_Popup_ShowDialog_YesNo}));
    auto question = dialogs->Messages()[0].data.As<Msg_Popup>();
    // Answers yes through the popup's callback, as no dialog is built in this test.
    question->CallBack(true, 0);
    RunFrames(6);
    // The yes has travelled the whole way by now: the bind request, the Google token, the
    // AccountGoogleBind packet and its reply, then BindDone.
    EXPECT_EQ(Stored(), Type_Account::Google);
    ASSERT_EQ(dialogs->Ids().size(), 2u);
    auto done = dialogs->Messages()[1].data.As<Msg_Popup>();
    // Confirming the second dialog is what leads to the reset checked below.
    done->CallBack(true, 0);
    RunFrames(3);
    EXPECT_EQ(recorder->Ids(), (std::vector<MessageID>{MessageID::Response_GameService_Bind,
                                                      MessageID::Call_Scene_ResetReady}));
    // Still Google after the reset, so the tab asked for a restart; a logout would have stored
    // None.
    EXPECT_EQ(Stored(), Type_Account::Google);

    // A test button asks without the guest test; its value binds nothing.
    test->GameObject().SetActive(true);
    test->OnClick();
    // Google is stored at this point, so a test for a guest would have kept this third dialog
    // away.
    ASSERT_EQ(dialogs->Ids().size(), 3u);
    dialogs->Messages()[2].data.As<Msg_Popup>()->CallBack(true, 0);
    RunFrames(5);
    // The single entry is the bind made earlier; the confirmed test value has added no packet.
    EXPECT_EQ(Requested(), (std::vector<PacketID>{PacketID::AccountGoogleBind}));
}

TEST(SignInScript, Parse)
{
    // The pairs stand in a different order from the checks below, so each outcome must be matched
    // by its name and not by its position.
    const auto script = platform::SignInScript::Parse("google=ok,facebook=fail,apple=cancel");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->Google, SignInOutcome::Ok);
    EXPECT_EQ(script->Facebook, SignInOutcome::Fail);
    EXPECT_EQ(script->Apple, SignInOutcome::Cancel);
    EXPECT_EQ(platform::SignInScript::Parse("")->Google, SignInOutcome::Ok);
    // In turn: a name without an outcome, an unknown outcome, an unknown platform and a trailing
    // comma. The last one holds a valid pair and is still rejected, so one bad part spoils the
    // whole script.
    for (const char* bad : {"google", "google=maybe", "steam=ok", "google=ok,"})
        EXPECT_FALSE(platform::SignInScript::Parse(bad)) << bad;
}

} // namespace
