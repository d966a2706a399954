// The feature dialogs on the dialog service: greeting change, charge, grind result, heroine
// production result and the skill detail view.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "records/Msg_BattleSkill.h"
#include "core/ID_Currency.h"
#include "core/Msg_Popup.h"
#include "core/Msg_Popup_Charge.h"
#include "core/Msg_Popup_DetailView.h"
#include "game/testing/GameTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "model/Data_Skill.h"
#include "net/Packet_ProfileMessage.h"
#include "ui/PopupDialog_Charge.h"
#include "ui/PopupDialog_FreeGacha.h"
#include "ui/PopupDialog_GreetingChange.h"
#include "ui/PopupDialog_GrindResult.h"
#include "ui/PopupDialog_SkillDetailView.h"
#include "ui/PopupDialog_SkillDetailView_SkillSlot.h"
#include "ui/PopupDialog_SkillTrainingComplete.h"
#include "ui/PopupDialog_ValkyrieProductionComplete.h"
#include "ui/UILabSkillTrainingCompleteSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonTemplates.h"
#include "ui/UIWorkshopValkyriePieceSlot.h"
#include "ui/testing/DialogServiceTest.h"

namespace
{

using M = MessageID;

// Shared set-up of the tests below: a small text table, and a recorder that notes chosen messages
// so that a test can count them and read their payloads.
class FeatureDialogTest : public ui_testing::DialogServiceTest
{
protected:
    FeatureDialogTest()
    {
        RegisterCommonWidgetTemplates();
        // Each entry is a key, a tab and its text. The expectations below repeat these texts
        // literally, so a change here has to be made there too. The three greeting errors differ
        // from each other, which lets a toast's text tell which check refused the input.
        UseTexts({{"KO", "ui_change_greeting_error_1\t같은 인사말\n"
                         "ui_change_greeting_error_2\t너무 긴 인사말\n"
                         "ui_change_name_error2\t쓸 수 없는 글자\n"
                         "ui_chagegreeting_notice\t인사말을 입력하세요\n"
                         "ui_replace\t변경\n"
                         "ui_cancel\t취소\n"
                         "ui_ok\t확인\n"
                         "ui_lab_vp_complete\t제작 완료\n"
                         "ui_skill_training_complete\t훈련 완료\n"
                         "ui_gacha_free\t무료 (영상)\n"
                         "ui_gacha_free2_title\t보너스 소환\n"
                         "ui_gacha_free2_desc\t영상을 한 번 더 보시겠습니까?\n"}});
        // Only the messages listed here are recorded from the start; a test that needs others adds
        // them with Listen or makes a recorder of its own.
        recorder = Record({M::Call_Popup_ShowToast, M::Request_Net_Packet, M::Call_Info_GetSkillValue,
                           M::Call_Info_SetCharcterSkillValue_ID});
    }

    // Looks at the last dialog of the list only. The result is null when no dialog is open, so the
    // tests assert on it before they use it.
    template <class D> D* Top() const
    {
        const auto list = popups->PopList();
        return list.empty() ? nullptr : list.back()->GetComponent<D>();
    }

    BusRecorder* recorder = nullptr;
};

// The length limit is tested from both sides: 81 syllables are refused and 80 accepted. A refusal
// gives a toast, sends no packet and keeps the dialog open; the accepted greeting sends one
// packet, answers once and closes.
TEST_F(FeatureDialogTest, GreetingIsCheckedForThePlayerAndAnsweredOnceAfterTheChecks)
{
    struct Case
    {
        std::string greeting;
        const char* toast; // null: accepted
    };
    const std::string current = "hello";
    // The first and third greetings are used as written, the other two are marks that the loop
    // swaps for the long texts. The accepted case stands last, because the server's request list
    // is expected to be empty in each case before it.
    const Case cases[] = {
        {"hello", "같은 인사말"},
        {std::string(81 * 3, '\0'), "너무 긴 인사말"}, // filled below: 81 Hangul syllables
        {"smile \xF0\x9F\x98\x80", "쓸 수 없는 글자"}, // outside the basic plane
        {"", nullptr}, // filled below: 80 Hangul syllables
    };
    std::string long81, long80;
    for (int i = 0; i < 81; ++i)
        long81 += "가";
    // A Hangul syllable takes three bytes in UTF-8, so cutting three bytes from the 243 removes
    // exactly one syllable and leaves 80 in 240 bytes.
    long80 = long81.substr(3);

    // Taken by value, since the body overwrites the greeting of its own copy.
    for (Case c : cases)
    {
        // Recognised by its size alone: 81 * 3 = 243 bytes, which no other entry has.
        if (c.greeting.size() == 81 * 3)
            c.greeting = long81;
        if (c.greeting.empty())
            c.greeting = long80;
        // Twelve bytes are four whole Hangul syllables, so the trace doesn't cut a character in
        // half; the emoji greeting has just ten bytes and appears in full.
        SCOPED_TRACE(c.greeting.substr(0, 12));
        // Makes the counts below belong to this case alone.
        recorder->Clear();
        int answers = 0;
        bool answer = false;
        auto request = std::make_shared<Msg_Popup>();
        request->Text = current;
        request->CallBack = [&](bool yes, int32_t index)
        {
            ++answers;
            // Becomes true only for the pair (true, 0), so the later check covers the index as
            // well as the yes.
            answer = yes && index == 0;
        };
        Send(M::Call_Popup_ShowDialog_GreetingChange, request);
        auto* dialog = Top<PopupDialog_GreetingChange>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Notice->GetText(), "인사말을 입력하세요");
        EXPECT_EQ(dialog->YesText->GetText(), "변경");
        EXPECT_EQ(dialog->Input->GetText(), current);
        EXPECT_FALSE(dialog->Input->TextComponent()->SupportRichText()) << "the player's own text is no markup";
        RunFrames(20);

        dialog->Input->SetText(c.greeting);
        dialog->OnClickReplace();
        dialog->OnClickReplace(); // a second press changes nothing
        RunFrames(30);
        if (c.toast != nullptr)
        {
            // Two presses give two toasts: a refusal doesn't use up the button, and the player can
            // correct the text and try again. The assertion also guards the read of the first
            // message on the next line.
            ASSERT_EQ(recorder->Count(M::Call_Popup_ShowToast), 2u);
            EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), c.toast);
            EXPECT_EQ(recorder->Count(M::Request_Net_Packet), 0u);
            EXPECT_TRUE(server->Requests.empty());
            EXPECT_EQ(answers, 0) << "a refused greeting is not reported as a change";
            EXPECT_EQ(popups->PopupCount(), 1) << "stays open";
            // A refused dialog is still open. Left there, it would break the popup count of zero
            // that the accepted case expects.
            Send(M::Call_Popup_HideAllPopup);
            RunFrames(2);
        }
        else
        {
            EXPECT_EQ(recorder->Count(M::Call_Popup_ShowToast), 0u);
            // The button was pressed twice, so a count of one shows that the second press sent
            // nothing. With no toast recorded, the first message is expected to be this packet.
            ASSERT_EQ(recorder->Count(M::Request_Net_Packet), 1u);
            auto packet = recorder->Messages()[0].data.As<Network::Packet_ProfileMessage>();
            ASSERT_TRUE(packet);
            EXPECT_EQ(packet->RequestData()->profile_message, long80);
            // The request list isn't cleared between the cases, so this is the total over all
            // four.
            ASSERT_EQ(server->Requests.size(), 1u) << "one packet reaches the server";
            EXPECT_EQ(server->Requests[0]->PacketID, Network::PacketID::ProfileMessage);
            EXPECT_EQ(answers, 1);
            EXPECT_TRUE(answer);
            EXPECT_EQ(popups->PopupCount(), 0) << "closed";
        }
    }
}

// Takes the three ways through FormatValue: a place that is filled, a text without a place, and a
// malformed text that comes back unchanged after the format error is caught.
TEST_F(FeatureDialogTest, ChargeTextWithAndWithoutItsPlace)
{
    struct Case
    {
        const char* text;
        const char* shown;
    };
    for (const Case& c : {Case{"pay {0} diamonds?", "pay 300 diamonds?"}, Case{"pay now?", "pay now?"},
                          Case{"broken {", "broken {"}})
    {
        SCOPED_TRACE(c.text);
        // No callback is set, so Answer has nothing to call for these dialogs.
        auto request = std::make_shared<Msg_Popup_Charge>();
        request->Title = "charge";
        request->Text = c.text;
        request->CurrencyID = ID_Currency::Diamond;
        request->Cost = 300;
        Send(M::Call_Popup_ShowDialog_Charge, request);
        auto* dialog = Top<PopupDialog_Charge>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Text->GetText(), c.shown);
        // The amount label doesn't depend on the text and shows 300 even for the malformed one.
        EXPECT_EQ(dialog->Value->GetText(), "300");
        // The request has no button texts; ShowRequest takes this one from ui_ok.
        EXPECT_EQ(dialog->YesText->GetText(), "확인");
        EXPECT_EQ(dialog->ItemInfo->ShownCurrencyID(), ID_Currency::Diamond);
        Send(M::Call_Popup_HideAllPopup);
        RunFrames(2);
    }
}

// Twelve entries meet ten cells. Items 1 to 4 take cells 0 to 3 and avatars 1001 to 1006 take
// cells 4 to 9, which leaves 1007 and 1008 without a cell.
TEST_F(FeatureDialogTest, GrindResultShowsAsManyEntriesAsThereAreCells)
{
    auto infos = std::make_shared<PopupDialog_GrindResult::ResultInfos>();
    // The avatars are entered before the items although the items are expected first, so a display
    // in order of insertion would fail.
    for (int id = 1; id <= 8; ++id)
        (*infos)[ID_Currency::ValkyrieAvatar][1000 + id] = id;
    for (int id = 1; id <= 4; ++id)
        (*infos)[ID_Currency::Item][id] = 10 * id;
    Send(M::Call_Popup_ShowDialog_GrindResult, infos);
    auto* dialog = Top<PopupDialog_GrindResult>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->Items.size(), 10u);
    std::vector<std::pair<int, int>> shown;
    // Pairs child i of Slots with Items[i], which relies on both running in the same order. Hidden
    // cells are skipped, so `shown` holds just what the player sees.
    for (size_t i = 0; i < dialog->Slots->ChildCount(); ++i)
        if (dialog->Slots->GetChild(i)->ActiveSelf())
            shown.emplace_back(dialog->Items[i]->ShownCurrencyID(), dialog->Items[i]->ShownItemID());
    ASSERT_EQ(shown.size(), 10u) << "twelve entries, ten cells";
    EXPECT_EQ(shown.front(), std::make_pair(ID_Currency::Item, 1)) << "reward types in order";
    // Index 4 is the first cell after the four items, where the reward type changes.
    EXPECT_EQ(shown[4], std::make_pair(ID_Currency::ValkyrieAvatar, 1001));
    EXPECT_EQ(shown.back(), std::make_pair(ID_Currency::ValkyrieAvatar, 1006));
}

TEST_F(FeatureDialogTest, ProducedHeroinesShowAsHeroineWhenNewAndAsTokenWhenOwned)
{
    // The flag decides the cell's type: 1001 with true appears as a heroine, 1002 with false as an
    // avatar token.
    auto list = std::make_shared<UIWorkshopValkyriePieceSlot::SlotInfoList>(
        UIWorkshopValkyriePieceSlot::SlotInfoList{{1001, true}, {1002, false}});
    Send(M::Call_Popup_ShowDialog_ValkyrieProductionComplete, list);
    auto* dialog = Top<PopupDialog_ValkyrieProductionComplete>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title->GetText(), "제작 완료");
    ASSERT_EQ(dialog->Content->ChildCount(), 2u);
    // Looks the cell up anew on each call, so after the second Show it reads the new cells and not
    // pointers to the replaced ones.
    const auto cell = [&](size_t i) { return dialog->Content->GetChild(i)->GetComponent<UICommonRewardSlot>(); };
    EXPECT_EQ(cell(0)->ShownCurrencyID(), ID_Currency::Valkyrie);
    EXPECT_EQ(cell(0)->ShownItemID(), 1001);
    EXPECT_EQ(cell(1)->ShownCurrencyID(), ID_Currency::ValkyrieAvatar);

    // A second list replaces the cells of the first.
    dialog->Show("t", "ok", {{1003, false}}, {});
    // The count is taken a frame later, so the check doesn't require the old cells to be gone as
    // soon as Show returns.
    RunFrames(1);
    ASSERT_EQ(dialog->Content->ChildCount(), 1u);
    EXPECT_EQ(cell(0)->ShownItemID(), 1003);
}

TEST_F(FeatureDialogTest, TrainedSkillsShowOneSlotEachWithTheLevelBeforeAndAfter)
{
    // The last number of each skill is the level reached: 5 gives the labels Lv4 and Lv5, and 2
    // gives Lv2 as the level after. Both entries share the id 1001 and differ in skill type, yet
    // each is expected to get its own slot.
    auto list = std::make_shared<PopupDialog_SkillTrainingComplete::SkillList>(PopupDialog_SkillTrainingComplete::SkillList{
        std::make_shared<Data_Skill>(1001, Type_Skill::Active, 0, 0, 5, nullptr),
        std::make_shared<Data_Skill>(1001, Type_Skill::Awaken, 0, 2, 2, nullptr)});
    Send(M::Call_Popup_ShowDialog_SkillTrainingComplete, list);
    auto* dialog = Top<PopupDialog_SkillTrainingComplete>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title->GetText(), "훈련 완료");
    // Two skills but three children: the third is inactive, so counting children alone would give
    // one slot too many.
    ASSERT_EQ(dialog->Content->ChildCount(), 3u);
    const auto slot = [&](size_t i) { return dialog->Content->GetChild(i)->GetComponent<UILabSkillTrainingCompleteSlot>(); };
    EXPECT_TRUE(dialog->Content->GetChild(1)->ActiveSelf());
    EXPECT_FALSE(dialog->Content->GetChild(2)->ActiveSelf());
    EXPECT_EQ(slot(0)->BeforeLevel->GetText(), "Lv4");
    EXPECT_EQ(slot(0)->AfterLevel->GetText(), "Lv5");
    EXPECT_EQ(slot(1)->AfterLevel->GetText(), "Lv2");

    // A slot's click compares the level before with the level reached.
    recorder->Listen(M::Call_Popup_ShowDialog_SkillDetailView);
    recorder->Listen(M::Call_Audio_PlayFX);
    // Drops what opening the dialog recorded, so the counts below come from the click alone.
    recorder->Clear();
    slot(1)->OnClick();
    ASSERT_EQ(recorder->Count(M::Call_Popup_ShowDialog_SkillDetailView), 1u);
    EXPECT_EQ(recorder->Count(M::Call_Audio_PlayFX), 1u);
    // The click sound is recorded in the same list, so the detail request is found by its payload
    // type and not by its position.
    for (const auto& m : recorder->Messages())
        if (auto detail = m.data.As<Msg_Popup_DetailView>())
        {
            // Compares pointers: the request has to carry the very skill object of the list, not
            // an equal one.
            EXPECT_EQ(detail->SkillData, (*list)[1]);
            // With both flags off the detail view puts the level before on the left and the level
            // reached on the right, as the first case of the next test shows.
            EXPECT_FALSE(detail->LevelUpInfo);
            EXPECT_FALSE(detail->OnlyMaxLevelInfo);
        }
}

TEST_F(FeatureDialogTest, SkillDetailRanksAndLevelsLeftAndRight)
{
    // The skill-value service's stand-in answers each request with its rank and level.
    recorder->SetReaction(
        [](BusRecorder&, const BusRecorder::Received& m)
        {
            if (m.id != M::Call_Info_GetSkillValue)
                return;
            // Answers at once, while the request is being delivered. Rank 2 at level 5 comes back
            // as "r2 L5", so each label tells which rank and level was asked for.
            if (auto request = m.data.As<Msg_BattleGetSkillValue>(); request && request->Callback)
                request->Callback("r" + std::to_string(request->SkillRank) + " L" +
                                  std::to_string(request->SkillLevel));
        });
    struct Case
    {
        bool levelUp, onlyMax;
        const char* left; // of rank 1
        const char* right;
        bool rightShown;
    };
    // The skill is at level 5. Without flags the view compares 4 with 5, and with LevelUpInfo 5
    // with 6. OnlyMaxLevelInfo hides the right side and keeps both at 5, and it wins when both
    // flags are set.
    const Case cases[] = {
        {false, false, "r1 L4", "r1 L5", true},
        {true, false, "r1 L5", "r1 L6", true},
        {false, true, "r1 L5", "r1 L5", false},
        {true, true, "r1 L5", "r1 L5", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.levelUp << c.onlyMax);
        recorder->Clear();
        auto request = std::make_shared<Msg_Popup_DetailView>();
        request->SkillData = std::make_shared<Data_Skill>(1001, Type_Skill::Active, 0, 0, 5, nullptr);
        request->LevelUpInfo = c.levelUp;
        request->OnlyMaxLevelInfo = c.onlyMax;
        Send(M::Call_Popup_ShowDialog_SkillDetailView, request);
        auto* dialog = Top<PopupDialog_SkillDetailView>();
        ASSERT_NE(dialog, nullptr);
        RunFrames(2);
        // The skill is of type Active, so its group is shown and the passive one hidden.
        EXPECT_TRUE(dialog->ActiveSkill->ActiveSelf());
        EXPECT_FALSE(dialog->PassiveSkill->ActiveSelf());
        ASSERT_EQ(dialog->ActiveSkill->ChildCount(), 3u);
        for (size_t k = 0; k < 3; ++k)
        {
            auto* slot = dialog->ActiveSkill->GetChild(k)->GetComponent<PopupDialog_SkillDetailView_SkillSlot>();
            const std::string rank = "r" + std::to_string(k + 1);
            // The table holds the texts of rank 1. Dropping the first two characters of "r1 L4"
            // leaves " L4", and with k = 1 the expected text becomes "r2 L4".
            EXPECT_EQ(slot->LeftSkillInfo->GetText(), rank + std::string(c.left).substr(2));
            EXPECT_EQ(slot->RightSkillInfo->GetText(), rank + std::string(c.right).substr(2));
            EXPECT_EQ(slot->RightSkillInfo->GameObject().ActiveSelf(), c.rightShown);
            EXPECT_EQ(slot->NextIcon->ActiveSelf(), c.rightShown);
        }
        // Three ranks with two sides each make six requests. The number is the same when the right
        // side is hidden, because its text is still fetched.
        EXPECT_EQ(recorder->Count(M::Call_Info_GetSkillValue), 6u);
        // One for each of the three slots, not one for each side.
        EXPECT_EQ(recorder->Count(M::Call_Info_SetCharcterSkillValue_ID), 3u);
        Send(M::Call_Popup_HideAllPopup);
        RunFrames(2);
    }
}

TEST_F(FeatureDialogTest, FreeGachaAsksForTheVideoAndClosesTwiceWhenItEnds)
{
    // A second recorder with its own list, so that whole lists of ids can be compared: an
    // unexpected or misplaced message of these two kinds fails the test.
    auto* recorderPop = Record({M::Call_RewardVideo_FreeGacha2, M::Call_UI_Pop});
    auto* popup = engine::GameObject::Create("FreeGacha")->AddComponent<PopupDialog_FreeGacha>();
    RunFrames(1);
    popup->OnClick_Ok();
    RunFrames(1);
    // No Call_UI_Pop yet: asking for the video leaves the popup open until the end message
    // arrives.
    EXPECT_EQ(recorderPop->Ids(), std::vector<MessageID>{M::Call_RewardVideo_FreeGacha2});
    recorderPop->Clear();
    Send(M::Event_RewardVideo_FreeGacha2End);
    RunFrames(1);
    // The end of the video pops twice, and the list was cleared before, so both pops come from
    // that one message.
    EXPECT_EQ(recorderPop->Ids(), (std::vector<MessageID>{M::Call_UI_Pop, M::Call_UI_Pop}));
}

TEST_F(FeatureDialogTest, TheFreeSummonOfferSaysWhatItOffersAndItsButtonAsksForTheVideo)
{
    auto* video = Record({M::Call_RewardVideo_FreeGacha2});
    // Built straight from the template and not through the dialog service, so this covers the
    // template's own texts and bindings.
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UIPopDialog_FreeGacha", canvasObject);
    ASSERT_NE(popup, nullptr);
    RunFrames(1);
    // The offer carries no message: title, text and both buttons read from the template.
    const std::vector<std::pair<const char*, const char*>> texts = {{"Frame/TitleWindow/Title", "보너스 소환"},
                                                                    {"Frame/Body/Text", "영상을 한 번 더 보시겠습니까?"},
                                                                    {"Frame/Button_Cancel/Text", "취소"},
                                                                    {"Frame/Button_Ok/Text", "무료 (영상)"}};
    for (const auto& [path, text] : texts)
    {
        engine::GameObject* o = popup->Find(path);
        // Stops at a path missing from the template, before the text component is read through a
        // null object.
        ASSERT_NE(o, nullptr) << path;
        EXPECT_EQ(o->GetComponent<engine::ui::Text>()->GetText(), text) << path;
    }
    // Fires the button's own click event, unlike the test above that calls OnClick_Ok directly, so
    // a button without its binding fails here.
    popup->Find("Frame/Button_Ok")->GetComponent<engine::ui::Button>()->OnClick().Invoke();
    RunFrames(1);
    EXPECT_EQ(video->Count(M::Call_RewardVideo_FreeGacha2), 1u);
}

} // namespace
