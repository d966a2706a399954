// The team editor's heroine list and placement grid: order, filter, 3v3 marks, picking and
// placing through the widgets, the slots' stand on the grid and their draw order.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/testing/BusRecorder.h"
#include "engine/Input.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "heroine/HeroineView.h"
#include "model/Data_Character_Valkyrie.h"
#include "team/TeamFixture.h"
#include "team/UITeamCharacterList.h"
#include "team/UITeamCharacterListSlot.h"
#include "team/UITeamCharacterPlacement.h"
#include "team/UITeamCharacterSlot.h"

namespace
{

using M = MessageID;
using Key = UIStateInfoManager::Key;
using Sort = UITeamCharacterList::Type_Sort;
using Order = UITeamCharacterList::Type_Order;

// Reaches the list, the grid and the slots by their paths in the editor's object tree, afresh at
// each call, so a test holds no pointer that a rebuilt widget could leave stale. Nothing here
// checks a lookup that finds nothing, so a test must call Open() before it uses these helpers.
class TeamPlacementTest : public team_testing::TeamTest
{
protected:
    UITeamCharacterList* List() const
    {
        return editor->Find("CharacterList")->GetComponent<UITeamCharacterList>();
    }
    UITeamCharacterPlacement* Placement() const
    {
        return editor->Find("Tap/TapWindow_Team/CharacterPlacement")
            ->GetComponent<UITeamCharacterPlacement>();
    }
    UITeamCharacterSlot* Slot(int i) const { return Placement()->SlotList[static_cast<size_t>(i)].Get(); }
    // Reads the list's data rows, not its pooled items, so the result is the order after filter
    // and sort.
    std::vector<int32_t> RowIds() const
    {
        std::vector<int32_t> ids;
        for (const auto& row : List()->Rows())
            ids.push_back(row->ValkyrieData->ID());
        return ids;
    }
    // Goes through the item pool, where an entry may be inactive or still without a heroine; both
    // are passed over before the ID is compared. The result is null when no active item shows this
    // heroine.
    UITeamCharacterListSlot* Item(int32_t id) const
    {
        for (const auto& item : List()->Pool())
            if (auto* slot = dynamic_cast<UITeamCharacterListSlot*>(item.Get());
                slot && slot->GameObject().ActiveSelf() && slot->CharacterInfo() &&
                slot->CharacterInfo()->ValkyrieData->ID() == id)
                return slot;
        return nullptr;
    }
    // Reads the object's own flag and ignores its parents, so a widget inside a hidden window can
    // still count as shown. An unset reference counts as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); }
};

TEST_F(TeamPlacementTest, TheListShowsMembersFirstAndCyclesItsSortKey)
{
    Open();
    // Grade descending: members 1 (2), 2 (3), 3 (3) → 3 before 2 by level; others 6, 5 (5), 4 (4).
    EXPECT_EQ(RowIds(), (std::vector<int32_t>{3, 2, 1, 6, 5, 4}));
    // Recording starts after Open(), so that back() below is the answer to the click just sent.
    auto* changes = Record({M::Event_Team_ChangeSortType, M::Event_Team_ChangeOrder});
    const Sort cycle[] = {Sort::Level, Sort::Power, Sort::Rebirth, Sort::Grade};
    // Four clicks go once round the keys and end on Grade, the key the list opened with. The order
    // click that follows therefore turns round the same grade sort that the first check read.
    for (Sort expected : cycle)
    {
        Send(M::Event_Team_Click_SortType);
        // The payload must hold a Sort before it is dereferenced; this assertion stops the test if
        // it holds something else.
        ASSERT_NE(changes->Messages().back().data.As<Sort>(), nullptr);
        EXPECT_EQ(*changes->Messages().back().data.As<Sort>(), expected);
    }
    Send(M::Event_Team_Click_Order);
    EXPECT_EQ(*changes->Messages().back().data.As<Order>(), Order::Up);
    // Turning the order round leaves the members in front: 1 (2), 2 and 3 (3), then 4 (4), 5 and 6
    // (5). Ties turn round as well, so 2 now comes before 3 and 5 before 6.
    EXPECT_EQ(RowIds(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(TeamPlacementTest, FavouritesWithNoneLeaveTheListEmpty)
{
    Open();
    // The first click turns the filter on while no favourite is stored.
    Send(M::Event_Team_Click_Favorite);
    EXPECT_TRUE(RowIds().empty()) << "members that are not favourites are not listed either";
    // These marks go straight into the save store, so no widget message tells the list about them.
    // The two clicks below turn the filter off and on again, which makes the list read them.
    SaveManager::SetInt(heroine_view::FavoriteKey(5), 1);
    SaveManager::SetInt(heroine_view::FavoriteKey(2), 1);
    Send(M::Event_Team_Click_Favorite);
    Send(M::Event_Team_Click_Favorite);
    // Heroine 2 is a member and 5 is not, so members still come first within the filtered rows.
    EXPECT_EQ(RowIds(), (std::vector<int32_t>{2, 5}));
}

TEST_F(TeamPlacementTest, ThreeVersusThreeMarksTheSideOtherSubTeams)
{
    // Attack: {1, 2} led by 2, {3}, {4, 5}; defence: {6}.
    builder.GroupArenaTeam(0, 1, {1, 2, 0, 0}, 2).GroupArenaTeam(0, 2, {3, 0, 0, 0}, 3);
    // This call makes the third attack sub-team: its heroines are expected to carry the figure 3,
    // although its second argument is 1, as in the first call. The order of the calls therefore
    // matters to the figures below.
    builder.GroupArenaTeam(0, 1, {4, 5, 0, 0}, 4).GroupArenaTeam(1, 1, {6, 0, 0, 0}, 6);
    Open(Key::TeamUI_PvP3vs3_Data);
    struct Case
    {
        int32_t id;
        // The value 0 stands for no mark: her own sub-team is the edited one, or she fights on the
        // other side.
        int32_t number;
        bool disabled;
        bool figure; // the figure shows
    };
    const Case cases[] = {
        {1, 0, false, false},                       // a member of the edited sub-team
        {2, 0, false, false},                       // the leader shows none
        {3, 2, true, true},                         // the only member of sub-team 2
        {4, 3, false, true},                        // a two-member sub-team: pickable
        {5, 3, false, true},  {6, 0, false, false}, // the other side is not marked
    };
    // Checks the mark twice, in the window's heroine info and on the list item, so a right model
    // with a stale widget still fails.
    for (const Case& c : cases)
    {
        auto info = Info(c.id);
        EXPECT_EQ(info->PvP3vs3Number, c.number) << c.id;
        EXPECT_EQ(info->PvP3vs3Disable, c.disabled) << c.id;
        auto* item = Item(c.id);
        ASSERT_NE(item, nullptr) << c.id;
        EXPECT_EQ(Shown(item->PvP3vs3Number), c.figure) << c.id;
        EXPECT_EQ(Shown(item->PvP3vs3Disable), c.disabled) << c.id;
    }
    // Heroines of no other sub-team first, then by the sub-team's figure.
    const auto rows = RowIds();
    // The first two rows, left for the members 1 and 2, are skipped. Then come 6 with figure 0, 3
    // with figure 2, and 5 and 4, which share figure 3 and fall back to grade, 5 before 4.
    EXPECT_EQ(std::vector<int32_t>(rows.begin() + 2, rows.end()), (std::vector<int32_t>{6, 3, 5, 4}));

    auto* picks = Record({M::Event_Team_SelectCharacter});
    // The disabled heroine is tapped first and the pickable one second, so a count of one means
    // that the tap on 4 went through and the tap on 3 did not.
    Item(3)->OnClick();
    Item(4)->OnClick();
    RunFrames(2);
    EXPECT_EQ(picks->Count(M::Event_Team_SelectCharacter), 1u) << "the disabled heroine cannot be picked";
}

TEST_F(TeamPlacementTest, AfterAPlaceOrACancelNoSlotShowsItsTargets)
{
    Open();
    // The first pass places heroine 5 on slot 3, and the second picks her again, now as a member,
    // and cancels. The final check of the IDs thus also shows that a cancel moves nobody.
    for (bool cancel : {false, true})
    {
        RunFrames(60); // past the button's guard against double taps
        Item(5)->OnClick();
        RunFrames(3);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_TRUE(Shown(Slot(i)->Change)) << i;
            EXPECT_TRUE(Shown(Slot(i)->SelectionButton)) << i;
            EXPECT_FALSE(Shown(Slot(i)->TeamEditButton)) << i;
        }
        EXPECT_TRUE(Shown(Item(5)->Selection));
        if (cancel)
            Placement()->OnClickClose();
        else
            Slot(3)->OnClickSelection();
        RunFrames(3);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_FALSE(Shown(Slot(i)->Change)) << i << cancel;
            EXPECT_FALSE(Shown(Slot(i)->SelectionButton)) << i << cancel;
            // The edit button comes back only on a slot that holds a heroine, so the expectation
            // is read from the team and not fixed to true.
            EXPECT_EQ(Shown(Slot(i)->TeamEditButton), Ids()[static_cast<size_t>(i)] != 0) << i << cancel;
        }
        EXPECT_FALSE(Shown(Item(5)->Selection));
    }
    EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 5}));
}

TEST_F(TeamPlacementTest, TheTutorialPicksTheFourthItemAndPlacesOnSlotTwo)
{
    Open();
    // The payload counts from zero, so 3 means the fourth row. The rows open as 3, 2, 1, 6, 5, 4,
    // which makes it heroine 6, the first one outside the team.
    Send(M::Call_Tutorial_SelectCharacter, 3);
    Send(M::Call_Tutorial_SetPlacement);
    // Heroine 6 is a member by now, yet she is still expected in the fourth row: placing her does
    // not sort the list again, or she would stand among the first three.
    EXPECT_EQ(RowIds()[3], 6);
    EXPECT_EQ(Ids()[2], 6);
}

TEST_F(TeamPlacementTest, SlotsStandOnTheirCellsAndTheLowestIsDrawnInFront)
{
    Open();
    // Formation 1: columns 1, 3, 5, 7 of the front row.
    for (int i = 0; i < 4; ++i)
    {
        const auto place = Team().Formation->GetPlaceInfo(i);
        EXPECT_EQ(Slot(i)->GameObject().Transform().Position().x,
                  Placement()->CellAt(place->X, place->Z)->Transform().Position().x);
    }
    // Formation 2 (owned) stands 0 and 1 in the front row, 2 and 3 behind.
    const auto formation = (*Window()->FormationInfoList())[1];
    Send(M::Event_Team_SelectionFormation, engine::Payload(formation));
    RunFrames(30);
    // The sibling index comes first in the pair, so sorting gives the draw order, with the object
    // drawn last, in front of the others, at the back of the vector.
    std::vector<std::pair<int, float>> byOrder;
    for (int i = 0; i < 4; ++i)
        byOrder.emplace_back(Slot(i)->GameObject().SiblingIndex(),
                             Slot(i)->GameObject().Transform().Position().y);
    std::sort(byOrder.begin(), byOrder.end());
    EXPECT_GE(byOrder.front().second, byOrder.back().second) << "the last child drawn stands lowest";
    EXPECT_FLOAT_EQ(Slot(0)->GameObject().Transform().Position().y,
                    Placement()->CellAt(0, 0)->Transform().Position().y);
    // Only the height is compared here, so this checks the slot's row and not its column.
    EXPECT_FLOAT_EQ(Slot(3)->GameObject().Transform().Position().y,
                    Placement()->CellAt(1, 1)->Transform().Position().y);
}

TEST_F(TeamPlacementTest, ATapOnASlotsEditButtonOpensItsEditPanel)
{
    Open();
    auto* button = Slot(0)->TeamEditButton.Get();
    ASSERT_TRUE(button->ActiveInHierarchy());
    // The click goes in as screen input at the button's centre instead of calling the handler, so
    // the test also fails if another widget covers the button and takes the tap.
    engine::Input::PushClick(button->GetComponent<engine::ui::RectTransform>()->ScreenRect().Center());
    RunFrames(3);
    EXPECT_TRUE(Shown(Slot(0)->CharacterEdit));
    EXPECT_FALSE(Shown(Slot(0)->TeamEditButton));
}

TEST(TeamButtonOffset, LiftsOnlyTheUpperHalfAndNeverDividesByZero)
{
    struct Case
    {
        float y, minY, maxY, offset;
    };
    // The expected lift fits 30 times the cell's share of the height range, from one half upwards:
    // 50 of 100 gives 15 and 100 gives 30, while 49 gives 0. With equal bounds the range is 0, and
    // the answer must be 0 rather than a division by it.
    const Case cases[] = {
        {0, 0, 100, 0},    {49, 0, 100, 0}, {50, 0, 100, 15},
        {100, 0, 100, 30}, {40, 40, 40, 0}, // every cell at one height
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UITeamCharacterPlacement::ButtonOffset(c.y, c.minY, c.maxY), c.offset) << c.y;
}

TEST_F(TeamPlacementTest, AGradePastTheSpritesShowsTheLastOne)
{
    Open();
    engine::testing::LogRecorder log;
    auto* item = Item(6); // grade 5
    ASSERT_NE(item, nullptr);
    // Two sprites are left for a heroine of grade 5, so her grade points past the end of the
    // vector.
    item->GradeMarkSprites.resize(2);
    item->UpdateInfo();
    EXPECT_EQ(item->CharacterGradeMark->Sprite(), item->GradeMarkSprites.back());
    // Asks for at least one warning, since the number of times the item draws its grade is not the
    // point.
    EXPECT_GE(log.Count("grade mark", engine::LogType::Warning), 1u);
}

} // namespace
