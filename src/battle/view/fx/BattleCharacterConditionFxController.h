#pragma once
// The condition, hit and anchored effects of one battle unit.

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "battle/BattleUnitFx.h"
#include "engine/Ref.h"

class CharacterCondition_Base;

/// Keeps a small tree of anchors on the unit: "Fx_Body" and "Fx_Head" follow the figure's
/// bones "Fix_Body" and "UI_Head_top", "Fx_Root" stays at the figure's origin, "common" and
/// "hit" sit on the body node, and one named anchor per condition effect hangs under the
/// head, body or root node. Condition effects come from the condition's table references,
/// each written effect name + '#' + anchor (1 head, 2 body, 3 root).
class BattleCharacterConditionFxController : public BattleUnitFx
{
public:
    static constexpr int RootTransform_Index_Head = 1;
    static constexpr int RootTransform_Index_Body = 2;
    static constexpr int RootTransform_Index_Root = 3;
    static constexpr const char* EffectTransform_Common = "common";
    static constexpr const char* EffectTransform_Hit = "hit";

    void Set(BattleCharacter* character, engine::GameObject* characterRoot, float conditionFxScale) override;
    void PlayFx(const std::string& fxName, float x, float y) override;
    void PlayFx_Damage(const std::string& damageFxName) override;

    /// Shows one condition effect under its anchor; returns the anchor.
    engine::GameObject* PlayFx_Condition(const std::string& fxName, int positionIndex, bool autoDestroy,
                                         bool scaleLock);
    /// The anchor registered under `fxName`, created under the node of `positionIndex` on
    /// first use (any other index leaves it at the scene root, with an error line).
    engine::GameObject* GetConditionTransform(const std::string& fxName, int positionIndex);
    /// Gives back every effect under the anchor of that name.
    void RemoveConditionFx(const std::string& fxName);

    void AppliedCondition(const CharacterCondition_Base& condition);
    void ActivationCondition(const CharacterCondition_Base& condition);
    void UnappliedCondition(const CharacterCondition_Base& condition);

    /// A table reference split into effect name and anchor index; none (with one error line)
    /// for a reference without '#' or with an index that is no number.
    static std::optional<std::pair<std::string, int>> SplitReference(const std::string& reference);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnDestroyImpl() override;
    void LateUpdate() override;
    /// The body and head anchors on their bones, as drawn.
    void PrepareDraw() override;

private:
    struct Follower
    {
        engine::Ref<engine::GameObject> node;
        std::string bone; // empty: stays where it is
    };

    bool Handles(const CharacterCondition_Base& condition) const;
    void SpawnAt(const std::string& fxName, engine::GameObject* parent, engine::Vector3 localPosition,
                 engine::Vector3 localScale, bool autoDestroy);

    engine::Ref<BattleCharacter> _character;
    engine::Ref<engine::GameObject> _characterTransform;
    engine::Ref<engine::GameObject> _headTransform;
    engine::Ref<engine::GameObject> _bodyTransform;
    engine::Ref<engine::GameObject> _rootTransform;
    std::map<std::string, engine::Ref<engine::GameObject>> _effectPosDic;
    std::map<std::string, engine::Ref<engine::GameObject>> _awakenSkillOffFxs;
    Follower _boneBody;
    Follower _boneHead;
    float _conditionFxScale = 1.0f;
};
