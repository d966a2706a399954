/*
 * Each override keeps what it is called with in public members and drives no visuals, so a test
 * can read the calls back afterwards. The sound and animation recorders only accumulate, while the
 * black screen's list shrinks on removal and so shows the current targets, not a history.
 */
#pragma once
// Stand-ins for the presentation's per-unit components that record what the unit asks.

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleUnitAnimationFx.h"
#include "battle/BattleUnitBlackScreen.h"
#include "battle/BattleUnitSound.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class RecordingUnitSound : public BattleUnitSound
{
public:
    void Set(BattleCharacter* character) override { SetFor.emplace_back(character); }
    std::vector<engine::Ref<BattleCharacter>> SetFor;
};

class RecordingAnimationFx : public BattleUnitAnimationFx
{
public:
    void Set(const std::string& sdCharacteName, engine::skeleton::SkeletonAnimation* /*skeleton*/,
             BattleCharacter* /*characterSpine*/, BattleCharacterController* /*characterController*/) override
    {
        Names.push_back(sdCharacteName);
    }
    void ActionAlwaysFx() override { ++AlwaysFx; }
    void ReadyCharacterFx(int32_t trackNumber, int32_t cardGrade, const std::string& animationName) override
    {
        // Track 0, grade 3 and animation "skill" are stored as "0/3/skill".
        Ready.push_back(std::to_string(trackNumber) + "/" + std::to_string(cardGrade) + "/" + animationName);
    }

    std::vector<std::string> Names;
    int AlwaysFx = 0;
    std::vector<std::string> Ready; // "track/grade/animation"
};

class RecordingBlackScreen : public BattleUnitBlackScreen
{
public:
    void AddRenderObject(engine::GameObject* target) override { Objects.emplace_back(target); }
    void RemoveRenderObject(engine::GameObject* target) override
    {
        // Drops every entry for the target, so an object added twice is gone after one removal; an
        // unlisted one changes nothing.
        std::erase_if(Objects, [target](const engine::Ref<engine::GameObject>& o) { return o.Get() == target; });
    }
    std::vector<engine::Ref<engine::GameObject>> Objects;
};
