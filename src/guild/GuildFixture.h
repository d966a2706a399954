/*
 * Drives the guild screens over the message bus and lets a test check what they send back. The
 * fixture's constructor puts texts, tables, widget templates and the player in place before it
 * builds the window stack and starts the recorder. A test then opens a screen with Open, takes the
 * request from LastSent, and plays the server's part with Answer, Fail or PushGuild. These helpers
 * run frames after sending, so the screens can react before the test looks. The query helpers all
 * read the one message list the recorder keeps, which covers the whole test and is not cleared
 * here.
 */
#pragma once
// Test support for the guild screens: a signed-in player, the guild level rows, texts that
// read as their keys, the window stack, a recorder of what the screens send, and guild
// records built from a short description.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "guild/GuildTemplates.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "net/GuildPacket_Base.h"
#include "net/RecordJson.h"
#include "net/UserInfo.h"
#include "tables/Table_Guild_exp.h"
#include "ui/UICommonTemplates.h"
#include "ui/UILoader.h"
#include "ui/testing/UIFrameworkTest.h"

namespace guild_testing
{

/// The player's user id in every test.
inline constexpr const char* Me = "me";

/// A guild record: `members` and `waiting` are user ids ("me" is the player); the owner is
/// the first member and is listed among the managers too.
inline nlohmann::json GuildJson(const std::string& id, std::vector<std::string> members,
                                std::vector<std::string> managers = {}, std::vector<std::string> waiting = {},
                                int32_t userLevel = 0, bool isPublic = true, int32_t totalExp = 1500)
{
    // Members and waiting users share this shape and differ only in id and name, so user "a" is
    // called "name-a" and a test can tell rows apart by either.
    auto user = [](const std::string& userId) {
        return nlohmann::json{{"user_id", userId}, {"name", "name-" + userId}, {"level", 20},
                              {"profile_hero_id", 1001}, {"profile_hero_skin_id", 0}, {"attack_power", 12345},
                              {"guild_exp", 0}, {"updated_at", ""}};
    };
    nlohmann::json guild = {{"guild_id", id}, {"owner_id", members.empty() ? "" : members.front()},
                            {"total_exp", totalExp}, {"name", "Guild " + id}, {"message", "intro of " + id},
                            {"notice", "notice of " + id}, {"is_public", isPublic}, {"user_level", userLevel},
                            {"members", nlohmann::json::array()}, {"waiting_members", nlohmann::json::array()}};
    // The owner goes in front of the managers passed in: members {"me", "a"} with managers {"a"}
    // give ["me", "a"]. Naming the owner in `managers` as well would list it twice. With no
    // members the owner id is empty and the managers stay as given.
    if (!members.empty())
        managers.insert(managers.begin(), members.front());
    guild["managers"] = managers;
    for (const auto& m : members)
        guild["members"].push_back(user(m));
    for (const auto& w : waiting)
        guild["waiting_members"].push_back(user(w));
    return guild;
}

// Turns a record such as GuildJson returns into the model object through the same reader network
// records use. A record that can't be read marks the test as failed but does not stop it: the
// function returns a value, so it can use EXPECT but not ASSERT, and the caller still gets a
// non-null guild.
inline std::shared_ptr<Data_Guild> MakeGuild(const nlohmann::json& json)
{
    Network::GuildInfo info;
    EXPECT_TRUE(Network::ReadRecordJson(json, info, "test guild"));
    auto guild = std::make_shared<Data_Guild>();
    guild->Set(info);
    return guild;
}

/// Every text reads as its key, except the formats the screens fill.
template <class Base> class GuildTestOf : public Base
{
protected:
    using Base::RunFrames;

    GuildTestOf()
    {
        // Each row is a key, a tab and the text. These few keep their placeholders so that tests
        // can check the numbers a screen fills in.
        std::string texts = "ui_left_guild_restrict_time\t{0}h {1}m {2}s\nui_left_donation_count\tleft {0}\n"
                            "ui_guild_left_time\t{0}:{1}:{2}\nui_daily_entercount\t{0}/{1}\n";
        // A key listed here gets itself as its text, so a test compares a toast or label with the
        // key and does not depend on wording. A screen that starts using a new text needs its key
        // added.
        for (const char* key :
             {"ui_guild_join_limit_1", "ui_guild_join_limit_2", "ui_guild_join_limit_3", "ui_guild_join_limit_4",
              "ui_guild_join_limit_5", "ui_guild_join_shape_1", "ui_guild_join_shape_2", "ui_alarm_kick_guild",
              "ui_alarm_apply_join", "ui_alarm_cancel_join", "ui_alarm_leave_guild", "ui_alarm_deleted_guild",
              "ui_alarm_created_guild", "ui_alarm_modified_guild", "ui_guild_level_limit", "ui_waring_guild_level",
              "ui_request_join", "ui_request_guildjoin", "ui_cancel_guild", "ui_requsest_cancel_join",
              "ui_guild_secession", "ui_warning_secession_guild", "ui_guild_dissolution", "ui_cant_dissection_guild",
              "ui_warning_dissection_guild", "ui_faile_search_guild", "ui_guidsearch_empty_1", "ui_information",
              "ui_popup_lackdia", "ui_fail_create_guild_1", "ui_fail_create_guild_2", "ui_contain_slang",
              "ui_change_name_error2", "ui_guild_name_notice", "ui_change_guild_notice", "ui_guide_guild_notice",
              "ui_change_guild_message", "ui_guide_guild_message", "ui_ok", "ui_cancel", "ui_ago_minute",
              "ui_ago_hour", "ui_ago_day", "ui_history_lasttime_check", "ui_guild_subowner", "ui_guild_member",
              "ui_guild_mendate_owner", "ui_warning_mendate_owner", "ui_guild_mendate_subowner",
              "ui_warning_mendate_subowner", "ui_guild_demote", "ui_warning_demote", "ui_exile", "ui_warning_exile",
              "ui_guild_pos1", "ui_guild_pos2", "ui_history_donation1", "ui_history_subowner", "ui_history_kick",
              "ui_history_levelup", "ui_history_join", "ui_empty_chat", "ui_chat_limit", "msg_popup_guildcoin_leak"})
            texts += std::string(key) + "\t" + key + "\n";
        // The texts and the banned-word list ("bad") come from one downloaded bundle.
        ResourceLoad::SetDataBundle(std::make_shared<game_testing::MemoryBundle>(
            std::map<std::string, std::string, std::less<>>{{std::string(TextManager::TableName) + "KO", texts},
                                                            {"Slang_TW", "index\tword\n0\theader\n1\tbad\n"}}));
        // The language matches the "KO" suffix of the text table's name above, and the bundle is
        // already set when the texts are read from it.
        TextManager::Instance().ChangeLanguage(TextManager::Language::KO, false);
        TextManager::Instance().Init_AssetBundle();
        // Levels 1 to 3: 1,000, 3,000 and 6,000 exp in total.
        tables.Set<Table_Guild_exp>("level,account_exp_maximum,guild_total_exp\n1,1000,1000\n2,2000,3000\n"
                                    "3,3000,6000\n");
        // Load follows Set, since Set only supplies the rows. A derived fixture can Set further
        // tables and call Load again, as the raid fixture does.
        tables.Load();
        RegisterCommonWidgetTemplates();
        RegisterGuildTemplates();
        // The saved id equals the "me" used in guild records, which ties the player to a member,
        // manager or waiting entry.
        SaveManager::SetString(SaveManager::Key::UserID, Me);
        player = std::make_shared<Data_User>();
        // The blank login record goes in first, so that the level and diamonds set after it stand.
        // Tests that need another level or balance can change `player` later.
        player->SetLoginData(Network::UserInfo{});
        player->SetLevel(40);
        player->SetDiamond(1000);
        // `this->` is required because the base class depends on the template parameter; a plain
        // `user` would not be looked up there.
        this->user->User = player;
        PlaceWindows(this->canvasObject);
        // Sent, Toasts, LastDialog and Deliveries filter what is recorded under these ids. A test
        // that wants to see another message must add its id here, or it will find nothing and a
        // check for absence will pass for the wrong reason.
        recorder = Base::Record({MessageID::Request_Net_Guild, MessageID::Call_UI_Pop, MessageID::Call_UI_Push_Popup,
                           MessageID::Call_UI_Push, MessageID::Call_UI_MessageAfterPush,
                           MessageID::Call_Popup_ShowToast, MessageID::Call_Popup_ShowDialog_OK,
                           MessageID::Call_Popup_ShowDialog_YesNo, MessageID::Call_Guild_Login,
                           MessageID::Call_Guild_CooperativeUIAutoOpen, MessageID::Event_Guild_Popup,
                           MessageID::Call_InputEvent_Lock, MessageID::Call_InputEvent_Unlock});
        RunFrames(1);
    }

    /// The window stack under `canvas`, replacing the one there was.
    void PlaceWindows(engine::GameObject* canvas)
    {
        // On the first call, from the constructor, there is no stack to remove. On a later call
        // `windows` and `loader` are both replaced, so pointers a test got from Find before it
        // belong to the old stack and must be fetched again.
        if (windows)
            engine::GameObject::Destroy(windows);
        windows = engine::GameObject::Create("Windows", canvas);
        engine::ui::RectTransform::Of(*windows).StretchToParent();
        loader = windows->AddComponent<UILoader>();
    }

    /// Opens a screen or popup as the callers do, with `message` delivered after the push.
    void Open(MessageID how, const std::string& name, MessageID message = MessageID::None, engine::Payload payload = {})
    {
        recorder->SendMessage(how, engine::Payload(name));
        // None means the screen is opened with nothing to deliver, and `payload` is then ignored.
        // Otherwise message and payload travel wrapped in one delivery record, sent after the push
        // because it is meant for the window just opened.
        if (message != MessageID::None)
            recorder->SendMessage(MessageID::Call_UI_MessageAfterPush,
                                  engine::Payload(std::make_shared<Msg_DeliveryData>(message, std::move(payload))));
        RunFrames(6);
    }
    // Goes through the open windows in the loader's order and returns the first match, so with two
    // windows holding a C the earlier one wins. Null means no open window has one; the window owns
    // the component, so the pointer must not outlive it.
    template <class C> C* Find() const
    {
        for (engine::GameObject* o : loader->WindowList())
            if (C* c = o->GetComponentInChildren<C>(true))
                return c;
        return nullptr;
    }

    /// Answers `packet` with code 0 and `reply` as the channel does.
    void Answer(const std::shared_ptr<Network::GuildPacket_Base>& packet, const nlohmann::json& reply = nullptr)
    {
        packet->ResponseCode = 0;
        // A null `reply`, the default, stands for an answer without a body. If the text is not
        // accepted, ASSERT leaves this helper before the response is sent; the test is marked
        // failed, but its body goes on.
        if (!reply.is_null())
            ASSERT_TRUE(packet->SetResponseJsonText(reply.dump()));
        recorder->SendMessage(MessageID::Response_Net_Guild, packet);
        RunFrames(2);
    }
    // The failure counterpart of Answer: the packet goes out under the error message id and gets
    // no reply text, so a screen has only the code to go by.
    void Fail(const std::shared_ptr<Network::GuildPacket_Base>& packet, int32_t code = -5)
    {
        packet->ResponseCode = code;
        recorder->SendMessage(MessageID::Response_Net_GuildError, packet);
        RunFrames(2);
    }
    /// A "guild" push of `guild`.
    void PushGuild(const std::shared_ptr<Data_Guild>& guild)
    {
        recorder->SendMessage(MessageID::Event_Net_UpdateGuildData, guild);
        RunFrames(2);
    }

    // Collects the guild requests in the order they were recorded, from the start of the test. To
    // check that one tap sends one request, compare the size before and after it.
    std::vector<std::shared_ptr<Network::GuildPacket_Base>> Sent() const
    {
        std::vector<std::shared_ptr<Network::GuildPacket_Base>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == MessageID::Request_Net_Guild)
                out.push_back(m.data.As<Network::GuildPacket_Base>());
        return out;
    }
    // Gives the packet to hand to Answer or Fail, or null when no request has been made, so check
    // it before reading its fields.
    std::shared_ptr<Network::GuildPacket_Base> LastSent() const
    {
        const auto sent = Sent();
        return sent.empty() ? nullptr : sent.back();
    }
    std::vector<std::string> Toasts() const { return Strings(MessageID::Call_Popup_ShowToast); }
    std::vector<std::string> Strings(MessageID id) const
    {
        std::vector<std::string> out;
        // Messages under this id whose payload is not a string are skipped, so the result can be
        // shorter than the number of messages sent.
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                if (const std::string* text = m.data.As<std::string>())
                    out.push_back(*text);
        return out;
    }
    // Each match overwrites the one before, which leaves the newest dialog; null means none was
    // recorded under this id. OK and YesNo dialogs have separate ids and must be asked for
    // separately.
    std::shared_ptr<Msg_Popup> LastDialog(MessageID id) const
    {
        std::shared_ptr<Msg_Popup> out;
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                out = m.data.As<Msg_Popup>();
        return out;
    }
    /// The messages delivered after pushes, in order.
    std::vector<std::shared_ptr<Msg_DeliveryData>> Deliveries() const
    {
        std::vector<std::shared_ptr<Msg_DeliveryData>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == MessageID::Call_UI_MessageAfterPush)
                out.push_back(m.data.As<Msg_DeliveryData>());
        return out;
    }
    /// A popup smaller than the screen under it dims that screen and takes every tap at `at`
    /// (points of the screen below, off the popup's frame).
    static void ExpectDimsAndTakesTapsAt(const engine::GameObject& popup, std::initializer_list<engine::Vector2> at)
    {
        const auto* backdrop = popup.GetComponent<engine::ui::Image>();
        // ASSERT returns here when there is no image, which keeps the next line from using a null
        // pointer.
        ASSERT_NE(backdrop, nullptr) << "no backdrop";
        EXPECT_GT(backdrop->Alpha(), 0.0f) << "the screen below is dimmed";
        for (const engine::Vector2 point : at)
        {
            // The topmost object at the point has to be the popup or something inside it; any
            // other hit means the tap would reach the screen below.
            const engine::GameObject* hit = engine::Input::Raycast(point);
            ASSERT_NE(hit, nullptr);
            EXPECT_TRUE(hit == &popup || hit->IsChildOf(&popup)) << hit->Name();
        }
    }
    /// The arguments of a guild call as JSON, for comparing.
    static std::string Arguments(const Network::GuildPacket_Base& packet)
    {
        // Keeps the order and the type of the arguments: the string "g1", true and 5 become
        // ["g1",true,5], so a number never compares equal to the same digits in a string. An
        // argument of any other type is written as null.
        nlohmann::json out = nlohmann::json::array();
        for (const auto& a : packet.RequestObjects)
        {
            if (const auto* s = std::get_if<std::string>(&a))
                out.push_back(*s);
            else if (const bool* b = std::get_if<bool>(&a))
                out.push_back(*b);
            else if (const int32_t* i = std::get_if<int32_t>(&a))
                out.push_back(*i);
            else
                out.push_back(nullptr);
        }
        return out.dump();
    }

    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> player;
    // Plain pointers to objects the engine owns; the fixture does not delete them itself.
    // PlaceWindows sets `windows` and `loader` together.
    engine::GameObject* windows = nullptr;
    UILoader* loader = nullptr;
    BusRecorder* recorder = nullptr;
};

using GuildTest = GuildTestOf<ui_testing::UIFrameworkTest>;

} // namespace guild_testing
