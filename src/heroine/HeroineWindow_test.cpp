// The heroine info window: its tabs, marks, favourite, walk buttons and late loads, and the
// heroine list behind it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineFixture.h"
#include "heroine/UICharacterInfo.h"
#include "heroine/UICharacterInfoTapHost.h"
#include "heroine/UICharacterInfo_Button_Favorite.h"
#include "heroine/UICharacterInfo_Button_NextPrev.h"
#include "heroine/UICharacterInfo_Button_Tap.h"
#include "heroine/UICharacterInfo_Stat_Slot.h"
#include "heroine/UICharacterManagement_List.h"
#include "heroine/UICharacterManagement_ListItem.h"
#include "ui/UICommonContentNotice.h"
#include "ui/UICommonIllustImage.h"

namespace
{

using M = MessageID;
using Tap = UICharacterInfoTap;
using List = UICharacterManagement_List;

// Fixture that builds the info window from its template and drives it by bus messages and direct
// clicks. A test then checks two things: the state of the object tree, and the messages the
// recorder has noted.
class HeroineWindowTest : public heroine_testing::HeroineTest
{
protected:
    HeroineWindowTest()
    {
        // A test that counts a further message id has to make the recorder listen for it first, as
        // a count of 0 would otherwise prove nothing.
        recorder = Record({M::Call_Help_Index_Change, M::Call_ChangeAction_Hide, M::Call_ContentNotice_Update,
                           M::Event_CharacterInfo_ValkyrieData, M::Call_UI_Push, M::Call_UI_MessageAfterPush,
                           M::Call_Info_SetCharcterSkillValue});
    }

    /// Opens the window as the screen loader does, with heroine `id`.
    void Open(int32_t id)
    {
        // A failed assertion below leaves this function alone, not the test that called it, so a
        // broken template shows up as later failures too.
        window = engine::Templates::Instantiate("UI/UICharacterInfo_01", canvasObject);
        ASSERT_NE(window, nullptr);
        recorder->SendMessageImmediate(M::Call_Info_EventUserData);
        Show(id);
        // The window finishes part of its work in later frames; after two of them the stats tab
        // exists.
        RunFrames(2);
    }
    // Sent in the immediate form, so the window has handled the heroine on return; frames are
    // needed just for the work it puts off.
    void Show(int32_t id) { recorder->SendMessageImmediate(M::Event_CharacterInfo_ValkyrieData, Heroine(id)); }

    UICharacterInfo* Info() const { return window->GetComponent<UICharacterInfo>(); }
    UICharacterInfoTapHost* Host() const { return window->Find("Window/TapWindows")->GetComponent<UICharacterInfoTapHost>(); }
    // The path starts at the window's root and has to name an existing object, because the result
    // of Find is used directly.
    template <class B> B* ButtonOf(const char* path) const { return window->Find(path)->GetComponent<B>(); }

    engine::GameObject* window = nullptr;
    BusRecorder* recorder = nullptr;
};

TEST_F(HeroineWindowTest, AnOpenersTabComesAfterTheWindowsOwnStatsTab)
{
    // As navigation 14 does: the heroine after the push, then the level tab.
    window = engine::Templates::Instantiate("UI/UICharacterInfo_01", canvasObject);
    recorder->SendMessageImmediate(M::Call_Info_EventUserData);
    Show(1);
    // Posted with SendMessage after the two immediate messages, so it is the last request the
    // window gets. The stats tab is still built as the window's own first tab, but it must not
    // override this later choice.
    recorder->SendMessage(M::Event_CharacterInfo_ChangedTap, Tap::Level);
    RunFrames(3);
    EXPECT_EQ(Host()->CurrentTap(), Tap::Level);
    EXPECT_TRUE(Host()->IsCreated(Tap::Stat));
    EXPECT_TRUE(Host()->IsCreated(Tap::Level));
    EXPECT_FALSE(window->Find("Window/TapWindows/TapWindow1")->ActiveSelf());
    EXPECT_TRUE(window->Find("Window/TapWindows/TapWindow2")->ActiveSelf());
    // The skill texts are prepared with the heroine, as the model of a character.
    ASSERT_EQ(recorder->Count(M::Call_Info_SetCharcterSkillValue), 1u);
    // Reads the first recorded message, so the check also requires that nothing with another kind
    // of payload is recorded ahead of the skill values.
    EXPECT_NE(recorder->Messages().front().data.As<Data_Character>(), nullptr);
}

TEST_F(HeroineWindowTest, TheStatsTabBuiltWhileTheWindowIsHiddenShowsTheHeroineOnceShown)
{
    // As the screen loader does: the heroine is delivered right after the build, then the
    // window stays hidden until the curtain has closed, and the stats tab is built meanwhile.
    window = engine::Templates::Instantiate("UI/UICharacterInfo_01", canvasObject);
    recorder->SendMessageImmediate(M::Call_Info_EventUserData);
    Show(1);
    // The heroine's message has already gone by at this point. A tab built in the frames below did
    // not hear it and has to get her from the window instead.
    window->SetActive(false);
    RunFrames(2);
    // Without this check the test could pass with a tab that is built only after the window is
    // shown again, which is not the case under test.
    ASSERT_TRUE(Host()->IsCreated(Tap::Stat));
    window->SetActive(true);
    RunFrames(2);
    // Takes the first stat slot found; what counts is that its value was filled in, not which
    // number it holds.
    auto* hp = window->Find("Window/TapWindows/TapWindow1")->GetComponentInChildren<UICharacterInfo_Stat_Slot>();
    ASSERT_NE(hp, nullptr);
    EXPECT_FALSE(hp->StatValue->GetText().empty());
}

TEST_F(HeroineWindowTest, TheCurrentTabClickedAgainOnlyPointsTheHelpButton)
{
    Open(1);
    engine::GameObject* stats = window->Find("Window/TapWindows/TapWindow1");
    const size_t built = stats->ChildCount();
    // Drops what opening the window sent, so the counts below belong to the clicks alone.
    recorder->Clear();
    ButtonOf<UICharacterInfo_Button_Tap>("Window/Taps/Tap_Stat")->OnClick();
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Call_ChangeAction_Hide), 0u);
    ASSERT_EQ(recorder->Count(M::Call_Help_Index_Change), 1u);
    // The same number of children means the click did not build the tab a second time.
    EXPECT_EQ(stats->ChildCount(), built);
    EXPECT_TRUE(stats->ActiveSelf());

    // Another tab: the window is built once, hidden and shown again later.
    ButtonOf<UICharacterInfo_Button_Tap>("Window/Taps/Tap_Level")->OnClick();
    RunFrames(2);
    // The recorder was not cleared after the first click, so a total of 1 says that just the
    // change to another tab hides the running action.
    EXPECT_EQ(recorder->Count(M::Call_ChangeAction_Hide), 1u);
    EXPECT_FALSE(stats->ActiveSelf());
    std::vector<int32_t> help;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_Help_Index_Change)
            help.push_back(*m.data.As<int32_t>());
    // 11 comes from the repeated stats click and 13 from the level click, in the order they were
    // made.
    EXPECT_EQ(help, (std::vector<int32_t>{11, 13}));
    // The last tab is built under its own page the first time it is chosen.
    ButtonOf<UICharacterInfo_Button_Tap>("Window/Taps/Tap_Rebirth")->OnClick();
    RunFrames(2);
    EXPECT_TRUE(window->Find("Window/TapWindows/TapWindow6")->ActiveSelf());
    EXPECT_EQ(window->Find("Window/TapWindows/TapWindow6")->ChildCount(), 1u);
}

TEST_F(HeroineWindowTest, MarksAndTheWornSkinsName)
{
    // Columns: skin, rebirth, awaken; the skin name shown (empty: hidden), stars lit, awakening mark.
    struct Case
    {
        int32_t skin, rebirth, awake;
        const char* skinName;
        int stars;
        const char* awakeSprite;
    };
    // The first row has nothing to show, the second has stars without an awakening, the third has
    // both.
    const Case cases[] = {
        {0, 0, 0, "", 0, ""},
        {2, 3, 0, "Winter", 3, ""},   // the worn skin's row, not her first one
        {1, 5, 2, "Summer", 5, "Sprites/mark_awaken_2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.skin);
        // The last three arguments are the worn skin, the rebirth count and the awakening count;
        // the new model replaces the one from the previous row.
        Heroines({Hero(1, 5, 30, c.skin, c.rebirth, c.awake)});
        // The window is built for the first row and kept for the others, so each later row also
        // proves that the previous heroine's marks are redrawn: the name goes from Winter to
        // Summer and the stars from 3 to 5.
        if (window == nullptr)
            Open(1);
        else
            Show(1);
        UICharacterInfo* info = Info();
        EXPECT_EQ(info->SkinName->GameObject().ActiveSelf(), c.skinName[0] != '\0');
        if (c.skinName[0] != '\0')
            EXPECT_EQ(info->SkinName->GetText(), c.skinName);
        int lit = 0;
        // Counts the active stars among the first c.stars children, while anyLit below counts the
        // active ones at whatever position. Both equal c.stars only if exactly the leading stars
        // are lit: with 3 expected and children 0, 1 and 3 active, anyLit is 3 but lit is 2.
        for (size_t i = 0; i < info->Rebirth->ChildCount(); ++i)
            lit += info->Rebirth->GetChild(i)->ActiveSelf() && static_cast<int>(i) < c.stars ? 1 : 0;
        int anyLit = 0;
        for (size_t i = 0; i < info->Rebirth->ChildCount(); ++i)
            anyLit += info->Rebirth->GetChild(i)->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(info->Rebirth->ActiveSelf(), c.stars > 0);
        // With no rebirth the container itself is hidden and its children keep whatever state they
        // had, so they are not checked.
        if (c.stars > 0)
        {
            EXPECT_EQ(lit, c.stars);
            EXPECT_EQ(anyLit, c.stars);
        }
        // Awakening 2 takes the second entry of the sprite list, here the mark ending in 2;
        // awakening 0 hides the mark.
        EXPECT_EQ(info->AwakeMark->GameObject().ActiveSelf(), c.awakeSprite[0] != '\0');
        if (c.awakeSprite[0] != '\0')
            EXPECT_EQ(info->AwakeMark->Sprite(), c.awakeSprite);
    }
}

TEST_F(HeroineWindowTest, TheMazeHidesTheWalkButtons)
{
    Open(1);
    // Shows that the button starts visible; otherwise finding it hidden at the end would say
    // nothing about the maze message.
    EXPECT_TRUE(window->Find("Window/Button_Next")->ActiveSelf());
    recorder->SendMessageImmediate(M::Event_Maze_UnselectionCharacter, Heroine(1));
    // A heroine is shown after the maze message, so the buttons have to be hidden once the window
    // has drawn her as well.
    Show(2);
    RunFrames(2);
    EXPECT_FALSE(window->Find("Window/Button_Next")->ActiveSelf());
    EXPECT_FALSE(window->Find("Window/Button_Prev")->ActiveSelf());
}

TEST_F(HeroineWindowTest, AFirstShowingLeavesTheNewHeroineList)
{
    // The list is stored as one string split at '#'. Heroine 1 sits in the middle, so the check
    // below also covers that the others keep their order when she is taken out.
    SaveManager::SetString(SaveManager::Key::NewValkyries, "3#1#2");
    Open(1);
    EXPECT_EQ(SaveManager::GetStringList(SaveManager::Key::NewValkyries), (std::vector<std::string>{"3", "2"}));
    EXPECT_EQ(recorder->Count(M::Call_ContentNotice_Update), 1u);
    // Shown again: nothing left to remove, no refresh.
    Show(1);
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Call_ContentNotice_Update), 1u);
}

TEST_F(HeroineWindowTest, FavouriteAlternatesAndOtherValuesAreNotFavourite)
{
    const std::string key = "ValkyrieFavorite_1";
    // The value 5 is neither of the two the button writes. IsFavorite accepts 1 alone, so the
    // button starts in its Off state and the first click stores 1, not 0.
    SaveManager::SetInt(key, 5);
    Open(1);
    auto* favorite = ButtonOf<UICharacterInfo_Button_Favorite>("Window/Button_Favorite");
    EXPECT_TRUE(favorite->Off->ActiveSelf());
    const std::vector<int32_t> expected = {1, 0, 1};
    for (int32_t value : expected)
    {
        // A click that comes too soon after the last one is ignored, so the frames after it are
        // needed for the next round to count.
        favorite->OnClick();
        RunFrames(20); // past the repeat guard
        // The default of -1 keeps an unset key from passing as a stored 0.
        EXPECT_EQ(SaveManager::GetInt(key, -1), value);
        EXPECT_EQ(favorite->On->ActiveSelf(), value == 1);
    }
}

TEST_F(HeroineWindowTest, AQuickRunOfHeroinesLoadsOnlyTheLast)
{
    window = engine::Templates::Instantiate("UI/UICharacterInfo_01", canvasObject);
    recorder->SendMessageImmediate(M::Call_Info_EventUserData);
    // The illustration's object stays inactive until its load has run, so its active state tells
    // whether a load took place.
    engine::GameObject* illust = &Info()->Illust->GameObject();
    Show(1);
    RunFrames(6, 1.0 / 60.0); // 0.1 s
    Show(2);
    RunFrames(9, 1.0 / 60.0); // 0.25 s after the first: its load was cancelled
    // Heroine 1 was chosen 15 frames ago, long enough for her load had it not been cancelled, and
    // heroine 2 just 9 frames ago, or 0.15 s. At the next check heroine 2 has had 18 frames, or
    // 0.3 s, so the wait before a load must end between those two.
    EXPECT_FALSE(illust->ActiveSelf());
    RunFrames(9, 1.0 / 60.0); // 0.25 s after the second
    EXPECT_TRUE(illust->ActiveSelf());
    EXPECT_EQ(Info()->ValkyrieData()->ID(), 2);
}

TEST_F(HeroineWindowTest, TheLevelUpEffectPlaysForTwoSeconds)
{
    Open(1);
    engine::GameObject* back = &*Info()->LevelUpEffect1;
    engine::GameObject* front = &*Info()->LevelUpEffect2;
    recorder->SendMessageImmediate(M::Event_CharacterInfo_ValkyrieDataLevelUp);
    // One effect goes behind the heroine and one in front; each holder gets exactly one child, and
    // its name tells which of the two it is.
    ASSERT_EQ(back->ChildCount(), 1u);
    ASSERT_EQ(front->ChildCount(), 1u);
    EXPECT_EQ(back->GetChild(0)->Name(), UICharacterInfo::LevelUpFxName_Back);
    EXPECT_EQ(front->GetChild(0)->Name(), UICharacterInfo::LevelUpFxName_Front);
    // At 60 frames a second this is about 2.17 s, just past the two seconds an effect lasts.
    RunFrames(130);
    EXPECT_EQ(back->ChildCount(), 0u);
    EXPECT_EQ(front->ChildCount(), 0u);
    // A new heroine returns effects still playing at once.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_ValkyrieDataLevelUp);
    Show(2);
    // Either outcome passes: the effect has left its holder, or it is still there but switched
    // off. No frame is run in between, so the heroine's message itself has to end the effect.
    EXPECT_FALSE(back->GetChild(0) != nullptr && back->GetChild(0)->ActiveSelf());
}

// List -----------------------------------------------------------------------------------------

class HeroineListTest : public HeroineWindowTest
{
protected:
    // Opens the list screen on its own. `window` stays null here, so Info, Host and ButtonOf must
    // not be used from the list tests; Show works, since it needs the recorder alone.
    void OpenList()
    {
        screen = engine::Templates::Instantiate("UI/UICharacterManagement", canvasObject);
        ASSERT_NE(screen, nullptr);
        recorder->SendMessageImmediate(M::Call_Info_EventUserData);
        RunFrames(2);
    }
    List* TheList() const { return screen->Find("List")->GetComponent<List>(); }
    // The ids in the order the list holds them after filtering and sorting, whether or not the
    // cards have been redrawn yet.
    std::vector<int32_t> Order() const
    {
        std::vector<int32_t> ids;
        for (const auto& v : TheList()->Valkyries())
            ids.push_back(v->ID());
        return ids;
    }
    /// The heroine the list answers with to a walk from `from` (0: one it does not hold).
    int32_t Walk(M ask, int32_t from)
    {
        // Earlier answers are dropped, so a count of 0 below means that this very ask got none.
        recorder->Clear();
        recorder->SendMessageImmediate(ask, from == 0 ? std::make_shared<Data_Character_Valkyrie>(nullptr) : Heroine(from));
        RunFrames(2);
        // No heroine here has the id -1, so it can stand for "no answer".
        if (recorder->Count(M::Event_CharacterInfo_ValkyrieData) == 0)
            return -1;
        // Takes the last recorded message as the answer. The asks themselves are not recorded, but
        // listening for a further message that follows the answer would break this.
        return recorder->Messages().back().data.As<Data_Character_Valkyrie>()->ID();
    }

    engine::GameObject* screen = nullptr;
};

TEST_F(HeroineListTest, TiesGoByAscendingIdUnderBothOrders)
{
    // 1 and 3 have the same grade and level; 2 is higher; an unowned 4 is left out.
    Heroines({Hero(3, 5, 30), Hero(2, 5, 30), Hero(1, 5, 30), Hero(4, 0, 30)});
    // By grade the list is 2, 1, 3 going down and 1, 3, 2 going up; with 2 left out both give 1,
    // 3. An ascending order made by merely reversing the descending one would give 3, 1 instead.
    for (List::Type_Sort sort : {List::Type_Sort::Grade, List::Type_Sort::Level, List::Type_Sort::Power,
                                 List::Type_Sort::Rebirth})
    {
        SCOPED_TRACE(static_cast<int>(sort));
        const auto down = List::Arrange(player->Valkyries(), false, sort, List::Type_Order::Down);
        const auto up = List::Arrange(player->Valkyries(), false, sort, List::Type_Order::Up);
        // Four heroines went in, and the unowned one is dropped before sorting.
        ASSERT_EQ(down.size(), 3u);
        std::vector<int32_t> ids;
        for (const auto* side : {&down, &up})
            for (const auto& v : *side)
                if (v->ID() != 2)
                    ids.push_back(v->ID());
        EXPECT_EQ(ids, (std::vector<int32_t>{1, 3, 1, 3}));
    }
    EXPECT_EQ(List::Arrange(player->Valkyries(), false, List::Type_Sort::Grade, List::Type_Order::Down).front()->ID(), 2);
    EXPECT_EQ(List::Arrange(player->Valkyries(), false, List::Type_Sort::Grade, List::Type_Order::Up).back()->ID(), 2);
}

TEST_F(HeroineListTest, SortButtonCyclesAndOrderTurns)
{
    OpenList();
    // Four clicks go once round the cycle and end on Grade, which the icon and the order checked
    // below depend on.
    const std::vector<List::Type_Sort> expected = {List::Type_Sort::Level, List::Type_Sort::Power,
                                                   List::Type_Sort::Rebirth, List::Type_Sort::Grade};
    for (List::Type_Sort sort : expected)
    {
        recorder->SendMessageImmediate(M::Event_CharacterManagement_Click_SortType);
        EXPECT_EQ(TheList()->SortType(), sort);
    }
    RunFrames(2);
    EXPECT_TRUE(screen->Find("Button_SortType/ui_character_sort_grade")->ActiveSelf());
    EXPECT_FALSE(screen->Find("Button_SortType/ui_character_sort_rebirth")->ActiveSelf());
    // Grade 5 first, then the two of grade 3 by level (3 is level 5, 1 level 1).
    EXPECT_EQ(Order(), (std::vector<int32_t>{2, 3, 1}));
    // The order is read straight after the message with no frame in between, so the list has to
    // rearrange itself while handling it. Nothing ties under this sort, so the result is the exact
    // reverse.
    recorder->SendMessageImmediate(M::Event_CharacterManagement_Click_Order);
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 3, 2}));
}

// The three cards of a row lie whole in the list's view and on the screen (the right column
// was cut at the screen's edge).
TEST_F(HeroineListTest, EveryCardOfARowLiesWholeInTheViewAndOnTheScreen)
{
    OpenList();
    RunFrames(2);
    engine::GameObject* view = screen->Find("List");
    // The view itself must fit the screen's width of 1280 first, since the cards are then measured
    // against the view.
    const engine::Rect viewRect = engine::ui::RectTransform::Of(*view).ScreenRect();
    EXPECT_GE(viewRect.x, 0.0f);
    EXPECT_LE(viewRect.x + viewRect.width, 1280.0f);
    int cards = 0;
    for (auto* item : screen->GetComponentsInChildren<UICharacterManagement_ListItem>())
    {
        ++cards;
        const engine::Rect r = engine::ui::RectTransform::Of(item->GameObject()).ScreenRect();
        // A margin of at least 10 must stay free on both sides of the view, which is stricter than
        // merely not being cut off.
        EXPECT_GE(r.x, viewRect.x + 10.0f) << r.x;
        EXPECT_LE(r.x + r.width, viewRect.x + viewRect.width - 10.0f) << "a card at the view's edge: " << r.x;
    }
    // Counting the cards keeps the loop from passing on a list that built none.
    EXPECT_EQ(cards, 3);
}

TEST_F(HeroineListTest, NextAndPreviousWrapAndDoNothingOnAnEmptyList)
{
    OpenList(); // 2, 3, 1
    // Columns: the ask, from whom (0: a heroine the list does not hold), the answer.
    const struct
    {
        M ask;
        // With the list 2, 3, 1, the next after 1 wraps round to 2 and the one before 2 wraps to
        // 1. A heroine the list does not hold leads to an end of it: next gives the first, 2, and
        // previous gives the last, 1.
        int32_t from, to;
    } walks[] = {
        {M::Event_CharacterInfo_NextCharacter, 2, 3},
        {M::Event_CharacterInfo_NextCharacter, 1, 2},
        {M::Event_CharacterInfo_PrevCharacter, 2, 1},
        {M::Event_CharacterInfo_PrevCharacter, 1, 3},
        {M::Event_CharacterInfo_NextCharacter, 0, 2},
        {M::Event_CharacterInfo_PrevCharacter, 0, 1},
    };
    for (const auto& walk : walks)
        EXPECT_EQ(Walk(walk.ask, walk.from), walk.to) << walk.from;

    // The favourite filter with no favourites: an empty list, and no walk at all.
    recorder->SendMessageImmediate(M::Event_CharacterManagement_Click_Favorite);
    EXPECT_TRUE(Order().empty());
    EXPECT_EQ(Walk(M::Event_CharacterInfo_NextCharacter, 2), -1);
    EXPECT_EQ(Walk(M::Event_CharacterInfo_PrevCharacter, 2), -1);
    // Any stored value other than 0 passes the filter.
    SaveManager::SetInt("ValkyrieFavorite_3", 7);
    // The filter is on already, so the first click turns it off and the second turns it on again,
    // which makes the list read the stored flags anew.
    recorder->SendMessageImmediate(M::Event_CharacterManagement_Click_Favorite);
    recorder->SendMessageImmediate(M::Event_CharacterManagement_Click_Favorite);
    // The filter is wider than IsFavorite, which would not count the stored 7 as a favourite
    // because it asks for exactly 1.
    EXPECT_EQ(Order(), (std::vector<int32_t>{3}));
}

TEST_F(HeroineListTest, OneWarningMarkForNewAwakeAndRebirthReadyHeroines)
{
    // Heroine 2 is new and ready to awaken, 1 only ready to be reborn, 3 none of these.
    SaveManager::SetString(SaveManager::Key::NewValkyries, "2");
    // Each of the three reasons has its own stored list. Heroine 2 is in two of them and still
    // gets the one shared mark.
    SaveManager::SetString(SaveManager::Key::ReadyAwakeValkyries, "2");
    SaveManager::SetString(SaveManager::Key::ReadyRebirthValkyries, "1");
    OpenList();
    std::map<int32_t, bool> marks;
    // Pool cards that hold no heroine are passed over. Comparing whole maps below then proves that
    // each of the three has a card and that no other heroine does.
    for (const auto& ref : TheList()->Pool())
        if (auto* item = dynamic_cast<UICharacterManagement_ListItem*>(ref.Get()); item && item->ValkyrieData())
            marks[item->ValkyrieData()->ID()] = item->NoticeMark->WarningMark->ActiveSelf();
    EXPECT_EQ(marks, (std::map<int32_t, bool>{{1, true}, {2, true}, {3, false}}));
}

TEST_F(HeroineListTest, TheTutorialOpensTheTopHeroine)
{
    OpenList();
    recorder->Clear();
    recorder->SendMessageImmediate(M::Call_Tutorial_ToTavrin);
    RunFrames(1);
    ASSERT_EQ(recorder->Count(M::Call_UI_Push), 1u);
    // The push has to come first and the delivery second: the delivery carries the message that
    // hands the heroine to the window, which must exist by then.
    const auto& push = recorder->Messages()[0];
    EXPECT_EQ(*push.data.As<std::string>(), "UICharacterInfo_01");
    const auto delivery = recorder->Messages()[1].data.As<Msg_DeliveryData>();
    ASSERT_NE(delivery, nullptr);
    EXPECT_EQ(delivery->SendMessageID, M::Event_CharacterInfo_ValkyrieData);
    // Heroine 2 leads the list's starting order of 2, 3, 1.
    EXPECT_EQ(delivery->SendMessageData.As<Data_Character_Valkyrie>()->ID(), 2);
}

} // namespace
