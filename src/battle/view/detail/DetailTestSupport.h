/*
 * Builds a small battle world for the detail screen's tests and gives them ways to open the screen
 * and look into it. The fixture's constructor fills and loads the tables, registers the templates
 * and adds a listener that answers skill value requests. A test then makes a unit, passes it to
 * Open and reads the screen through the lookup helpers. The listener keeps every request it
 * answers, so a test can check both the text shown and what was asked for it.
 */
#pragma once
// Test support for the unit detail screen: heroines and monsters with skills and described
// conditions, the card and detail templates, and a stand-in of the skill value service.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/cards/CardTemplates.h"
#include "records/Msg_BattleSkill.h"
#include "battle/testing/ConditionTestSupport.h"
#include "battle/view/detail/BattleDetailTemplates.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Skill_info.h"

namespace detail_testing
{

using namespace battle_testing;
using ID = MessageID;
using engine::GameObject;

/// Answers the skill value requests of both kinds at once, as the service does, with a text
/// that names the request.
class StandInSkillValues : public MessageListener
{
public:
    // Requests in order of arrival, so back() is the newest. The id is kept beside the data
    // because it alone tells an in-battle request from an out-of-battle one. Nothing here clears
    // the list.
    std::vector<std::pair<MessageID, Msg_BattleGetSkillValue>> Requests;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        MessageListener::OnMessage(msgID, sender, data);
        const auto request = data.As<Msg_BattleGetSkillValue>();
        // A message with any other payload is neither recorded nor answered.
        if (!request)
            return;
        // Recorded before the callback runs, so a request sent from inside the callback would be
        // listed after this one.
        Requests.emplace_back(msgID, *request);
        // The answer is given within the message itself, without waiting a frame. For the text
        // "Slash II" at rank 2 it is "Slash II #2", which shows that the description passed
        // through the service.
        if (request->Callback)
            request->Callback(request->SkillExplicationInfo.Text + " #" + std::to_string(request->SkillRank));
    }

protected:
    void AddMessageListener() override
    {
        MessageListener::AddMessageListener();
        // Both ids are needed: heroines' card skills are asked for with the in-game one and
        // monsters' skills with this one.
        AddListener(ID::Call_Info_GetSkillValue);
        AddListener(ID::Call_Info_GetInGameSkillValue);
    }
};

class DetailTest : public ConditionTest
{
protected:
    // The rows are set first, then loaded, then the texts and templates are put in place. Tests
    // count on the ids and numbers below, so changing a row changes the expected item counts and
    // descriptions.
    DetailTest()
    {
        tables.Set<Table_Character>("id,image_key,else_sd_key,else_sd_key_2,name,skill_id,skill2_id,special_skill_id,"
                                    "passive_id,leader_skill_id\n"
                                    "30,hero,,,hero_30,101,102,109,150,160\n"
                                    "31,duo,arm,arm2,hero_31,101,102,109,150,160\n");
        // Monster 3 has 0 as its special skill, meaning none, which makes its skill list one
        // shorter than that of 90001.
        tables.Set<Table_Enemy>("id,name,monster_type,size,sd_touch_area_size,hp,image_key,else_sd_key,skill_id,"
                                "skill2_id,special_skill_id\n"
                                "90001,mob_blob,0,10000,1.5#2,500,blob,arm,201,202,209\n"
                                "3,mob_plain,0,10000,1#1,500,blob,,201,202,0\n");
        tables.Set<Table_Skill_info>("id,skill_type,condition_type,ai_condition_type,generate_value,skill_name,"
                                     "skill_explication\n"
                                     "101,1#1#1,1#1#1,1#1#1,1000,sk_slash,sk_slash_expl\n"
                                     "102,1#1#1,1#1#1,1#1#1,1000,sk_guard,sk_guard_expl\n"
                                     "109,1#1#1,1#1#1,101#101#101,0,sk_burst,sk_burst_expl\n"
                                     "150,1,1,1,0,sk_calm,sk_calm_expl\n"
                                     "160,1,1,1,0,sk_lead,sk_lead_expl\n"
                                     "201,1#1#1,1#1#1,1#1#1,1000,sk_bite,sk_bite_expl\n"
                                     "202,1#1#1,1#1#1,1#1#1,1000,sk_claw,\n"
                                     "209,1#1#1,1#1#1,101#101#101,0,sk_roar,sk_roar_expl\n"
                                     "251,1,1,1,0,sk_thick,sk_thick_expl\n"
                                     "252,1,1,1,0,sk_spiky,sk_spiky_expl\n");
        tables.Set<Table_Advancement>("advancement_id,open_ability\n1,1\n2,4\n");
        tables.Set<Table_Condition_info>(WithDescriptions());
        tables.Load();
        tables.UseTexts(std::string(ConditionTexts) + std::string(DetailTexts));
        RegisterCardTemplates();
        BattleDetailTemplates::Register();
        // The component belongs to its game object; the fixture only keeps a pointer to it.
        skillValues = GameObject::Create("SkillValues")->AddComponent<StandInSkillValues>();
    }

    /// The condition tests' rows, a `pvp_dot` row, and a description key "ex_" + the kind.
    static std::string WithDescriptions()
    {
        // Adds one column to each line of ConditionRows. The header gets ",skill_text_expl", and a
        // row starting with "stun," gets ",ex_stun", the part before its first comma being the
        // kind.
        std::string table;
        std::string_view rows = ConditionRows;
        for (bool header = true; !rows.empty(); header = false)
        {
            const std::string_view line = rows.substr(0, rows.find('\n'));
            // Skips the line and its newline. The min covers a last line without a newline, where
            // size + 1 would go past the end, which remove_prefix does not allow.
            rows.remove_prefix(std::min(rows.size(), line.size() + 1));
            table += std::string(line) + (header ? ",skill_text_expl" : ",ex_" + std::string(line.substr(0, line.find(',')))) + "\n";
        }
        // This row is appended after the loop, so it has to carry all its columns itself,
        // including the last, empty one for the description key.
        return table + "pvp_dot,2,0,,cd_pvp,,\n";
    }
    // One text per line, key and text parted by a tab. A ranked skill's description has the rank
    // after its key, as in "sk_slash_expl2", and an unranked one uses the key alone. Guard has
    // only rank 1 on purpose of the missing-description check. "@8@" stands for a condition's
    // value and "@9@" for its turns.
    static constexpr std::string_view DetailTexts =
        "ex_stun\tStunned @9@ turns (@8@)\nex_attack_up\tAttack +@8@% for @9@ (@8@%)\n"
        "ex_attack_down\tAttack -@8@%\nex_shield_damage\tShield @8@ HP, @9@ left\nex_poison_dot\t@8@ a turn, @9@ left\n"
        "ex_rebirth\tRevives @8@ times @9@\n"
        "sk_slash\tSlash\nsk_slash_expl1\tSlash I\nsk_slash_expl2\tSlash II\nsk_slash_expl3\tSlash III\n"
        "sk_guard\tGuard\nsk_guard_expl1\tGuard I\nsk_burst\tBurst\nsk_burst_expl\tBurst all\n"
        "sk_calm\tCalm\nsk_calm_expl\tStays calm\nsk_lead\tLead\nsk_lead_expl\tLeads the team\n"
        "sk_bite\tBite\nsk_bite_expl1\tBite I\nsk_claw\tClaw\nsk_roar\tRoar\nsk_roar_expl\tRoar all\n"
        "sk_thick\tThick\nsk_thick_expl\tThick hide\nsk_spiky\tSpiky\nsk_spiky_expl\tSpiky hide\n"
        "mob_blob\tBig blob\nui_battle_detail_buff\tBuffs\nui_battle_detail_debuff\tDebuffs\n"
        "ui_attack\tAttack\nui_defence\tDefence\nui_magic_defence\tMagic defence\nui_critical\tCritical\n"
        "ui_critical_value\tCritical damage\nui_battle_detail_stat\tStats\nui_battle_detail_condition\tEffects\nui_battle_detail_leader\tLeader\n";

    /// The detail screen made as the window stack makes it, given `unit`, two frames later (the
    /// first skill is chosen in the first, its description asked for in the second).
    GameObject* Open(BattleCharacter* unit)
    {
        GameObject* screen = engine::Templates::Instantiate(BattleDetailTemplates::DetailInfoTemplate);
        // The screen must exist before this is sent, as it learns of its unit only through the
        // message.
        Send(ID::Event_BattleDetail_SelectionCharacter, BattleCharacter::ToPayload(unit));
        RunFrames(2);
        return screen;
    }
    // Looks for T on the named object itself, not below it. The result is null when the name or
    // the component is missing.
    template <typename T> static T* Find(GameObject* root, const char* name)
    {
        GameObject* o = root->FindInChildren(name);
        return o != nullptr ? o->GetComponent<T>() : nullptr;
    }
    // The search takes in inactive objects, then keeps the first T whose parents are all active
    // too; null if there is none.
    template <typename T> static T* Shown(GameObject* screen)
    {
        for (T* t : screen->GetComponentsInChildren<T>(true))
            if (t->GameObject().ActiveInHierarchy())
                return t;
        return nullptr;
    }
    static std::string Label(GameObject* root, const char* name)
    {
        GameObject* o = root->FindInChildren(name);
        auto* text = o != nullptr ? o->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }

    StandInSkillValues* skillValues = nullptr;
};

} // namespace detail_testing
