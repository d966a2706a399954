/*
 * Gives a test its own small battle world. The constructor fills the tables, writes the figures as
 * asset files, registers the unit templates, then creates the message controller and a recorder. A
 * test spawns units through Heroine and Monster, which both go through Spawn, drives them with
 * messages sent at once and reads back what the recorder or the scripted components kept. The
 * tutorial manager and the template registry are shared by the whole process, so the fixture
 * clears them when it ends.
 */
#pragma once
// Test support for battle units: fixture tables and figures of the test's own, the unit
// templates with a scripted skill host and scripted conditions, and a bus recorder.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/BattleCharacterValkyrie.h"
#include "battle/BattleUnitTemplates.h"
#include "battle/CharacterGroupID.h"
#include "battle/testing/RecordingPresentation.h"
#include "battle/testing/ScriptedConditions.h"
#include "battle/scripted/ScriptedSkillHost.h"
#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_Card.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/TutorialDataManager.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Character.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Tutorial.h"

namespace battle_testing
{

/// A figure with every kind the units play, bones "root" and "UI_Head_top", and a skill whose
/// key events are hit, hit, cue, hit.
inline constexpr std::string_view HeroFigure = R"({
 "bounds": {"x": -0.5, "y": 0, "width": 1.0, "height": 2.0},
 "bones": [{"name": "root"}, {"name": "Fix_Body", "parent": "root", "y": 0.9},
           {"name": "UI_Head_top", "parent": "root", "y": 2.0}],
 "skins": [{"name": "default"}],
 "animations": [
  {"name": "Stand", "duration": 1.0, "loop": true}, {"name": "Idle", "duration": 1.0, "loop": true},
  {"name": "Run", "duration": 0.5, "loop": true}, {"name": "Condition", "duration": 1.0, "loop": true},
  {"name": "Dash_1", "duration": 0.2}, {"name": "Dash_2", "duration": 0.25},
  {"name": "Dash_Back_1", "duration": 0.2}, {"name": "Dash_Back_2", "duration": 0.25},
  {"name": "Dashrun", "duration": 0.5, "loop": true}, {"name": "Dashrun_Back", "duration": 0.5, "loop": true},
  {"name": "Damage", "duration": 0.4},
  {"name": "Skill_1", "duration": 1.0, "events": [{"name": "hit", "time": 0.2}, {"name": "hit", "time": 0.4},
                                                  {"name": "cue", "time": 0.6}, {"name": "hit", "time": 0.8}]},
  {"name": "RSkill_Start", "duration": 0.3}, {"name": "RSkill_Play", "duration": 1.0, "loop": true},
  {"name": "RSkill_End", "duration": 0.3}, {"name": "Dead", "duration": 0.5}
 ]})";

/// A monster figure without a "Damage" animation and without a head bone.
inline constexpr std::string_view BlobFigure = R"({
 "bounds": {"x": -1.0, "y": 0, "width": 2.0, "height": 1.5},
 "bones": [{"name": "root"}],
 "animations": [{"name": "Idle", "duration": 1.0, "loop": true}, {"name": "Condition", "duration": 1.0, "loop": true},
                {"name": "RSkill_Play", "duration": 1.0, "loop": true}, {"name": "RSkill_End", "duration": 0.3},
                {"name": "Dead", "duration": 0.5}]})";

/// A sub-model figure with a bone its masters lack.
inline constexpr std::string_view ArmFigure = R"({
 "bounds": {"x": -0.2, "y": 0, "width": 0.4, "height": 0.4},
 "bones": [{"name": "root"}, {"name": "Arm_Tip", "parent": "root", "x": 0.5, "y": 0.25}],
 "animations": [{"name": "Idle", "duration": 1.0, "loop": true}, {"name": "Stand", "duration": 1.0, "loop": true},
                {"name": "Skill_1", "duration": 1.0, "events": [{"name": "hit", "time": 0.2},
                                                                {"name": "hit", "time": 0.4}]}]})";

// No unit row names this figure; the constructor writes it under HaxCharacter instead of
// Characters.
inline constexpr std::string_view HaxFigure = R"({
 "bounds": {"x": -0.4, "y": 0, "width": 0.8, "height": 0.8}, "bones": [{"name": "root"}],
 "animations": [{"name": "Idle", "duration": 1.2, "loop": true}]})";

/// Units carry the scripted skill host and conditions and the recording stand-ins of the
/// presentation's per-unit components (sub-models the last ones only).
/// Heroine 30 ("hero", no sub-model), heroine 31 ("duo", two sub-models), monster 90001
/// ("blob", one sub-model) and monster 3 (a plain blob), with the figures they name.
class BattleTest : public engine::testing::EngineTest
{
protected:
    // The order matters: the tables and figures go in first, so the data is in place before any
    // component is created.
    BattleTest()
    {
        // The figure cache is static. Clearing it makes sure that the texts written below are
        // parsed, not figures kept from an earlier test in the same process.
        engine::skeleton::SkeletonData::ClearCache();
        // The two else_sd_key columns name sub-models and may be empty: row 30 has none, row 31
        // has "arm" and "arm2".
        tables.Set<Table_Character>("id,image_key,else_sd_key,else_sd_key_2,name\n"
                                    "30,hero,,,hero_30\n"
                                    "31,duo,arm,arm2,hero_31\n");
        // Both rows share the image key "blob", but only 90001 names a sub-model, so they differ
        // in parts while using the same main figure.
        tables.Set<Table_Enemy>("id,name,monster_type,size,sd_touch_area_size,hp,image_key,else_sd_key\n"
                                "90001,mob_blob,0,10000,1.5#2,500,blob,arm\n"
                                "3,mob_plain,0,10000,1#1,500,blob,\n");
        // The ids 1 to 4 are the step ids that SetTutorialStep takes. Three keys belong to stage1
        // and "other" is there as a step that matches none of them.
        tables.Set<Table_Tutorial>("id,tutorial_id,start_event_key\n"
                                   "1,1,stage1_attack\n"
                                   "2,1,stage1_boss\n"
                                   "3,1,stage1_boss_attack\n"
                                   "4,1,other\n");
        // Runs after the Set calls. A derived fixture that sets a further table calls it again, as
        // ConditionTest does.
        tables.Load();
        // The path is built from the image key, and a sub-model adds its own key: "duo" with
        // "arm2" gives Characters/duo/sd_ally_duo_normal_arm2_SkeletonData.json. Monsters use
        // sd_enemy_ and have no "normal" part. A new table row needs a file of the matching name.
        tables.WriteText("Characters/hero/sd_ally_hero_normal_SkeletonData.json", HeroFigure);
        tables.WriteText("Characters/duo/sd_ally_duo_normal_SkeletonData.json", HeroFigure);
        tables.WriteText("Characters/duo/sd_ally_duo_normal_arm_SkeletonData.json", ArmFigure);
        tables.WriteText("Characters/duo/sd_ally_duo_normal_arm2_SkeletonData.json", ArmFigure);
        tables.WriteText("Characters/blob/sd_enemy_blob_SkeletonData.json", BlobFigure);
        tables.WriteText("Characters/blob/sd_enemy_blob_arm_SkeletonData.json", ArmFigure);
        tables.WriteText("HaxCharacter/sd_special_cd_hax_SkeletonData.json", HaxFigure);
        // A derived class that needs other components registers again in its own constructor,
        // which runs after this one.
        RegisterUnitTemplates<ScriptedSkillHost>();
        engine::GameObject::Create("MessageController")->AddComponent<MessageController>();
        // The game object owns the recorder; the fixture only keeps a plain pointer to it.
        recorder = engine::GameObject::Create("Recorder")->AddComponent<BusRecorder>();
        ResetTutorial();
    }
    // This body runs before the members are destroyed, so the tutorial lets go of its table row
    // while `tables` still exists.
    ~BattleTest() override
    {
        ResetTutorial();
        engine::Templates::Clear();
    }

    /// The unit templates with the recording stand-ins, scripted conditions and `SkillHost`.
    template <typename SkillHost> static void RegisterUnitTemplates()
    {
        // The callback captures nothing, so it can be kept and run later, whenever a unit is
        // instantiated.
        BattleUnitTemplates::Register([](engine::GameObject& root, bool subModel) {
            root.AddComponent<RecordingAnimationFx>();
            root.AddComponent<RecordingBlackScreen>();
            // A sub-model stops here with the two recorders above. It has no sound recorder, skill
            // host or conditions, so Host and Conditions are meant for the main unit.
            if (subModel)
                return;
            root.AddComponent<RecordingUnitSound>();
            root.AddComponent<SkillHost>();
            root.AddComponent<ScriptedConditions>();
        });
    }

    // SetTutorialStep writes the same three fields, so a test can move from step to step without a
    // reset in between.
    static void ResetTutorial()
    {
        TutorialDataManager& tutorial = TutorialDataManager::Instance();
        tutorial.IsTutorialPlay = false;
        tutorial.FirstTutorialType = 0;
        tutorial.CurrentTutorial = nullptr;
    }
    /// Puts the tutorial at the step of that id (playing).
    static void SetTutorialStep(int32_t stepId, int32_t firstTutorial = 1)
    {
        TutorialDataManager& tutorial = TutorialDataManager::Instance();
        tutorial.IsTutorialPlay = true;
        tutorial.FirstTutorialType = firstTutorial;
        // The row comes from the loaded table, so the id has to be one of the four set in the
        // constructor.
        tutorial.CurrentTutorial = Table_Manager::Instance().GetData<Table_Tutorial>(stepId);
    }

    /// A heroine model with the HP stat `hp`, at full HP.
    static std::shared_ptr<Data_Character_Valkyrie> HeroineModel(int32_t id, int32_t hp)
    {
        auto model = std::make_shared<Data_Character_Valkyrie>(Table_Manager::Instance().GetData<Table_Character>(id));
        // This sets the current stat only, and a recomputation of the stats may replace it.
        // ConditionTest therefore sets the in-game stat as well.
        model->SetCurrentStat(Type_Attribution::HP, hp);
        model->CurrentHp = hp;
        return model;
    }
    // Takes ids of Table_Enemy, here 90001 and 3. The other constructor arguments are fixed, so
    // two monsters differ only by row and HP.
    static std::shared_ptr<Data_Character_Monster> MonsterModel(int32_t id, int32_t hp)
    {
        auto model = std::make_shared<Data_Character_Monster>(Table_Manager::Instance().GetData<Table_Enemy>(id), 1,
                                                              1, "", "");
        model->SetCurrentStat(Type_Attribution::HP, hp);
        model->CurrentHp = hp;
        return model;
    }

    /// A set-up heroine under a team node at the origin.
    BattleCharacterValkyrie* Heroine(int32_t id = 30, int32_t hp = 1000, int32_t group = CharacterGroupID::Ally,
                                     bool leader = false)
    {
        // The enemy group follows from the own group: Ally faces Monster, and any other group
        // faces Ally. A heroine spawned with group Monster thus fights the ally side.
        return Spawn<BattleCharacterValkyrie>(BattleUnitTemplates::Valkyrie_Base, HeroineModel(id, hp), group,
                                              group == CharacterGroupID::Ally ? CharacterGroupID::Monster
                                                                              : CharacterGroupID::Ally,
                                              leader);
    }
    /// A set-up monster, made ready unless `ready` is false.
    BattleCharacterMonster* Monster(int32_t id = 3, int32_t hp = 500, bool ready = true)
    {
        auto* monster = Spawn<BattleCharacterMonster>(BattleUnitTemplates::Monster_Base, MonsterModel(id, hp),
                                                      CharacterGroupID::Monster, CharacterGroupID::Ally, false);
        // Comes after Spawn because the unit must be set up first. With `ready` false a test can
        // check the state before this step and call SetReadyMonster itself.
        if (ready)
            monster->SetReadyMonster();
        return monster;
    }

    // The named template must carry a `Unit` component, since the result of GetComponent is used
    // directly.
    template <typename Unit>
    Unit* Spawn(const char* templateName, std::shared_ptr<Data_Character> model, int32_t group, int32_t enemy,
                bool leader)
    {
        // Created at the first spawn and then shared by heroines and monsters alike.
        if (!_team)
            _team = engine::GameObject::Create("Team");
        engine::GameObject* object = engine::Templates::Instantiate(templateName, _team.Get());
        // The counter runs across both kinds, so names are unique within a test: a heroine and
        // then a monster end in _1 and _2.
        object->SetName(fmt::format("{}_{}", templateName, ++_spawned));
        auto* unit = object->GetComponent<Unit>();
        // The model is moved into the unit; tests reach it afterwards through the unit's Data().
        unit->Set(group, enemy, std::move(model), nullptr, leader, 1.0f);
        // The counter has already been raised, so the first unit gets 0 and the second 1,
        // whichever side they are on.
        unit->SetSlotInfo(_spawned - 1, 0, 0);
        unit->SetParent(_team.Get());
        return unit;
    }

    /// Sends at once, as the battle's senders do.
    static void Send(MessageID id, const engine::Payload& data = {}) { MessageManager::SendMessageImmediate(id, data); }
    /// A card of `unit` at `rank`, boxed for the bus.
    static engine::Payload Card(BattleCharacter* unit, int32_t rank)
    {
        auto card = std::make_shared<Data_Card>(unit, nullptr);
        card->Rank = rank;
        // Boxing the shared pointer keeps the card alive for as long as the payload does.
        return engine::Payload(card);
    }

    // Works only for units whose template added ScriptedConditions. ConditionTest does not add
    // them and offers Controller instead.
    static ScriptedConditions& Conditions(BattleCharacter* unit) { return *unit->GetComponent<ScriptedConditions>(); }
    static ScriptedSkillHost& Host(BattleCharacter* unit) { return *unit->GetComponent<ScriptedSkillHost>(); }

    /// Records `ids` from now on.
    void Record(std::initializer_list<MessageID> ids)
    {
        // The fixture itself asks for no id, so a test calls this before the action whose messages
        // it checks.
        for (MessageID id : ids)
            recorder->Listen(id);
    }

    // Declared ahead of `tables`, so it is constructed before them and destroyed after them.
    engine::testing::LogRecorder log;
    model_testing::FixtureTables tables;
    BusRecorder* recorder = nullptr;

private:
    engine::Ref<engine::GameObject> _team;
    // Units spawned so far; it gives both the name suffix and, less one, the slot.
    int _spawned = 0;
};

} // namespace battle_testing
