/*
 * Sets up a workshop whose token grinder can be driven from a test. The constructor writes the
 * texts, tables and skeleton files and makes the recorder listen. OpenGrinder then puts the tokens
 * and gauge points into the player builder, opens the workshop on the grinder tab and clears the
 * recorder. From then on the lookups find the parts of the open window, while TapToken and Press
 * invoke click events and step frames so that the bus messages reach the parts.
 */
#pragma once
// Test support for the token grinder: heroines of three grades with their grinding rows,
// reward items, small machine skeletons and the grinder tab opened with a player's tokens.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "tables/Table_Character.h"
#include "tables/Table_Decomposition.h"
#include "tables/Table_Item.h"
#include "workshop/UIWorkshopGrinder.h"
#include "workshop/UIWorkshopGrinderCharList.h"
#include "workshop/UIWorkshopGrinder_NumberInput.h"
#include "workshop/UIWorkshopGrinder_Point.h"
#include "workshop/WorkshopFixture.h"

namespace workshop_testing
{

// "start_bg" lasts one second and raises its "popup" event at 0.5, so a test has to step past the
// halfway point before anything that waits for the event can happen.
constexpr const char* MachineJson = R"({"bones":[{"name":"root"}],"slots":[],"skins":[{"name":"default","attachments":{}}],
"animations":[{"name":"Idle","duration":1.0,"loop":true},{"name":"start_bg","duration":1.0,"events":[{"name":"popup","time":0.5}]}]})";
// "start_fx" runs as long as "start_bg" does, 1.0 each, so the two figures of the machine finish
// together.
constexpr const char* MachineFxJson = R"({"bones":[{"name":"root"}],"slots":[],"skins":[{"name":"default","attachments":{}}],
"animations":[{"name":"start_fx","duration":1.0}]})";
// Each slot has a short start and a looping idle. The names count from slot1 to slot6, while the
// grinder template gives its slots Index 0 to 5.
constexpr const char* SlotFxJson = R"({"bones":[{"name":"root"}],"slots":[],"skins":[{"name":"default","attachments":{}}],
"animations":[{"name":"slot1_start","duration":0.2},{"name":"slot1_idle","duration":1.0,"loop":true},
{"name":"slot2_start","duration":0.2},{"name":"slot2_idle","duration":1.0,"loop":true},
{"name":"slot3_start","duration":0.2},{"name":"slot3_idle","duration":1.0,"loop":true},
{"name":"slot4_start","duration":0.2},{"name":"slot4_idle","duration":1.0,"loop":true},
{"name":"slot5_start","duration":0.2},{"name":"slot5_idle","duration":1.0,"loop":true},
{"name":"slot6_start","duration":0.2},{"name":"slot6_idle","duration":1.0,"loop":true}]})";

/// Heroines 1001 (grade 1), 1002 and 1003 (grade 2), 1004 (Asirian), 1005 to 1008 (grade 3)
/// and 1009 (grade 6, no grinding row). Grades 1 and 2 cost 100 and 200 gold a token and are
/// worth 4 points; grade 3 costs 300 and is worth 10. Item 1 is a material, 1001 a main
/// reward.
template <class Base> class GrinderTestOf : public WorkshopTestOf<Base>
{
protected:
    using M = MessageID;

    // The tables have to be set before Load, and the skeleton files have to be there before the
    // tab is built, because the template initializes its figures from them.
    GrinderTestOf()
    {
        // One text per line, with a tab between key and value; "{0}" is filled in when the text is
        // shown.
        this->UseTexts({{"KO", "ui_valkyrieproduction_notice_1\t최소 {0}개\nui_valkyrieproduction_notice_claim\t보상을 받고 진행해 주세요\n"
                         "valkyrie_name_1001\tAster\nvalkyrie_name_1002\tBrielle\nui_fragment_decomposition\tGrind\n"
                               "ui_grinder_get_reward\tClaim\nui_grinder_reset\tClear\n"
                               "ui_grinder_select_hint\tChoose the tokens to grind.\nui_research_heraldry\tResearch\n"
                               "ui_title_tavrin_reset\tReset\ntrans_name\tTranscend\n"}});
        this->tables.template Set<Table_Character>("id,affiliation,grade,image_key,image_id,name\n1001,1,1,aster,1001,valkyrie_name_1001\n"
                                    "1002,2,2,brielle,1002,valkyrie_name_1002\n1003,3,2,corra,1003,valkyrie_name_1003\n"
                                    "1004,5,1,delphine,1004,valkyrie_name_1004\n1005,1,3,esme,1005,valkyrie_name_1005\n"
                                    "1006,2,3,fenna,1006,valkyrie_name_1006\n1007,3,3,gwen,1007,valkyrie_name_1007\n"
                                    "1008,4,3,halle,1008,valkyrie_name_1008\n1009,6,6,iris,1009,valkyrie_name_1009\n");
        // Grade 3 is listed twice on purpose for the lookup, which takes the first row in table
        // order: 300 gold and 10 points count, and 999 and 99 would show that a later row was
        // used.
        this->tables.template Set<Table_Decomposition>("character_grade,gold,dismantle_point\n1,100,4\n2,200,4\n3,300,10\n3,999,99\n");
        this->tables.template Set<Table_Item>("id,item_name,item_image_name,main_reward\n1,item_1,icon_item_1,0\n2,item_2,icon_item_2,0\n"
                               "1001,item_1001,icon_item_1001,1\n110,item_110,icon_item_ether_piece,0\n");
        this->tables.Load();
        // The names are the skeleton paths used by the grinder's template with ".json" added, so a
        // path changed there has to change here too.
        this->tables.WriteText("UISkeletons/fx_ui_workshop_grinder_SkeletonData.json", MachineJson);
        this->tables.WriteText("UISkeletons/fx_ui_workshop_grinder_fx_SkeletonData.json", MachineFxJson);
        this->tables.WriteText("UISkeletons/fx_ui_workshop_grinder_slot_SkeletonData.json", SlotFxJson);
        for (MessageID id : {M::Call_Workshop_SetNumberInput, M::Call_Workshop_SetNumberInputMinValue,
                             M::Call_Workshop_SetNumberInputMaxValue, M::Call_Workshop_SetNumberInputSelectionName,
                             M::Event_Workshop_Grinder_GrindError, M::Call_Workshop_Grinder_Update_GrinderPoint})
            this->recorder->Listen(id);
        // Enough for 333 grade 3 tokens at 300 gold each (99900); a test for lacking gold has to
        // set a smaller sum.
        this->builder.Gold(100000);
    }

    /// The player with `avatars` tokens per heroine (in this order) and `points` on the gauge,
    /// on the grinder tab.
    void OpenGrinder(std::vector<std::pair<int32_t, int32_t>> avatars, int32_t points = 0)
    {
        // Heroines enter the builder in the caller's order, and fields not named here keep their
        // defaults.
        for (const auto& [id, count] : avatars)
            this->builder.Hero({.id = id, .avatars = count});
        this->builder.BreakHeroPoint(points);
        this->Open();
        this->Send(M::Event_Workshop_ChangedTap, UIWorkshopTap::ValkyrieGrind);
        this->RunFrames(2);
        // Drops what was recorded while the tab opened, so that a test sees just the messages its
        // own steps cause.
        this->recorder->Clear();
    }

    // These lookups search the window on each call and keep nothing, so they are of use only after
    // OpenGrinder has built it.
    UIWorkshopGrinder* Grinder() const { return this->template Part<UIWorkshopGrinder>(); }
    UIWorkshopGrinder_Point* Gauge() const { return this->template Part<UIWorkshopGrinder_Point>(); }
    UIWorkshopGrinderCharList* List() const { return this->template Part<UIWorkshopGrinderCharList>(); }
    UIWorkshopGrinder_NumberInput* Stepper() const { return this->template Part<UIWorkshopGrinder_NumberInput>(); }

    /// The list entry of a heroine.
    UIWorkshopGrinderCharListSlot* Entry(int32_t id) const
    {
        // An entry whose data is not an Info gives null here and is passed over, so the heroine is
        // read just from entries that carry one.
        for (auto* slot : this->workshop->template GetComponentsInChildren<UIWorkshopGrinderCharListSlot>(false))
            if (const auto info = slot->Data().template As<UIWorkshopGrinderCharListSlot::Info>();
                info && info->ValkyrieData->ID() == id)
                return slot;
        return nullptr;
    }
    /// Taps a heroine's list entry.
    void TapToken(int32_t id)
    {
        // A failed assertion leaves only this method, not the test that called it; the id in the
        // message tells which heroine had no entry.
        auto* entry = Entry(id);
        ASSERT_NE(entry, nullptr) << id;
        entry->Button->OnClick().Invoke();
        // The tap travels through the gauge, the grinder and the slots, a frame each.
        this->RunFrames(5, 0.2);
    }
    // Invokes the click event directly instead of sending a pointer tap, so it does not show
    // whether a player could reach the button.
    void Press(const engine::Ref<engine::ui::Button>& button)
    {
        button->OnClick().Invoke();
        this->RunFrames(2);
    }
};

} // namespace workshop_testing
