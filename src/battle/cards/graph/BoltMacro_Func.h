#pragma once
// The operations every graph object of a unit offers its graphs: target lists, unit facts,
// animation, motion, waits and the ends of skill and turn-end graphs.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/cards/graph/BoltMacro_Data_Target.h"
#include "battle/cards/graph/Type_SkillEditor.h"
#include "records/Type_Text.h"
#include "core/MessageListener.h"
#include "core/Type_Affiliation.h"
#include "core/Type_Attack.h"
#include "core/Type_Stage.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/graph/Value.h"
#include "engine/tween/Ease.h"

class BattleCharacter;
class BattleCharacterController;
class BattleCharacterSkillController;
class BoltMacro_Listener;
class Data_Card;
class Msg_BattleCameraZoom;
class UIBattleCardSlot_Valkyrie;
class UISkillCard;

namespace engine::graph
{
class OperationRegistry;
}

/// Sits on every graph object a unit runs (skills, passives, turn-end checks, entrances).
/// Operations never report errors: a missing list or unit yields none, false, 0 or an empty
/// list and sends nothing. A motion that ends later hands back the name of the event this
/// component raises on its own object at the end, so the graph can wait for it.
///
/// Pauses of the game time a graph takes with `Pause_InGame` are counted; the ones still
/// open when the object goes inactive (its graph ended or was cut off) are closed then, with
/// one warning, so a graph cannot stop the battle clock for good.
class BoltMacro_Func : public MessageListener
{
public:
    static constexpr float SkillEnd_CamreaRestoreDuration = 0.2f;
    static constexpr float PixelToWorldValue = 0.01f;

    void Set(BoltMacro_Listener* boltMacroListener, BattleCharacterController* characterController,
             BattleCharacterSkillController* characterSkillController, BattleCharacter* character);

    // Target lists -------------------------------------------------------------------------
    BoltMacro_Data_Target::Ptr Get_TargetData(Type_SkillEditor_Target target) const;
    BoltMacro_Data_Target::Ptr Get_TargetData_Me() const;
    BoltMacro_Data_Target::Ptr Get_TargetData_MeSub() const;
    BoltMacro_Data_Target::Ptr Get_TargetData_MeSub2() const;
    BoltMacro_Data_Target::Ptr Get_TargetData_AllySlot(int32_t index) const;
    BoltMacro_Data_Target::Ptr Get_AllyTargetDataFromAffiliation(Type_Affiliation type) const;
    static BoltMacro_Data_Target::Ptr Sum_Target(BoltMacro_Data_Target::Ptr target1,
                                                 BoltMacro_Data_Target::Ptr target2);
    static BoltMacro_Data_Target::Ptr SetTargetSort(Type_SkillEditor_SortType sortType,
                                                    BoltMacro_Data_Target::Ptr target);
    /// A negative count keeps nothing.
    static BoltMacro_Data_Target::Ptr SetTargetLimitCount(BoltMacro_Data_Target::Ptr target, int32_t count);
    /// None for a negative index, as for one past the end.
    static BoltMacro_Data_Target::Ptr GetTargetData(BoltMacro_Data_Target::Ptr target, int32_t index);
    static BoltMacro_Data_Target::Ptr GetTargetCount(BoltMacro_Data_Target::Ptr target, int32_t& count);

    // Unit facts ---------------------------------------------------------------------------
    static Type_Affiliation Get_TargetAffiliation(BoltMacro_Data_Target::Ptr target);
    int32_t GetTargetInfo(BoltMacro_Data_Target::Ptr target, Type_SkillEditor_CharacterInfo infoType) const;
    /// The kind of stage handed to the battle under the hand-over store's StageType; None
    /// when the store holds none.
    static Type_Stage GetStageType();
    static BoltMacro_Data_Target::Ptr GetCurrentAnimationName(BoltMacro_Data_Target::Ptr target,
                                                              std::string& animationName);
    static BoltMacro_Data_Target::Ptr DebugLog_Target(BoltMacro_Data_Target::Ptr target, std::string tag,
                                                      std::string text);

    // Animation of the own unit ------------------------------------------------------------
    void Play_SDAnimation(Type_SkillEditor_SDAnimation animationName);
    void Pause_CurrentSDAnimation();
    void Resume_CurrentSDAnimation();

    // Motion -------------------------------------------------------------------------------
    std::string MoveToTarget(BoltMacro_Data_Target::Ptr target, BoltMacro_Data_Target::Ptr toTarget,
                             Type_MoveAnimationType animationType, float distanceFromTarget, float pxPerSecond,
                             engine::tween::Ease moveEase);
    std::string MoveToCenter(BoltMacro_Data_Target::Ptr target, Type_MoveAnimationType animationType,
                             float pxPerSecond, engine::tween::Ease moveEase);
    std::string MoveToOriginalSpot(BoltMacro_Data_Target::Ptr target, Type_MoveAnimationType animationType,
                                   float pxPerSecond, engine::tween::Ease moveEase);
    std::string MoveToSlot(BoltMacro_Data_Target::Ptr target, Type_MoveAnimationType animationType, int32_t slotX,
                           int32_t slotY, float pxPerSecond, engine::tween::Ease moveEase);
    void MoveToTarget_Tween(BoltMacro_Data_Target::Ptr target, BoltMacro_Data_Target::Ptr toTarget,
                            float distanceFromTarget, float duration, float distanceRate, engine::tween::Ease moveEase);
    void MoveToSlot_Tween(BoltMacro_Data_Target::Ptr target, int32_t slotX, int32_t slotY, float duration,
                          float distanceRate, engine::tween::Ease moveEase);
    void MoveToOriginalSpot_Tween(BoltMacro_Data_Target::Ptr target, float duration, engine::tween::Ease moveEase);
    static BoltMacro_Data_Target::Ptr MoveToPixel(BoltMacro_Data_Target::Ptr target, int32_t pxX, int32_t pxZ);
    /// A speed of 0 or less arrives at once (in the next frame, with the same end event).
    std::string MoveToOriginalSpot_Move(BoltMacro_Data_Target::Ptr target, float pxPerSecond,
                                        engine::tween::Ease moveEase);

    // Effects (BoltMacro_Func_Fx.cpp) ------------------------------------------------------
    /// Each unit of the list plays the effect at its bone offset by (x, y) pixels, or at its
    /// common anchor for the bone None.
    BoltMacro_Data_Target::Ptr Play_FX(BoltMacro_Data_Target::Ptr target, float x, float y, std::string fxName,
                                       Type_CharacterBone boneName);
    /// The effect at a formation slot, 0.01 nearer the viewer; `height` is not used.
    void Play_FX_Slot(bool myTeamBase, int32_t slotX, int32_t slotZ, int32_t height, std::string fxName);
    static void RegisterFxOperations(engine::graph::OperationRegistry& registry);

    // Waits and ends -----------------------------------------------------------------------
    void SetDelay(int32_t index, float delayTime);
    void Pause_InGame();
    void Resume_InGame();
    void EndBolt();
    void EndTurn();
    void EndTeamTurn();

    // Sounds and cut-ins (BoltMacro_Func_SoundCutIn.cpp) ----------------------------------
    /// Plays the sound's fast variant ("_fast") while game time runs above normal speed, its
    /// slow one ("_slow") otherwise, paused included.
    void PlaySound(std::string audio);
    static void PlayPCAudio(std::string audio);
    static void PlayFXAudio(std::string audio);
    void Play_CelAnimation(std::string animationName);
    bool IsCelAnimationSkip() const;

    // Presentation: camera, black screen and texts (the staging's requests) ------------------
    void Shake_Camera(Type_SkillEditor_CameraShakeType shakeType, int32_t pxRange, int32_t strength, float delay,
                      float duration, int32_t count, engine::tween::Ease ease);
    void ShakeTween_Camera(float duration, float strength, int32_t vibrato, float randomness);
    BoltMacro_Data_Target::Ptr MoveX_Target_Camera(BoltMacro_Data_Target::Ptr target, float delay, float duration,
                                                   engine::tween::Ease ease);
    BoltMacro_Data_Target::Ptr ZoomIn_Camera(BoltMacro_Data_Target::Ptr target, float rate, float x, float y,
                                             float delay, float duration, engine::tween::Ease ease);
    /// At a formation slot; this form takes the duration before the delay.
    void ZoomIn_Camera(Type_SkillEditor_Target targetType, float rate, int32_t slotX, int32_t slotY, float duration,
                       float delay, engine::tween::Ease ease);
    BoltMacro_Data_Target::Ptr ZoomOut_Camera(BoltMacro_Data_Target::Ptr target, float rate, float x, float y,
                                              float delay, float duration, engine::tween::Ease ease);
    void ZoomRestore_Camera(float delay, float duration, engine::tween::Ease ease);
    /// `rate` in percent.
    void FadeInOutBlackScreen(float rate, float duration);
    /// `rate` as a fraction. Keeps the own unit and the living units of `excludeList` (and of
    /// every show since the last hide) in front of the black screen.
    void Show_BlackScreen(BoltMacro_Data_Target::Ptr excludeList, float rate, float duration);
    void Hide_BlackScreen(float duration);
    BoltMacro_Data_Target::Ptr ShowConditionText(std::string stringKey, BoltMacro_Data_Target::Ptr target,
                                                 Type_Text textType);

    BattleCharacter* Character() const { return _character.Get(); }
    BattleCharacterSkillController* CharacterSkillController() const { return _characterSkillController.Get(); }
    BattleCharacterController* CharacterControllerOf() const { return _characterController; }
    int32_t OpenPauses() const { return _openPauses; }
    /// End events this component will still raise on its own: delays, run-backs and the own
    /// unit's dashes not yet arrived.
    int32_t PendingRaises() const { return static_cast<int32_t>(_pendingDelays + _pendingMoveKeys.size()); }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Registers the operations of this class with the graph runtime.
    static void RegisterOperations(engine::graph::OperationRegistry& registry);
    /// Registers the sound and cut-in operations.
    static void RegisterSoundAndCutInOperations(engine::graph::OperationRegistry& registry);

    /// Registers the presentation operations (camera, black screen, texts).
    static void RegisterPresentationOperations(engine::graph::OperationRegistry& registry);

protected:
    void AddMessageListener() override;
    void OnDisable() override;

    /// The world position of formation slot (`slotX`, `slotY`), numbered from 1, on the own
    /// side or the opposing one, mirrored to the way that side faces.
    engine::Vector3 GetSlotPos(bool myTeamBase, int32_t slotX, int32_t slotY) const;
    /// The battle's roster of a side, or an empty list.
    std::vector<BattleCharacter*> Roster(int32_t group) const;
    /// Raises a custom event on this component's own object.
    void RaiseOwn(const std::string& eventName, std::vector<engine::graph::Value> args = {});

    engine::Ref<BoltMacro_Listener> _boltMacroListener;
    BattleCharacterController* _characterController = nullptr; // lives as long as the battle scene
    engine::Ref<BattleCharacterSkillController> _characterSkillController;
    engine::Ref<BattleCharacter> _character;
    int32_t _moveIndex = 0;
    std::vector<engine::Ref<BattleCharacter>> _orderModifyList;
    std::map<int32_t, std::vector<engine::Ref<UISkillCard>>> _skillCards;
    std::map<int32_t, std::vector<engine::Ref<UIBattleCardSlot_Valkyrie>>> _valyrieCardSlots;
    std::map<int32_t, std::vector<std::shared_ptr<Data_Card>>> _monsterCardSlots;
    std::string _beginCelAniName;

private:
    std::string MoveRequest(MessageID msgID, BoltMacro_Data_Target::Ptr target, Type_MoveAnimationType animationType,
                            float pxPerSecond, engine::tween::Ease moveEase, BattleCharacter* toTarget,
                            float distanceFromTarget, engine::Vector3 slotPos);
    std::string NextMoveKey(const char* prefix);
    BoltMacro_Data_Target::Ptr ZoomAtTargets(BoltMacro_Data_Target::Ptr target, int32_t zoomType, float rate, float x,
                                             float y, float delay, float duration, engine::tween::Ease ease);
    void ClosePauses();
    /// The end of a cut-in: the own one marks the own heroine's video as seen.
    void OnCelAnimationEnd(const engine::Payload& data);

    int32_t _openPauses = 0;
    int32_t _pendingDelays = 0;
    std::vector<std::string> _pendingMoveKeys;
};
