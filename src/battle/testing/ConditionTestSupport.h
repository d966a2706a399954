/*
 * Puts status conditions through the real controller, on top of the world BattleTest builds. The
 * constructor adds the condition table and texts, registers the templates again without scripted
 * conditions, and restarts the game log so that its lines also land in the fixture. A test builds
 * a request, sends it with Post, lets turns pass with TurnEnd, and reads the outcome from Names,
 * Texts, GameLog or the controller. The data path and the log echo are shared by the whole
 * process, so the destructor undoes both.
 */
#pragma once
// Test support for status conditions: units with the real condition controller, a small
// condition table and its texts, request builders and the condition lines of the game log.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "battle/BattleCharacterConditionController.h"
#include "battle/CharacterCondition_Kinds.h"
#include "records/Msg_BattleCharacterCondition.h"
#include "records/Msg_BattleFX.h"
#include "battle/testing/BattleTestSupport.h"
#include "core/LogManager.h"
#include "engine/Application.h"
#include "tables/Table_Condition_info.h"

namespace battle_testing
{

/// The condition rows of the tests: kinds 1 buff and 2 debuff; `sneak` stands for an
/// all-immunity (class 3) and `reflect` for a part-immunity (class 2).
inline constexpr std::string_view ConditionRows =
    "condition_enum_name,condition_type,immun_condition,block_condition_skill_type,skill_text_stirng,"
    "timming_text_string\n"
    "stun,2,0,1#2,cd_stun,\n"
    "hax,2,0,1,cd_hax,cd_hax_t\n"
    "freezing,2,0,,cd_freezing,cd_freezing_t\n"
    "block_recovery_value,2,0,,cd_block_recovery,cd_block_recovery_t\n"
    "attack_up,1,0,,cd_attack_up,\n"
    "critical_up,1,0,,cd_critical_up,\n"
    "defence_physical_up,1,0,,cd_defence_up,\n"
    "attack_down,2,0,,cd_attack_down,\n"
    "shield_damage,1,0,,cd_shield,cd_shield_t\n"
    "shield_devine,1,0,,cd_devine,cd_devine_t\n"
    "immun_condition,1,0,,cd_immun,cd_immun_t\n"
    "immun_condition_specific,1,0,,cd_immun_one,cd_immun_t\n"
    "clear_debuff,1,0,,cd_clear,\n"
    "clear_buff,2,0,,cd_dispel,\n"
    "recovery,1,0,,cd_recovery,\n"
    "awaken_gage_max_add,1,0,,,\n"
    "rebirth,1,0,,,\n"
    "sacrifice,0,0,,,\n"
    "damage_up,2,0,,cd_damage_up,\n"
    "provocation,1,0,,cd_provocation,\n"
    "sneak,1,3,,cd_sneak,\n"
    "reflect,1,2,,cd_reflect,\n"
    "recovery_dot,1,0,,cd_regen,cd_regen_t\n"
    "poison_dot,2,0,,cd_poison,cd_poison_t\n"
    "atk_crtical_value,1,0,,cd_keen,\n"
    "STUN,1,0,,cd_other_stun,\n"
    "block_attack,2,0,1#x#3,cd_block,\n";

// One "key, tab, text" entry per line. The keys are those in the text columns of ConditionRows,
// the name column of the unit tables and a few used directly. Adjacent literals are joined, so
// "cd_immun_" and the "t" on the next line form the single key cd_immun_t.
inline constexpr std::string_view ConditionTexts =
    "hero_30\tHana\nhero_31\tDuo\nmob_plain\tBlob\n"
    "cd_stun\tStunned\ncd_hax\tHexed\ncd_hax_t\tHex!\ncd_freezing\tFrozen\ncd_freezing_t\tIce!\n"
    "cd_block_recovery\tNo healing\ncd_block_recovery_t\tBlocked!\ncd_attack_up\tAttack up\n"
    "cd_critical_up\tCritical up\ncd_attack_down\tAttack down\ncd_shield\tShield\ncd_shield_t\tAbsorbed\n"
    "cd_devine\tDivine\ncd_devine_t\tInvincible\ncd_immun\tImmune\ncd_immun_one\tWarded\ncd_immun_"
    "t\tResisted\n"
    "cd_clear\tCleansed\ncd_dispel\tDispelled\ncd_recovery\tHealed\ncd_damage_up\tFragile\n"
    "cd_provocation\tTaunt\ncd_sneak\tHidden\ncd_reflect\tMirror\ncd_regen\tRegen\ncd_regen_t\tRegen!\n"
    "cd_poison\tPoison\ncd_poison_t\tPoison!\ncd_keen\tKeen\ncd_block\tSealed\n"
    "cd_defence_up\tDefence up\nmaze1\tMaze blessing\n"
    "immun_condition\tImmune!\nui_leader_skill_activation\tLeader skill\n";

/// Units carry the real condition controller; the game log is on and its lines are kept.
class ConditionTest : public BattleTest
{
protected:
    using ID = MessageID;
    using C = Type_Condition;

    // BattleTest's constructor has already run, so its tables, templates and message controller
    // exist and are extended or replaced here.
    ConditionTest()
    {
        // Kept before the path is changed below, so that the destructor can restore it.
        _savedDataPath = engine::Application::PersistentDataPath();
        // The process id keeps test processes that run side by side out of each other's files:
        // process 4711 uses gc_battle_conditions_4711.
        _logRoot =
            std::filesystem::temp_directory_path() / ("gc_battle_conditions_" + std::to_string(::getpid()));
        // A run that ended early may have left a directory of the same name; removing it makes the
        // test start with an empty one.
        std::filesystem::remove_all(_logRoot);
        std::filesystem::create_directories(_logRoot);
        // Changed before the log manager is started below, so that it starts with the test's own
        // directory as the data path.
        engine::Application::SetPersistentDataPath(_logRoot);
        tables.Set<Table_Condition_info>(ConditionRows);
        // The base class loaded its tables before this one was set, hence the second call.
        tables.Load();
        tables.UseTexts(ConditionTexts);
        // Of the components BattleTest adds, only the skill host remains. The scripted conditions
        // have to stay out, as the real controller is what these tests examine.
        BattleUnitTemplates::Register(
            [](engine::GameObject& root, bool subModel)
            {
                if (!subModel)
                    root.AddComponent<ScriptedSkillHost>();
            });
        // Starts from a new instance, so no state of an earlier test's log carries over.
        LogManager::ResetInstance();
        LogManager::Instance().Init();
        // The view may end with the call, so each line is copied. The callback holds `this` and
        // must be taken off before the fixture is gone.
        LogManager::SetEcho([this](std::string_view line) { _gameLog.emplace_back(line); });
    }
    ~ConditionTest() override
    {
        // The echo goes first because it writes into _gameLog. The manager is then reset while its
        // directory still exists, and the directory is removed last.
        LogManager::SetEcho(nullptr);
        LogManager::ResetInstance();
        engine::Application::SetPersistentDataPath(_savedDataPath);
        // With an error code the removal reports failure instead of throwing, and an exception
        // leaving a destructor would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(_logRoot, ignored);
    }

    /// Units whose in-game HP is their HP, so that the stat recomputation keeps it.
    BattleCharacterValkyrie* Heroine(int32_t id = 30, int32_t hp = 1000,
                                     int32_t group = CharacterGroupID::Ally, bool leader = false)
    {
        // This hides the base method and does not override it. The qualified name is needed, as a
        // plain Heroine call here would call itself.
        return WithInGameHp(BattleTest::Heroine(id, hp, group, leader), hp);
    }
    // Has no `ready` parameter: monsters in these tests are made ready at once.
    BattleCharacterMonster* Monster(int32_t id = 3, int32_t hp = 500)
    {
        return WithInGameHp(BattleTest::Monster(id, hp), hp);
    }
    template <typename Unit> static Unit* WithInGameHp(Unit* unit, int32_t hp)
    {
        // The in-game stat has to be set before the update, which works out the current stats from
        // it. In the other order the given HP would not be taken into account.
        unit->Data()->SetInGameStat(Type_Attribution::HP, hp);
        unit->Data()->UpdateAllCurrentStat();
        return unit;
    }

    // Needs a unit from this fixture's templates, and the reference lasts only as long as the
    // unit.
    static BattleCharacterConditionController& Controller(BattleCharacter* unit)
    {
        return *unit->GetComponent<BattleCharacterConditionController>();
    }

    /// The game log's lines of these tags, without their time: "TAG\ttext".
    std::vector<std::string> GameLog(std::initializer_list<LogManager::Tag> tags) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : _gameLog)
        {
            // The time ends at the first tab. For a line without a tab, find gives npos, and npos
            // + 1 wraps to 0, so the whole line is kept.
            const size_t tab = line.find('\t');
            std::string rest = line.substr(tab + 1);
            // Drops one line end, so expected texts can be written without it.
            if (!rest.empty() && rest.back() == '\n')
                rest.pop_back();
            // The tab is part of the comparison, so a tag does not match a longer tag that begins
            // with it. Lines keep the order of the log, not of `tags`, and a tag listed twice
            // yields its lines twice.
            for (LogManager::Tag tag : tags)
                if (rest.starts_with(std::string(EnumToString(tag)) + "\t"))
                    lines.push_back(rest);
        }
        return lines;
    }
    // Lets a test look at one step alone. The recorder's messages, which Texts reads, are not
    // touched.
    void ClearGameLog() { _gameLog.clear(); }

    /// The texts shown over units since the recorder began, "Text1|Text2".
    std::vector<std::string> Texts() const
    {
        // Stays empty unless the test has called Record with Call_Battle_CharacterText beforehand.
        std::vector<std::string> texts;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Call_Battle_CharacterText)
            {
                const auto text = m.data.As<Msg_BattleCharacterText>();
                // With "Poison!" and "10" the entry is "Poison!|10"; with an empty second text it
                // is just "Poison!".
                texts.push_back(text->Text2.empty() ? text->Text1 : text->Text1 + "|" + text->Text2);
            }
        return texts;
    }

    // A derived request converts to the base pointer at the call, so the payload is boxed as the
    // base type whatever the kind.
    static void Post(const std::shared_ptr<Msg_BattleCharacterCondition>& request)
    {
        Send(ID::Call_Battle_SetCharacterContition, engine::Payload(request));
    }
    // The condition is picked by name, so the name must be the one it is registered under; Names
    // shows it.
    static void SwitchOff(BattleCharacter* unit, const std::string& name)
    {
        Send(ID::Call_Battle_SetCharacterContition_Off,
             engine::Payload(std::make_shared<Msg_BattleCharacterCondition_Off>(name, unit, unit)));
    }
    // Carries no unit: the event concerns the whole battle. Call it once for each turn that should
    // pass.
    static void TurnEnd() { Send(ID::Event_Battle_UpdateTurn); }

    // Request builders; the caster is the target unless given.
    static std::shared_ptr<Msg_BattleCharacterCondition_Control>
    Control(BattleCharacter* unit, C type, int32_t turn, std::string name = {}, bool isSwitch = false)
    {
        // The name is empty by default, and the trailing optional is left unset here as in the
        // builders below.
        return std::make_shared<Msg_BattleCharacterCondition_Control>(std::move(name), type, unit, unit,
                                                                      isSwitch, turn, std::nullopt);
    }
    static std::shared_ptr<Msg_BattleCharacterCondition_Stat>
    Stat(BattleCharacter* unit, C type, int32_t value, int32_t turn, std::string name = {},
         bool isSwitch = false, BattleCharacter* caster = nullptr)
    {
        // Value and turn are both plain integers, so swapping them still compiles: Stat(unit,
        // type, 20, 3) means value 20 and turn 3.
        return std::make_shared<Msg_BattleCharacterCondition_Stat>(
            std::move(name), type, unit, caster ? caster : unit, value, isSwitch, turn, std::nullopt);
    }
    static std::shared_ptr<Msg_BattleCharacterCondition_Shield> Shield(BattleCharacter* unit, C type,
                                                                       int32_t hp, int32_t turn = 3)
    {
        // The number is the shield's HP, not the unit's.
        return std::make_shared<Msg_BattleCharacterCondition_Shield>("", type, unit, unit, hp, turn,
                                                                     std::nullopt);
    }
    static std::shared_ptr<Msg_BattleCharacterCondition_Immun>
    Immun(BattleCharacter* unit, C type, int32_t turn, C targetCondition = C::none, bool isSwitch = false,
          std::string name = {})
    {
        // The record takes the switch flag before the turn and the target condition after it,
        // while this builder's parameters put the target first.
        return std::make_shared<Msg_BattleCharacterCondition_Immun>(
            std::move(name), type, unit, unit, isSwitch, turn, targetCondition, std::nullopt);
    }
    static std::shared_ptr<Msg_BattleCharacterCondition_Dot> Dot(BattleCharacter* unit, C type, int32_t value,
                                                                 int32_t turn, bool overlap = false,
                                                                 BattleCharacter* caster = nullptr)
    {
        // Only `overlap` is open to the test; the flag after it is fixed at false.
        return std::make_shared<Msg_BattleCharacterCondition_Dot>("", type, unit, caster ? caster : unit,
                                                                  value, overlap, false, turn, std::nullopt);
    }
    static std::shared_ptr<Msg_BattleCharacterCondition_Change>
    Change(BattleCharacter* unit, C type, int32_t value, BattleCharacter* caster = nullptr)
    {
        // Takes a value but no turn count, unlike Stat and Dot.
        return std::make_shared<Msg_BattleCharacterCondition_Change>("", type, unit, caster ? caster : unit,
                                                                     value, std::nullopt);
    }
    static std::shared_ptr<Msg_BattleCharacterCondition_Clear> Clear(BattleCharacter* unit, C type,
                                                                     C targetCondition = C::none)
    {
        // Has neither value nor turn; the default C::none names no particular condition.
        return std::make_shared<Msg_BattleCharacterCondition_Clear>("", type, unit, unit, targetCondition,
                                                                    std::nullopt);
    }
    static std::shared_ptr<Msg_BattleCharacterCondition_Posture>
    Posture(BattleCharacter* unit, C type, int32_t value, int32_t turn, BattleCharacter* caster = nullptr)
    {
        return std::make_shared<Msg_BattleCharacterCondition_Posture>("", type, unit, caster ? caster : unit,
                                                                      value, turn, std::nullopt);
    }
    static std::shared_ptr<Msg_BattleCharacterCondition_Rule> Rule(BattleCharacter* unit, C type,
                                                                   int32_t value)
    {
        // The flag is fixed at false, and the unit is its own caster.
        return std::make_shared<Msg_BattleCharacterCondition_Rule>("", type, unit, unit, false, value,
                                                                   std::nullopt);
    }

    /// The names of the unit's registered conditions, in the name map's order.
    static std::vector<std::string> Names(BattleCharacter* unit)
    {
        // The names are copied, so a list taken before a step can be compared with one taken after
        // it.
        std::vector<std::string> names;
        for (const auto& c : Controller(unit).ConditionDic())
            names.push_back(c->ConditionName());
        return names;
    }

private:
    std::filesystem::path _savedDataPath;
    std::filesystem::path _logRoot;
    // Lines as the log gave them, time and line end included; GameLog strips both when it reads.
    std::vector<std::string> _gameLog;
};

} // namespace battle_testing
