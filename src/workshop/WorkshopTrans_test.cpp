// The workshop's transcendence tab: the candidates and their order, the costs and the dim
// rules of the button, the confirmation, and the sequence after the reply (figures, grade
// change popup, reveal) with every lock it takes given back; a grade without a popup and
// figures that never end release the locks as well.

#include <gtest/gtest.h>

#include <date/date.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "net/Packet_HeroesUpgrade.h"
#include "ui/GachaProductionTemplates.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonGachaCharacterProduction.h"
#include "workshop/UIWorkshop_Trans.h"
#include "workshop/UIWorkshop_Trans_Character_List.h"
#include "workshop/UIWorkshop_Trans_Character_List_Item.h"
#include "workshop/UIWorkshop_Trans_Parts.h"
#include "workshop/UIWorkshop_Trans_Stat_Slot.h"
#include "workshop/UIWorkshop_Trans_Button.h"
#include "workshop/UIWorkshop_Trans_Popup.h"
#include "workshop/UIWorkshop_Trans_GradeChange_Animation.h"
#include "workshop/WorkshopGrowthFixture.h"

namespace
{
using M = MessageID;
using Tap = UIWorkshopTap;
using workshop_testing::HeroRecord;

// UseFigures writes one of the JSON texts below under this single path, so the skeleton cache has
// to be emptied at each change.
constexpr const char* FiguresPath = "UISkeletons/fx_ui_workshop_transcendence_SkeletonData.json";
// The start clip lasts 3 s and raises "end" at 2.8 s.
constexpr const char* Figures = R"({"bones":[{"name":"root"}],"slots":[],"skins":[{"name":"default","attachments":{}}],
"animations":[{"name":"Idle_transcendence","duration":2.0,"loop":true},
{"name":"Idle_transcendence_start","duration":3.0,"events":[{"name":"end","time":2.8}]}]})";
// The same 3 s clip without its event, so only the clip's own end is left to finish the sequence.
constexpr const char* FiguresWithoutEvent = R"({"bones":[{"name":"root"}],"slots":[],"skins":[{"name":"default","attachments":{}}],
"animations":[{"name":"Idle_transcendence","duration":2.0,"loop":true},{"name":"Idle_transcendence_start","duration":3.0}]})";
// With the start clip gone there is neither an event nor a clip end, and the tab has to finish by
// itself.
constexpr const char* FiguresWithoutStart = R"({"bones":[{"name":"root"}],"slots":[],"skins":[{"name":"default","attachments":{}}],
"animations":[{"name":"Idle_transcendence","duration":2.0,"loop":true}]})";

// The colour of a cost the player cannot pay; the tests compare it for exact equality.
const engine::Color Red(1.0f, 0.0f, 0.0f, 1.0f);

// Gives a heroine at the values the candidate list asks for. A test lowers a single field (level
// 59, star 4, second slot 19) to show that this field alone keeps her out.
HeroRecord Grown(int32_t id, int32_t upgrade = 0)
{
    return {.id = id, .level = 60, .awake = 5, .star = 5, .upgrade = upgrade, .equipLevels = {20, 20}};
}

// Drives the tab through messages and reads the result from its parts and the recorder. The usual
// order is UseFigures, OpenWith, Choose, Reply, then RunFrames up to the moment under test. A
// frame is 1/60 s, so 168 frames make the 2.8 s at which the start clip raises its event.
class WorkshopTransTest : public workshop_testing::GrowthTest
{
protected:
    WorkshopTransTest()
    {
        RegisterGachaProductionTemplates();
        // The sequence test counts two of these, the stopped sounds and the grade mark, so the
        // recorder has to listen for them before a tab opens.
        for (M id : {M::Call_Workshop_Trans_SetGold, M::Call_Workshop_Trans_SetTransButton, M::Call_Audio_StopAllFx,
                     M::Call_Workshop_Trans_GradeChange_Mark})
            recorder->Listen(id);
        // Stands in for the window stack: a pushed popup is built on the canvas, a pop removes
        // the last one, and a message after a push reaches the new popup.
        recorder->SetReaction(
            [this](BusRecorder&, const BusRecorder::Received& message)
            {
                // The message carries the name without its folder: "UI_Transcendence_R" is built
                // from "UI/UI_Transcendence_R". If no object comes back nothing is stacked, but
                // the push still shows in Pushed().
                if (message.id == M::Call_UI_Push_Popup)
                    if (const auto* name = message.data.As<std::string>())
                        if (auto* popup = engine::Templates::Instantiate("UI/" + *name, canvasObject))
                        {
                            popups.emplace_back(popup);
                            // Goes out only once the popup exists, so that the popup itself can
                            // receive it.
                            recorder->SendMessageImmediate(M::Call_Info_EventUserData);
                        }
                // A pop with nothing stacked is ignored, since pop_back on an empty vector is
                // undefined.
                if (message.id == M::Call_UI_Pop && !popups.empty())
                {
                    // The popup may already have been destroyed; its entry is removed all the
                    // same, to keep pushes and pops in step.
                    if (auto* popup = popups.back().Get())
                        popup->Destroy();
                    popups.pop_back();
                }
                // Unwraps the delivery and sends the message inside it, with its own id and data.
                if (message.id == M::Call_UI_MessageAfterPush)
                    if (const auto delivery = message.data.As<Msg_DeliveryData>())
                        recorder->SendMessage(delivery->SendMessageID, delivery->SendMessageData);
                Track(message.id);
            });
        // Enough for the R step (1000 gold, 5 of item 23, 10 of item 5001), so a test that is not
        // about costs finds them covered.
        builder.Gold(100000).Item(23, 50).Item(5001, 100);
    }

    // Call it before OpenWith. Without the cleared cache, a skeleton parsed from an earlier text
    // at the same path could be used again.
    void UseFigures(const char* json)
    {
        tables.WriteText(FiguresPath, json);
        engine::skeleton::SkeletonData::ClearCache();
    }
    // The cache is static and outlives the fixture, so it is emptied here to keep these figures
    // out of the next test.
    ~WorkshopTransTest() override { engine::skeleton::SkeletonData::ClearCache(); }
    UIWorkshop_Trans* Tab() const { return Part<UIWorkshop_Trans>(); }
    UIWorkshop_Trans_Button* TransButton() const { return Part<UIWorkshop_Trans_Button>(); }
    UIWorkshop_Trans_Character_List* List() const { return Part<UIWorkshop_Trans_Character_List>(); }
    std::vector<int32_t> Listed() const { return Ids(List()->Shown()); }
    std::shared_ptr<UIWorkshop_Trans_Character_List_Item::SlotInfo> Info(int32_t id) const
    {
        return std::make_shared<UIWorkshop_Trans_Character_List_Item::SlotInfo>(
            UIWorkshop_Trans_Character_List_Item::SlotInfo{player->GetValkyrie(id)});
    }
    // Sends the list item's click message directly, without looking for the item. A heroine the
    // list leaves out, such as 2010, can therefore be chosen too.
    void Choose(int32_t id) { Send(M::Event_Workshop_Trans_OnClick_Character, engine::Payload(Info(id))); }
    // Searches the stacked popups from the oldest on and skips destroyed ones. Null means that
    // none holds such a part, so callers assert before using it.
    template <class T> T* InPopup() const
    {
        for (const auto& popup : popups)
            if (auto* o = popup.Get())
                if (auto* part = o->GetComponentInChildren<T>(true))
                    return part;
        return nullptr;
    }
    // Gives the names in push order since the recorder was last cleared, whether or not the popup
    // is still open.
    std::vector<std::string> Pushed() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_UI_Push_Popup)
                out.push_back(*m.data.As<std::string>());
        return out;
    }
    // Leaves out the button click, so that the sequence's own sounds can be compared as an exact
    // list.
    std::vector<Audio> Sounds() const
    {
        std::vector<Audio> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Audio_PlayFX)
                if (const auto* sound = m.data.As<Audio>(); sound && *sound != Audio::ui_button)
                    out.push_back(*sound);
        return out;
    }
    /// Answers the transcendence of `id` as the reply applier would: one grade more.
    void Reply(int32_t id)
    {
        auto packet = std::make_shared<Network::Packet_HeroesUpgrade>(id);
        // A failed assertion leaves only Reply, before the grade is raised or the message sent;
        // the calling test goes on.
        ASSERT_TRUE(packet->SetResponseJsonText(R"({"hero":{"hero_id":)" + std::to_string(id) + "}}"));
        const auto heroine = player->GetValkyrie(id);
        // The grade goes up before the message is sent, so whoever handles the reply already reads
        // the new grade from the player.
        heroine->SetTranscend(heroine->Transcend() + 1);
        // The cast makes the payload hold a pointer to the base packet, not to the derived type.
        recorder->SendMessage(M::Response_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
        RunFrames(2);
    }
    /// Follows the locks as the input and back-key controllers would.
    void Track(M id)
    {
        // The last message wins and nothing is counted: two locks are undone by one unlock. The
        // forced back-key lock has its own flag, which an ordinary unlock leaves set.
        switch (id)
        {
        case M::Call_InputEvent_Lock: inputLocked = true; break;
        case M::Call_InputEvent_Unlock: inputLocked = false; break;
        case M::Call_InputEvent_BackKey_Lock: backKeyLocked = true; break;
        case M::Call_InputEvent_BackKey_Unlock: backKeyLocked = false; break;
        case M::Call_InputEvent_BackKey_ForceLock: backKeyForced = true; break;
        case M::Call_InputEvent_BackKey_ForceUnlock: backKeyForced = false; break;
        default: break;
        }
    }
    bool AnyLock() const { return inputLocked || backKeyLocked || backKeyForced; }

    // Open popups, the newest last. These are references, not owners, so Get() may return null.
    std::vector<engine::Ref<engine::GameObject>> popups;
    bool inputLocked = false;
    bool backKeyLocked = false;
    bool backKeyForced = false;
};

TEST_F(WorkshopTransTest, OnlyFullyGrownRAndSRHeroinesAreListedSRFirstHigherIdFirst)
{
    HeroRecord shortSlot = Grown(2002);
    shortSlot.equipLevels = {20, 19};
    HeroRecord shortLevel = Grown(2007);
    shortLevel.level = 59;
    HeroRecord shortRebirth = Grown(2008);
    shortRebirth.star = 4;
    UseFigures(Figures);
    // The records are given out of order, so the expected list proves the sorting: 2006, 2005 and
    // 2003 as SR, then 2004 and 2001 as R. 2003 is placed by her raised grade, not the one she
    // started with.
    OpenWith({Grown(2001), shortSlot, Grown(2009), Grown(2010), Grown(2003, 1), Grown(2005), Grown(2006), Grown(2004),
              shortLevel, shortRebirth, Grown(2011, 2)},
             Tap::Trans);
    // 2003 is an R made SR; 2011 an R made SSR.
    EXPECT_EQ(Listed(), (std::vector<int32_t>{2006, 2005, 2003, 2004, 2001}));
    EXPECT_FALSE(List()->EmptyValkyrie->ActiveSelf());
    // Opening the tab put the warning mark away for the rest of the UTC day.
    const auto today = date::year_month_day(date::floor<date::days>(engine::Time::UtcNow()));
    // Only the day of the month is saved, for instance 17 on the 17th. The default 0 is no valid
    // day, so a missing entry fails the check.
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::Notice_HeroUpgrade, 0),
              static_cast<int32_t>(static_cast<unsigned>(today.day())));
}

TEST_F(WorkshopTransTest, WithoutCandidatesTheEmptyNoteShowsAndThePressDoesNothing)
{
    UseFigures(Figures);
    // 2009 is fully grown, yet the list test above leaves her out as well, so the tab has no
    // candidate.
    OpenWith({Grown(2009)}, Tap::Trans);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(List()->EmptyValkyrie->ActiveSelf());
    EXPECT_TRUE(TransButton()->Dim->ActiveSelf());
    EXPECT_EQ(TransButton()->Gold->GetText(), "0");
    EXPECT_EQ(Tab()->ValkyrieName->GetText(), "choose");
    // With nobody chosen the counts show only what is held; the " / cost" part appears after a
    // choice.
    EXPECT_EQ(Tab()->Advancement_Gemstone_Count->GetText(), "50");
    EXPECT_EQ(Tab()->Normal_Makekit_Count->GetText(), "100");
    // Calls the handler directly although the button is dimmed, so the handler itself has to
    // refuse the press.
    TransButton()->OnClick();
    RunFrames(2);
    EXPECT_TRUE(Pushed().empty());
    EXPECT_EQ(recorder->Count(M::Call_UI_MessageAfterPush), 0u);
}

TEST_F(WorkshopTransTest, TheCostsDimTheButtonByGoldFirstThenByItems)
{
    // The R step costs 1000 gold, 5 gemstones and 10 tokens.
    struct Case
    {
        const char* what;
        int32_t gold;
        int32_t gemstones;
        bool dim;
        bool goldRed;
        bool gemstonesRed;
    };
    // The amounts sit on the limits: exactly 1000 gold and 5 gemstones are enough, 999 or 4 are
    // one short. The tokens stay at exactly 10, so they are not what dims the button.
    const Case cases[] = {
        {"everything held", 1000, 5, false, false, false},
        {"gold short, items held", 999, 50, true, true, false},
        {"gold held, gemstones short", 100000, 4, true, false, true},
        {"both short", 10, 4, true, true, true},
    };
    UseFigures(Figures);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Drops the constructor's amounts and those of the previous case before this case sets its
        // own.
        builder = {};
        builder.Gold(c.gold).Item(23, c.gemstones).Item(5001, 10);
        OpenWith({Grown(2001)}, Tap::Trans);
        // Read before the choice, while no cost is shown yet, to have the plain colour to compare
        // with.
        const engine::Color normal = TransButton()->Gold->GetColor();
        Choose(2001);
        EXPECT_EQ(TransButton()->Dim->ActiveSelf(), c.dim);
        EXPECT_EQ(TransButton()->Gold->GetText(), "1,000");
        EXPECT_EQ(TransButton()->Gold->GetColor() == Red, c.goldRed);
        EXPECT_EQ(TransButton()->Gold->GetColor() == normal, !c.goldRed);
        EXPECT_EQ(Tab()->Advancement_Gemstone_Count->GetText(), GameUtil::NumberToText(c.gemstones) + " / 5");
        EXPECT_EQ(Tab()->Advancement_Gemstone_Count->GetColor() == Red, c.gemstonesRed);
        EXPECT_EQ(Tab()->Normal_Makekit_Count->GetText(), "10 / 10");
        EXPECT_NE(Tab()->Normal_Makekit_Count->GetColor(), Red);
        workshop->Destroy();
        RunFrames(1);
    }
}

TEST_F(WorkshopTransTest, TheStatsShowTheEquipmentAndTheBaseOfBothGrades)
{
    UseFigures(Figures);
    OpenWith({Grown(2001)}, Tap::Trans);
    Choose(2001);
    EXPECT_EQ(Tab()->SelectedID(), 2001);
    EXPECT_EQ(Tab()->ValkyrieName->GetText(), "Ada");
    // Equipment: attack 50 on the first piece, hp 300 and defence 20 on the second.
    const std::tuple<Type_Attribution, int32_t, int32_t> expected[] = {{Type_Attribution::Attack, 150, 200},
                                                                       {Type_Attribution::Physics_Defence, 70, 90},
                                                                       {Type_Attribution::Magic_Defence, 40, 60},
                                                                       {Type_Attribution::HP, 1300, 1800}};
    // Asserted, not merely expected, because the loop indexes four slots. The slots must also come
    // in the order of the table.
    ASSERT_EQ(Tab()->Stat_Slots.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
    {
        const auto& [stat, before, after] = expected[i];
        const UIWorkshop_Trans_Stat_Slot* slot = Tab()->Stat_Slots[i].Get();
        EXPECT_EQ(slot->Stat, stat);
        EXPECT_TRUE(slot->Value->ActiveSelf());
        EXPECT_FALSE(slot->DefaultValue->ActiveSelf());
        EXPECT_EQ(slot->BeforeStat->GetText(), GameUtil::ToStatValueString(stat, before, true)) << i;
        EXPECT_EQ(slot->AfterStat->GetText(), GameUtil::ToStatValueString(stat, after, true)) << i;
    }
}

TEST_F(WorkshopTransTest, TheConfirmationShowsLevelOneAndOneGradeMoreAndSendsTheUpgrade)
{
    UseFigures(Figures);
    OpenWith({Grown(2001)}, Tap::Trans);
    Choose(2001);
    TransButton()->OnClick();
    RunFrames(4);
    EXPECT_EQ(Pushed(), std::vector<std::string>{"Popup_Notice_Transcendence"});
    auto* popup = InPopup<UIWorkshop_Trans_Popup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SelectedID(), 2001);
    EXPECT_EQ(popup->BeforeCharacter->Level->GetText(), "60");
    EXPECT_EQ(popup->AfterCharacter->Level->GetText(), "1");
    EXPECT_EQ(popup->ItemCount->GetText(), "50 / 5");
    EXPECT_EQ(popup->TokenCount->GetText(), "100 / 10");
    EXPECT_EQ(popup->Gold->GetText(), "1,000");
    // Cleared so that the pop counted below can only come from the confirmation. The lock flags
    // are kept apart from the recorder and stay as they are.
    recorder->Clear();
    popup->StartButton->OnClick().Invoke();
    RunFrames(2);
    EXPECT_EQ(Requests(), std::vector<std::string>{"/heroes/2001/upgrade"});
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
    EXPECT_FALSE(AnyLock()) << "no lock is taken before the reply";
}

TEST_F(WorkshopTransTest, TheSequenceOfAnRAndAnSRReleasesEveryLockItTakes)
{
    struct Case
    {
        int32_t id;
        const char* popup;
        Audio sound;
    };
    UseFigures(Figures);
    for (const Case& c : {Case{2001, "UI_Transcendence_R", Audio::ui_effect_trans_middle_r},
                          Case{2005, "UI_Transcendence_SR", Audio::ui_effect_trans_middle_sr}})
    {
        SCOPED_TRACE(c.popup);
        OpenWith({Grown(c.id)}, Tap::Trans);
        Choose(c.id);
        // The reply comes without a confirmation first, so the grade popup is the only push the
        // test will see.
        Reply(c.id);
        EXPECT_TRUE(inputLocked);
        EXPECT_TRUE(backKeyLocked);
        EXPECT_EQ(Sounds(), std::vector<Audio>{Audio::ui_effect_trans_start});
        EXPECT_TRUE(Tab()->IsPlaying());

        // The front figure's "end": the grade popup, told the heroine one frame later.
        RunFrames(168);
        // Reply ran 2 frames and 168 followed: 170 frames are 2.83 s, just past the event at 2.8
        // s.
        EXPECT_EQ(Pushed(), std::vector<std::string>{c.popup});
        auto* grade = InPopup<UIWorkshop_Trans_GradeChange_Animation>();
        ASSERT_NE(grade, nullptr);
        RunFrames(2);
        EXPECT_EQ(Sounds(), (std::vector<Audio>{Audio::ui_effect_trans_start, c.sound}));
        ASSERT_TRUE(grade->DataValkyrie());
        EXPECT_EQ(grade->DataValkyrie()->ID(), c.id);

        // The back figure's end: input back, the back key held until the popup closes.
        RunFrames(20);
        // Now 192 frames, or 3.2 s, have passed, which is beyond the clip's 3 s.
        EXPECT_FALSE(Tab()->IsPlaying());
        EXPECT_FALSE(inputLocked);
        EXPECT_TRUE(backKeyForced);
        EXPECT_EQ(Tab()->SelectedID(), 0);
        EXPECT_EQ(Tab()->ValkyrieName->GetText(), "choose");
        EXPECT_TRUE(TransButton()->Dim->ActiveSelf());
        EXPECT_EQ(TransButton()->Gold->GetText(), "0");
        EXPECT_FALSE(Tab()->Stat_Slots[0]->Value->ActiveSelf());

        // The popup closes by itself after 10 s; the reveal starts and the list is rebuilt.
        RunFrames(9 * 60);
        // The popup opened near frame 168 and this is frame 732, so it has been up about 9.4 s.
        // The 120 frames that follow take it past its 10 s.
        EXPECT_EQ(recorder->Count(M::Call_Workshop_Trans_GradeChange_Animation_End), 0u);
        RunFrames(2 * 60);
        EXPECT_EQ(recorder->Count(M::Call_Workshop_Trans_GradeChange_Animation_End), 1u);
        EXPECT_EQ(recorder->Count(M::Call_Audio_StopAllFx), 1u);
        EXPECT_FALSE(backKeyForced);
        EXPECT_TRUE(Tab()->CharacterProduction->GameObject().ActiveSelf());
        // The reveal's clip raises its grade mark, which gives the rest back.
        RunFrames(70);
        EXPECT_EQ(recorder->Count(M::Call_Workshop_Trans_GradeChange_Mark), 1u);
        EXPECT_FALSE(AnyLock());
        // Now SR (or SSR), she is listed only while she still qualifies.
        EXPECT_EQ(Listed(), c.id == 2001 ? std::vector<int32_t>{2001} : std::vector<int32_t>{});

        workshop->Destroy();
        // The counts above expect exactly one message per case, so the second case has to start
        // from an empty record.
        recorder->Clear();
        RunFrames(1);
    }
}

TEST_F(WorkshopTransTest, ATapClosesTheGradePopupAtOnce)
{
    UseFigures(Figures);
    OpenWith({Grown(2001)}, Tap::Trans);
    Choose(2001);
    Reply(2001);
    RunFrames(170);
    auto* grade = InPopup<UIWorkshop_Trans_GradeChange_Animation>();
    ASSERT_NE(grade, nullptr);
    // Brings the total to 192 frames, past the end of the 3 s clip, so the tap comes when the
    // figures are done.
    RunFrames(20);
    grade->OnClick();
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Call_Workshop_Trans_GradeChange_Animation_End), 1u);
    // Eleven seconds outlast the popup's own 10 s, so a timer still running after the tap would
    // show as a second end message.
    RunFrames(11 * 60);
    EXPECT_EQ(recorder->Count(M::Call_Workshop_Trans_GradeChange_Animation_End), 1u) << "once";
}

// Faults: a new grade without a popup (an SSR made UR) left the back key force-locked for
// good, and figures that never report their end left all input locked.
TEST_F(WorkshopTransTest, LocksAreGivenBackWithoutAGradePopupAndWhenTheFiguresNeverEnd)
{
    struct Case
    {
        const char* what;
        const char* figures;
        int32_t id;
        int32_t upgrade;
        int framesToRelease;
    };
    // The first case raises the event but has no popup for the new grade. The second must be
    // released by the clip's end: 202 frames with Reply's two, 3.37 s against 3 s. The third has
    // no clip to wait for and gets 490 frames, a little over 8 s.
    const Case cases[] = {
        {"a new grade without its popup", Figures, 2010, 0, 200},
        {"a start clip without its event", FiguresWithoutEvent, 2001, 0, 200},
        {"no start clip at all", FiguresWithoutStart, 2001, 0, 8 * 60 + 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        UseFigures(c.figures);
        OpenWith({Grown(c.id, c.upgrade)}, Tap::Trans);
        Choose(c.id);
        Reply(c.id);
        EXPECT_TRUE(AnyLock());
        RunFrames(c.framesToRelease);
        EXPECT_TRUE(Pushed().empty());
        EXPECT_FALSE(AnyLock());
        EXPECT_FALSE(Tab()->IsPlaying());
        EXPECT_EQ(Tab()->SelectedID(), 0);
        workshop->Destroy();
        recorder->Clear();
        // Reset by hand, so that a lock left over from a failed case does not fail the next one
        // too.
        inputLocked = backKeyLocked = backKeyForced = false;
        RunFrames(1);
    }
}
} // namespace
