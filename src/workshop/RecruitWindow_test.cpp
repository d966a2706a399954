// The recruit window's recipe: the number input offered for each material, random recipes,
// recipes from the latest productions, the tab switch, the kit and the production request
// with its two guards (every base material chosen, one request at a time).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/Msg_DeliveryData.h"
#include "net/Packet_ResearchHero.h"
#include "net/Packet_ResearchHeroGet.h"
#include "workshop/RecruitFixture.h"
#include "workshop/UIRecruitLatestList.h"

namespace
{

using workshop_testing::RecruitTest;
using M = MessageID;
using Info = UIRecruitLatestListSlot::Info;

// Drives the recruit window from outside, through messages and button presses, and checks what it
// sends back, what it shows and the recipe it holds. A test first sets the player's stock on the
// builder, then opens the window, then enters production mode, because the stock has to be in
// place when the window opens. The recorder gathers messages until it is cleared, so helpers and
// tests clear it just before the step whose messages they compare. Overlay and panel checks that
// follow a change of recipe or tab come after a few frames have run.
class RecruitWindowTest : public RecruitTest
{
protected:
    // Needs an open window. The recorder is cleared so that InputCalls starts with the first
    // message after the mode switch.
    void Production(int slot = 0)
    {
        Send(M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode, slot);
        recorder->Clear();
    }
    /// A complete recipe of 100 of each base material and 10 of item 4.
    void FillRecipe()
    {
        // Selecting is enough to store a count: each click puts the opening 100 into the recipe,
        // so no value has to be typed.
        for (int item : {1, 2, 3})
            Send(M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial, item);
        Send(M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation, 4);
        recorder->Clear();
    }
    /// The number input calls received, in order, as short names.
    std::vector<std::string> InputCalls() const
    {
        // Messages that do not concern the number input are dropped, so a comparison checks the
        // order of the input calls and tolerates other traffic between them. The value and limit
        // calls must carry an int and the name call a std::string, since the payloads are
        // dereferenced unchecked.
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            switch (m.id)
            {
            case M::Call_Workshop_ResetNumberInput: out.push_back("reset"); break;
            case M::Call_Workshop_SetNumberInput: out.push_back("value " + std::to_string(*m.data.As<int>())); break;
            case M::Call_Workshop_SetNumberInputSelectionName: out.push_back("name " + *m.data.As<std::string>()); break;
            case M::Call_Workshop_SetNumberInputMinValue: out.push_back("min " + std::to_string(*m.data.As<int>())); break;
            case M::Call_Workshop_SetNumberInputMaxValue: out.push_back("max " + std::to_string(*m.data.As<int>())); break;
            case M::Call_Workshop_NumberInputShow: out.push_back("show"); break;
            case M::Call_Workshop_NumberInputHide: out.push_back("hide"); break;
            default: break;
            }
        return out;
    }
    // Reads the overlay on the button, not the recipe; the tests that expect it to lift run two
    // frames first.
    bool ProductionDisabled() const { return Shown("Button_Production/Disable"); }
};

TEST_F(RecruitWindowTest, SelectingAMaterialOffersItsCountInTheInputInOrder)
{
    OpenRecruit();
    Production();
    Send(M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial, 1);
    EXPECT_EQ(InputCalls(), (std::vector<std::string>{"name Bronze", "min 100", "max 1000", "value 100", "show"}));
    // A stored count reopens at that count; a new material opens at 100.
    Send(M::Event_Workshop_NumberInputValue, 250);
    // Going to item 2 and back shows that 250 was stored under item 1 and not merely left in the
    // input.
    Send(M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial, 2);
    Send(M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial, 1);
    recorder->Clear();
    // Item 1 is already the selected material here, so this also shows that a repeated click
    // offers the input again.
    Send(M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial, 1);
    EXPECT_EQ(InputCalls(), (std::vector<std::string>{"name Bronze", "min 100", "max 1000", "value 250", "show"}));
    // Item 2 holds 100 although no value was sent for it; the click alone stored it.
    EXPECT_EQ(Window()->SelectedMaterials(), (std::map<int32_t, int32_t>{{1, 250}, {2, 100}}));

    // The faction material: value first, capped by the owned 40 and the maximum 100.
    recorder->Clear();
    Send(M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation, 4);
    EXPECT_EQ(InputCalls(), (std::vector<std::string>{"value 10", "name Rosemary Emblem", "min 10", "max 40", "show"}));
    // Below the minimum the toast names it; the count stays.
    recorder->Clear();
    Send(M::Event_Workshop_NumberInputValue_MinCheck);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"at least 10"}));
    EXPECT_EQ(Window()->AffiliationCount(), 10);
}

TEST_F(RecruitWindowTest, TooFewOwnedResetsAndHidesTheInput)
{
    // One short of the minimum of 10, the closest count that must be refused.
    builder.Item(6, 9);
    OpenRecruit();
    Production();
    Send(M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation, 6);
    // No name, limit or value is offered for a refused material, and the count below stays 0.
    EXPECT_EQ(InputCalls(), (std::vector<std::string>{"reset", "hide"}));
    EXPECT_EQ(Window()->AffiliationCount(), 0);
    EXPECT_TRUE(Shown("NoticeWindow"));
}

// One stock for the random draw and what each draw from it must obey.
struct RandomCase
{
    const char* name;
    // Pairs of item and count laid over the default stock; an item not listed keeps its default.
    std::vector<std::pair<int32_t, int32_t>> owned;
    // The range each base material's random count falls in; none when {0, 0}.
    std::pair<int32_t, int32_t> ranges[3];
    // True when a draw must include item 4 or 5, false when neither reaches the minimum of 10.
    bool faction;
};

TEST_F(RecruitWindowTest, RandomRecipesStayWithinTheOwnedCounts)
{
    // A range runs from 100 to the smaller of the owned count and 1000: 150 owned gives 100 to
    // 150, 5000 owned gives 100 to 1000, and 99 owned gives no range, as it is below the minimum.
    const RandomCase cases[] = {
        {"99 of item 2", {{2, 99}}, {{100, 1000}, {0, 0}, {100, 500}}, true},
        {"5000 of item 1", {{1, 5000}}, {{100, 1000}, {100, 800}, {100, 500}}, true},
        {"150 of item 1", {{1, 150}}, {{100, 150}, {100, 800}, {100, 500}}, true},
        {"no faction material at 10", {{4, 9}, {5, 0}}, {{100, 1000}, {100, 800}, {100, 500}}, false},
    };
    for (const RandomCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (const auto& [item, count] : c.owned)
            builder.Item(item, count);
        OpenRecruit();
        Production();
        // The draws are random, so the test checks bounds over 20 of them. They share one window,
        // so each draw also has to replace the recipe left by the one before.
        for (int draw = 0; draw < 20; ++draw)
        {
            recorder->Clear();
            Send(M::Event_Workshop_ValkyrieProduction_Click_Random);
            const auto& recipe = Window()->SelectedMaterials();
            for (int item = 1; item <= 3; ++item)
            {
                // Items count from 1 and the array from 0.
                const auto [low, high] = c.ranges[item - 1];
                const auto entry = recipe.find(item);
                // A material that cannot be drawn must have no entry at all; an entry with a count
                // of 0 would fail.
                if (high == 0)
                {
                    EXPECT_EQ(entry, recipe.end()) << "item " << item;
                    continue;
                }
                // Stops the test here, because the next lines would otherwise dereference the end
                // iterator.
                ASSERT_NE(entry, recipe.end()) << "item " << item;
                EXPECT_GE(entry->second, low);
                EXPECT_LE(entry->second, high);
            }
            if (c.faction)
            {
                EXPECT_TRUE(Window()->AffiliationID() == 4 || Window()->AffiliationID() == 5);
                EXPECT_GE(Window()->AffiliationCount(), 10);
                // 40 is the stock of item 4, the larger of the two faction stocks.
                EXPECT_LE(Window()->AffiliationCount(), 40);
            }
            else
            {
                EXPECT_EQ(Window()->AffiliationID(), 0);
                // Guards the call to back below, which is undefined on an empty vector.
                ASSERT_FALSE(InputCalls().empty());
                EXPECT_EQ(InputCalls().back(), "hide") << "the input ends hidden";
            }
            // Item 2 is the only base material that lacks a range in these cases, so its range
            // stands for all three. With 99 of item 2 the left side is 0 > 0 and the recipe must
            // be incomplete; in the last case the missing faction material makes it so.
            EXPECT_EQ(Window()->IsComplete(), c.ranges[1].second > 0 && c.faction) << "draw " << draw;
            RunFrames(2);
            EXPECT_EQ(ProductionDisabled(), !Window()->IsComplete());
        }
        // The window is torn down before the next case opens its own.
        workshop->Destroy();
        RunFrames(1);
        slotsGiven = false;
        // Without a new builder the stock of one case would leak into the next: the 99 of item 2
        // would still be there in the second case, which expects at least 100 of it.
        builder = model_testing::PlayerBuilder();
        builder.Item(1, 1200).Item(2, 800).Item(3, 500).Item(4, 40).Item(5, 30).Item(4000, 2);
    }
}

TEST_F(RecruitWindowTest, ALatestEntryAppliesWhatIsOwned)
{
    // Enough stock that the maximum of 1000, not the owned count, is what limits the 1200 asked
    // for below.
    builder.Item(3, 5000);
    OpenRecruit();
    Production();
    Info info;
    info.FactionID = 4;
    info.FactionMaterial = 60;
    info.BaseMaterial1 = 300;
    // Below the minimum of 100, so it is dropped even though the player owns enough of item 2.
    info.BaseMaterial2 = 60;
    info.BaseMaterial3 = 1200;
    Send(M::Event_Workshop_ValkyrieProduction_ProductionInfo, std::make_shared<Info>(info));
    EXPECT_EQ(Window()->SelectedMaterials(), (std::map<int32_t, int32_t>{{1, 300}, {3, 1000}}))
        << "1200 is clamped to 1000; 60 applies nothing";
    EXPECT_EQ(Window()->AffiliationID(), 4);
    EXPECT_EQ(Window()->AffiliationCount(), 40) << "min(owned 40, 60, 100)";
    // The faction material is set, but item 2 has no entry, and one missing base material is
    // enough.
    EXPECT_FALSE(Window()->IsComplete());
    EXPECT_TRUE(ProductionDisabled());
}

TEST_F(RecruitWindowTest, LeavingTheTabReturnsToAnEmptySlotMode)
{
    OpenRecruit();
    Production(0);
    FillRecipe();
    // Makes sure there is a recipe to lose; otherwise the empty checks below would prove nothing.
    ASSERT_TRUE(Window()->IsComplete());
    EXPECT_TRUE(Shown("ProductionMode/Window"));
    Send(M::Event_Recruit_ChangeTap, UIRecruitTap::DismantleToken);
    Send(M::Event_Recruit_ChangeTap, UIRecruitTap::CraftTokens);
    RunFrames(2);
    EXPECT_TRUE(Window()->SelectedMaterials().empty());
    EXPECT_EQ(Window()->AffiliationID(), 0);
    EXPECT_TRUE(Shown("SlotMode/Window"));
    EXPECT_FALSE(Shown("ProductionMode/Window"));
}

TEST_F(RecruitWindowTest, TheRequestNamesTheSlotTheFactionAndThreeCounts)
{
    OpenRecruit();
    Production(0);
    FillRecipe();
    // The value goes to the material selected last. FillRecipe ends with item 4, so 25 replaces
    // its 10 and the base counts stay at 100.
    Send(M::Event_Workshop_NumberInputValue, 25);
    RunFrames(2);
    ASSERT_FALSE(ProductionDisabled());
    Press("Button_Production");
    const auto sent = Packets();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->WebPath, "/research/hero-v1");
    // Both sides are parsed, so key order and spacing do not matter. The index is the slot given
    // to Production, and the counts follow items 1, 2 and 3.
    EXPECT_EQ(nlohmann::json::parse(sent[0]->RequestJsonText()),
              nlohmann::json::parse(R"({"index":0,"reagent_counts":[100,100,100],"faction_reagent":{"item_id":4,"quantity":25}})"));
}

TEST_F(RecruitWindowTest, WithoutAKitProductionIsDisabled)
{
    builder.Item(4000, 0);
    OpenRecruit();
    Production(0);
    FillRecipe();
    RunFrames(2);
    // With the recipe complete, the overlay checked next can only be due to the stock of item
    // 4000.
    ASSERT_TRUE(Window()->IsComplete());
    EXPECT_TRUE(ProductionDisabled());
    // The overlay alone is not enough: a press must not send a request either.
    Press("Button_Production");
    EXPECT_TRUE(Packets().empty());
}

// A base material never chosen has no entry: the request would go out with a 0 for it.
TEST_F(RecruitWindowTest, AMissingBaseMaterialSendsNothing)
{
    OpenRecruit();
    Production(0);
    for (int item : {1, 3})
        Send(M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial, item);
    Send(M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation, 4);
    // Sent as a message, not as a button press, so the refusal has to come from the handler and
    // not from the button's disabled state.
    Send(M::Event_Workshop_ValkyrieProduction_Click_Product);
    EXPECT_TRUE(Packets().empty());
}

// Two clicks before the reply sent two productions for one slot.
TEST_F(RecruitWindowTest, OneRequestWaitsForItsReplyOrError)
{
    OpenRecruit();
    Production(0);
    FillRecipe();
    Send(M::Event_Workshop_ValkyrieProduction_Click_Product);
    // No frame runs between the two clicks, so the second must be refused by state set during the
    // first.
    Send(M::Event_Workshop_ValkyrieProduction_Click_Product);
    ASSERT_EQ(Packets().size(), 1u);
    const auto first = Packets()[0];
    EXPECT_TRUE(Window()->Sending());

    // The error carries the very packet that was sent, as the reply does further down.
    Send(M::Response_Net_Error, first);
    EXPECT_FALSE(Window()->Sending()) << "an error frees the button; the recipe is kept";
    EXPECT_TRUE(Window()->IsComplete());
    // Nothing is selected again before this click, so the second request relies on the kept
    // recipe.
    Send(M::Event_Workshop_ValkyrieProduction_Click_Product);
    ASSERT_EQ(Packets().size(), 2u);
    const auto second = Packets()[1];
    ASSERT_TRUE(second->SetResponseJsonText(R"({"research_heroes":[],"items":[]})"));
    Send(M::Response_Net_Packet, second);
    EXPECT_FALSE(Window()->Sending());
    EXPECT_TRUE(Window()->SelectedMaterials().empty()) << "the reply returns to slot mode";
}

TEST_F(RecruitWindowTest, TheHistoryReplyFillsTheLatestList)
{
    OpenRecruit();
    Production(0);
    Press("Button_RecentHistory");
    ASSERT_EQ(Packets().size(), 1u);
    auto get = std::dynamic_pointer_cast<Network::Packet_ResearchHeroGet>(Packets()[0]);
    ASSERT_TRUE(get);
    // In the first entry the faction item 5 stands between items 1 and 2, so counts must be
    // matched by item id, not by position. Hero 7777 has no row, and hero 1001 has a row but no
    // items.
    ASSERT_TRUE(get->SetResponseJsonText(
        R"({"research_history":[{"hero_id":1002,"items":[{"item_id":1,"quantity":300},{"item_id":5,"quantity":20},)"
        R"({"item_id":2,"quantity":100},{"item_id":3,"quantity":110}]},{"hero_id":7777,"items":[]},)"
        R"({"hero_id":1001,"items":[]}]})"));
    recorder->Clear();
    // Cast to the base class so that the payload holds a base pointer and not a
    // Packet_ResearchHeroGet one.
    Send(M::Response_Net_Packet, std::static_pointer_cast<Network::Packet_Base>(get));
    const auto pushed = Received(M::Call_UI_Push_Popup);
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(*pushed[0].As<std::string>(), "UIRecruitLatestList");
    const auto after = Received(M::Call_UI_MessageAfterPush);
    ASSERT_EQ(after.size(), 1u);
    // The list travels inside a delivery message, to be passed on once the popup is up, so it
    // takes two steps to unwrap.
    const auto delivery = after[0].As<Msg_DeliveryData>();
    ASSERT_TRUE(delivery);
    const auto list = delivery->SendMessageData.As<UIRecruitLatestListSlot::InfoList>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u) << "a heroine without a row is skipped";
    const Info& first = (*list)[0];
    EXPECT_EQ(first.ValkyrieName, "Brielle");
    EXPECT_EQ(first.ValkyrieGrade, 4);
    EXPECT_EQ(first.FactionID, 5);
    EXPECT_EQ(first.FactionMaterial, 20);
    EXPECT_EQ(std::vector<int32_t>({first.BaseMaterial1, first.BaseMaterial2, first.BaseMaterial3}),
              std::vector<int32_t>({300, 100, 110}));
    // Hero 1001 moves up to the second place and is kept without any items; its faction stays at
    // the default 0.
    EXPECT_EQ((*list)[1].FactionID, 0);
}

} // namespace

// The left panel in slot mode: the note that a production is under way while a slot is busy,
// and the hint to tap an empty slot only while there is one (both showed with every open
// slot busy).
TEST_F(RecruitWindowTest, TheLeftPanelAsksForAnEmptySlotOnlyWhileThereIsOne)
{
    struct Case
    {
        const char* what;
        // An eta of -1 is an empty slot, 3600 one still running and 0 one that is done but still
        // occupied. A locked slot is not counted as empty, although its eta is -1 too.
        std::vector<std::pair<bool, int32_t>> slots; // locked, eta
        bool busyNote, emptyHint;
    } cases[] = {
        {"one open slot, empty", {{false, -1}, {true, -1}}, false, true},
        {"one open slot, busy", {{false, 3600}, {true, -1}}, true, false},
        {"one open slot, done", {{false, 0}, {true, -1}}, true, false},
        {"one busy, one empty", {{false, 3600}, {false, -1}}, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Drops the slots added for the case before, as Slot adds to whatever is there.
        builder = {};
        for (const auto& [locked, eta] : c.slots)
            Slot(locked, 0, eta);
        OpenRecruit();
        EXPECT_TRUE(Shown("LeftInfo/Empty"));
        EXPECT_EQ(Shown("LeftInfo/EmptyNorne"), c.busyNote);
        EXPECT_EQ(Shown("LeftInfo/Empty/Text"), c.emptyHint);
        engine::GameObject::Destroy(workshop);
        RunFrames(1);
    }
}
