/*
 * Opens the recruit window for a test with known stock, slots and prices. The constructor writes
 * the tables and texts, registers the templates and stocks the player builder. A test may then add
 * its own slots with Slot, and has to do so before OpenRecruit, which builds the player, creates
 * the window and switches to the production tab. Afterwards Find, Shown and Press reach objects by
 * a path of names, and Packets and Received read what the recorder has collected since the window
 * opened.
 */
#pragma once
// Test support for the recruit window: materials 1 to 9 and the production kit with their
// rows, heroines 1001 to 1003, the four slot rows, the window's templates and a player with
// slots, diamonds and rewarded videos, the window opened on its production tab.

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "net/Packet_Base.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_slot_value.h"
#include "tables/Table_Content_resources.h"
#include "tables/Table_Decomposition.h"
#include "tables/Table_Item.h"
#include "ui/GachaProductionTemplates.h"
#include "workshop/GrinderFixture.h"
#include "workshop/UIRecruitParts.h"
#include "workshop/UIRecruitSlot.h"
#include "workshop/UIRecruitTap.h"
#include "workshop/UIRecruitWindow.h"

namespace workshop_testing
{

/// Item 1 to 3 are the base materials, 4 to 9 the faction materials (factions 1 to 6), 4000
/// the kit. Heroines 1001 (faction 1), 1002 (faction 2) and 1003 (faction 1). Slots: row 1
/// free, row 2 level 10 for 100, row 3 level 20 for 200, row 4 level 99 for 99999.
template <class Base> class RecruitTestOf : public WorkshopTestOf<Base>
{
protected:
    using M = MessageID;

    RecruitTestOf()
    {
        this->UseTexts({{"KO", "ui_recruit\tRecruit\nui_lobby_recruit\tRecruit\nui_fragment_decomposition\tGrind\nitem_1\tBronze\nitem_2\tSilver\n"
                               "item_3\tGold\nitem_4\tRosemary Emblem\nitem_5\tVolkslock Emblem\nitem_4000\tKit\n"
                               "ui_valkyrieproduction_notice_1\tat least {0}\nui_valkyrieproduction_notice\tneed {0}\n"
                               "ui_roduction_guide\t{0} to {1}\nui_time_min_second\t{0}m {1}s\n"
                               "ui_time_hour_min\t{0}h {1}m\nui_popup_Immediatelycomplete_dia\tFinish now?\n"
                               "ui_pr_production_piece_reset\tFree resets {0}/{1}\nui_lab_vp_complete\tDone\n"
                               "ui_recruit_start\tProduce\nui_recruit_random\tRandom\nui_recruit_history\tLatest\n"
                               "ui_recruit_complete_all\tComplete all\nhero_1001\tAster\nhero_1002\tBrielle\n"
                               "hero_1003\tCorra\nfaction_name_rosemary\tRosemary\n"
                               "ui_pr_production_piece_reset_button\tVideo reset\n"
                               "ui_recruit_empty_hint\tTap an empty slot to start a production.\n"
                               "ui_recruit_production_hint\tSet the recipe, then produce.\n"
                               "ui_valkyrieproduction_notice_2\tThree base materials and one faction material.\n"
                               "ui_recruit_busy\tA production is under way.\n"}});
        // Ordered by item id, so the icon of item id is at id - 1.
        const char* icons[] = {"piece_material_1", "piece_material_2", "piece_material_3",
                               "faction_material_rosemary", "faction_material_volkslock", "faction_material_fairy",
                               "faction_material_zwaensara", "faction_material_asirian", "faction_material_veltra"};
        std::string items = "id,item_name,item_image_name,affiliation\n";
        // Items from 4 on belong to faction id - 3 and the base materials to none: id 4 gives
        // "4,item_4,icon_item_faction_material_rosemary,1", and id 3 ends in 0.
        for (int id = 1; id <= 9; ++id)
            items += std::to_string(id) + ",item_" + std::to_string(id) + ",icon_item_" + icons[id - 1] + "," +
                     std::to_string(id >= 4 ? id - 3 : 0) + "\n";
        // The kit lies outside the run of ids and belongs to no faction, hence its own row.
        items += "4000,item_4000,icon_item_avatar_production_kit,0\n";
        this->tables.template Set<Table_Item>(items);
        this->tables.template Set<Table_Character>("id,affiliation,grade,image_key,image_id,name\n"
                                                   "1001,1,3,aster,1001,hero_1001\n1002,2,4,brielle,1002,hero_1002\n"
                                                   "1003,1,3,corra,1003,hero_1003\n");
        // With the default 1000 diamonds, rows 2 and 3 can be paid for and row 4 cannot, so both
        // outcomes can be tested without changing the player.
        this->tables.template Set<Table_Character_slot_value>("index,free_account_level,dia\n1,1,0\n2,10,100\n3,20,200\n"
                                                              "4,99,99999\n");
        std::string factions = "key,file_type,name,icon_file_name\n";
        // Ordered by faction key, starting at 1: key 1 gives
        // "1,2,faction_name_rosemary,icon_faction_rosemary".
        const char* factionNames[] = {"rosemary", "volkslock", "fairysong", "zwaensara", "asirian", "larok"};
        for (int key = 1; key <= 6; ++key)
            factions += std::to_string(key) + ",2,faction_name_" + factionNames[key - 1] + ",icon_faction_" +
                        factionNames[key - 1] + "\n";
        this->tables.template Set<Table_Content_resources>(factions);
        // The window's second tab shows the grinder, which looks up this table. Only grade 1 has a
        // row; the heroines here are of grades 3 and 4, so they have no grinding cost.
        this->tables.template Set<Table_Decomposition>("character_grade,gold,dismantle_point\n1,100,4\n");
        this->tables.Load();
        // The grinder panel needs its skeletons in this window as well, so the same small ones are
        // written under the same names.
        this->tables.WriteText("UISkeletons/fx_ui_workshop_grinder_SkeletonData.json", MachineJson);
        this->tables.WriteText("UISkeletons/fx_ui_workshop_grinder_fx_SkeletonData.json", MachineFxJson);
        this->tables.WriteText("UISkeletons/fx_ui_workshop_grinder_slot_SkeletonData.json", SlotFxJson);
        // Must come before OpenRecruit, which creates the window by its template name.
        RegisterGachaProductionTemplates();
        // Listening starts before the window exists; OpenRecruit clears what arrives while it
        // opens.
        for (M id : {M::Call_Workshop_ResetNumberInput, M::Call_Workshop_SetNumberInput,
                     M::Call_Workshop_SetNumberInputSelectionName, M::Call_Workshop_SetNumberInputMinValue,
                     M::Call_Workshop_SetNumberInputMaxValue, M::Call_Workshop_NumberInputShow,
                     M::Call_Workshop_NumberInputHide, M::Event_Workshop_ValkyrieProduction_ProductionEnable,
                     M::Event_Workshop_ValkyrieProduction_ProductionDisable, M::Call_Popup_ShowDialog_Unlock,
                     M::Call_Popup_ShowDialog_ImmediatelyComplete, M::Call_Popup_ShowDialog_LackDiamond,
                     M::Call_RewardVideo_ResetProduct, M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode})
            this->recorder->Listen(id);
        // Faction materials are stocked for factions 1 and 2 only, so a recipe with items 6 to 9
        // meets a player who has none.
        this->builder.Item(1, 1200).Item(2, 800).Item(3, 500).Item(4, 40).Item(5, 30).Item(4000, 2);
    }

    /// Four slots: open and empty, the rest locked, unless slots were given.
    void OpenRecruit(int32_t diamonds = 1000, std::vector<int32_t> adsRewardIDs = {})
    {
        // One slot given by the test is enough to switch the defaults off: the player then has
        // just the given slots, not those filled up to four.
        if (!slotsGiven)
            this->builder.ProductionSlot(false, 0, 0, -1)
                .ProductionSlot(true, 0, 0, -1)
                .ProductionSlot(true, 0, 0, -1)
                .ProductionSlot(true, 0, 0, -1);
        this->player = this->builder.Build();
        this->player->SetDiamond(diamonds);
        this->player->SetAdsRewardIDs(std::move(adsRewardIDs));
        // The player is in place before the window is created, so parts that read it while being
        // built already find it.
        this->user->User = this->player;
        this->workshop = engine::Templates::Instantiate("UI/UIRecruit_new", this->Parent());
        // Stops here if the template is missing, before the window is used below.
        ASSERT_NE(this->workshop, nullptr);
        // Hands the player to the window at once; the tab is changed only after two frames, when
        // the parts have had time to take it in.
        this->recorder->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(this->player));
        this->RunFrames(2);
        this->Send(M::Event_Recruit_ChangeTap, UIRecruitTap::CraftTokens);
        this->RunFrames(2);
        // Drops the messages of opening, so Packets and Received start empty for the test.
        this->recorder->Clear();
    }
    /// Adds a slot to the player: locked or not, its faction and its eta (-1 empty, 0 done).
    void Slot(bool locked, int32_t faction, int32_t eta)
    {
        // Only a running slot has a time above zero in the third place: eta 30 passes 30 and 30,
        // eta 0 passes 0 and 0, and eta -1 passes 0 and -1.
        this->builder.ProductionSlot(locked, faction, eta > 0 ? eta : 0, eta);
        slotsGiven = true;
    }

    UIRecruitWindow* Window() const { return this->template Part<UIRecruitWindow>(); }
    /// The first object named by the path's first name, then the rest of the path below it.
    engine::GameObject* Find(const std::string& path) const
    {
        // "A/B/C" looks for "A" anywhere below the window and then for "B/C" from there. Without a
        // slash the whole path is the first name, and when several objects share that name the
        // first one found is used.
        const size_t slash = path.find('/');
        engine::GameObject* first = this->workshop->FindInChildren(path.substr(0, slash));
        if (first == nullptr || slash == std::string::npos)
            return first;
        return first->Find(path.substr(slash + 1));
    }
    bool Shown(const std::string& path) const
    {
        // True only if the object and all its parents are active. A missing object also counts as
        // not shown, so a misspelt path passes a test that expects something hidden.
        const engine::GameObject* o = Find(path);
        return o != nullptr && o->ActiveInHierarchy();
    }
    /// Presses a button below the window by its path of names.
    void Press(const std::string& path)
    {
        engine::GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        // The button must be on the named object itself; naming its label or another child fails
        // the next check.
        auto* button = o->template GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->OnClick().Invoke();
        this->RunFrames(2);
    }
    /// The requests sent so far.
    std::vector<std::shared_ptr<Network::Packet_Base>> Packets() const
    {
        // Keeps the order of sending and leaves out requests whose payload is not a packet, so the
        // count can be lower than that of the messages.
        std::vector<std::shared_ptr<Network::Packet_Base>> out;
        for (const auto& m : this->recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                if (auto packet = m.data.template As<Network::Packet_Base>())
                    out.push_back(packet);
        return out;
    }
    /// The payloads of message `id` received so far.
    std::vector<engine::Payload> Received(M id) const
    {
        // Unlike Packets, this keeps every payload of the id, empty ones included, so its size
        // tells how often the message was received.
        std::vector<engine::Payload> out;
        for (const auto& m : this->recorder->Messages())
            if (m.id == id)
                out.push_back(m.data);
        return out;
    }

    // Set by Slot and read by OpenRecruit to decide whether the default slots are needed.
    bool slotsGiven = false;
};

using RecruitTest = RecruitTestOf<ui_testing::UIFrameworkTest>;

} // namespace workshop_testing
