#pragma once
// The authored effects of one unit's animations, its permanent effects and the effects a
// skill graph links to a status condition.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleUnitAnimationFx.h"
#include "battle/view/fx/DataManager_CharacterFx.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class BattleCharacterSpine;
class BattleEffectController;
class Fx_Base;
class Msg_BattleFX;

namespace engine::skeleton
{
class TrackEntry;
}

/// When the unit starts an animation, the effect rows of that animation (Data_Character_Fx)
/// wait for their frame (0.0333 s of the track's time each) and are then shown on the unit,
/// at a bone, at the skill's target or on a team area. Effects that follow a bone are moved
/// with it every frame, looping effects carry over to the next animation that uses them, and
/// finished ones go back to the pool. Tracks: 0 the main animation's effects, 1 and 2 effects
/// that outlive animation changes and awakening skills ("AlwaysTrack" rows use 2).
///
/// Rows whose bone the figure (or the target's figure) lacks are skipped with one error line
/// each time they would show, rather than being drawn far off screen.
class BattleCharacterCharacterFx : public BattleUnitAnimationFx
{
public:
    static constexpr const char* WorldHolderSuffix = "_wolrd";
    static constexpr const char* UICameraHolderSuffix = "_uicamera";
    static constexpr int UICameraLayer = 31;
    static constexpr float AreaDespawnDelay = 10.0f;
    static constexpr float DestroyPadding = 1.0f;

    using FxInfo = Data_Character_Fx::FxInfo;

    class ReadyFxInfo
    {
    public:
        int32_t TrackNumber = 0;
        std::shared_ptr<const FxInfo> FxInfo;
        std::shared_ptr<engine::skeleton::TrackEntry> _track;

        /// The track's time has reached the row's frame.
        bool CheckPlay() const;
    };

    class PlayFxInfo
    {
    public:
        std::string AnimationName;
        int32_t TrackNumber = 0;
        bool IsDestroy = false;
        bool IsLoop = false;
        std::shared_ptr<const FxInfo> FxInfo;
        engine::Ref<BattleEffectController> _effectController;
        engine::Ref<engine::GameObject> _parent;
        std::string _bone; // the bone followed, empty for none
        engine::Ref<Fx_Base> _characterFx;
        uint64_t _playCount = 0; // the effect's play count when shown
        float _destroyCheck = 0.0f;
        float _destroyTime = 0.0f;
        bool _allBone = false;

        void RemoveBone() { _bone.clear(); }
        /// Gives the effect back to the pool at once; only the first call acts.
        void Remove();
        /// The effect's object while it is still this showing's; null once the pool took it
        /// back and handed it out again, or destroyed it.
        engine::GameObject* Object() const;
    };
    using PlayPtr = std::shared_ptr<PlayFxInfo>;

    void Set(const std::string& sdCharacteName, engine::skeleton::SkeletonAnimation* skeleton,
             BattleCharacter* characterSpine, BattleCharacterController* characterController) override;
    void ActionAlwaysFx() override;
    void ReadyCharacterFx(int32_t trackNumber, int32_t cardGrade, const std::string& animationName) override;

    /// Shows one row now; null when nothing was shown.
    PlayPtr PlayFx(const std::string& animationName, int32_t trackNumber, const std::shared_ptr<const FxInfo>& fxInfo);
    void RemoveCharacterFx(const PlayPtr& record);
    void RemoveLoopCharacterFx(int32_t track, std::vector<ReadyFxInfo>& readyList);
    /// A free holder under the skeleton node, named after track + row id, effect and attach kind.
    engine::GameObject* GetFxParent(int32_t track, const FxInfo& fxInfo);
    /// The centre cell of the own (`myTeamBase`) or the opposing team area.
    engine::Vector3 GetSlotPos(bool myTeamBase, int32_t slotX, int32_t slotY) const;
    std::shared_ptr<const Data_Character_Fx> GetFxData(const std::string& animationName) const;

    const std::vector<PlayPtr>& PlayList() const { return _playFxInfoList; }
    size_t ReadyCount() const { return _readyFxInfoList.size(); }
    const std::string& CurrentAnimationName() const { return _currentAnimationName; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void LateUpdate() override;

private:
    engine::GameObject* WorldHolder(const std::string& name);
    engine::GameObject* SkeletonNode() const;
    /// The unit's bone of that name, or null.
    bool FindBone(const std::string& name, engine::Vector3& position, float& rotation, engine::Vector2& scale) const;
    void PutAtBone(PlayFxInfo& record);
    void UpdatePlay(PlayFxInfo& record, float delta);
    static void Replace(PlayFxInfo& record, const FxInfo& row);

    engine::Ref<engine::skeleton::SkeletonAnimation> _skeleton;
    engine::Ref<BattleCharacter> _characterSpine;
    engine::Ref<BattleEffectController> _effectController;
    BattleCharacterController* _characterController = nullptr; // lives as long as the battle scene
    std::string _currentAnimationName;
    // A copy of the figure's entries (the rows are shared), so a reload of the store cannot
    // pull them away mid-battle.
    std::optional<DataManager_CharacterFx::AnimationMap> _fxDataDic;
    std::vector<engine::Ref<engine::GameObject>> _fxParentList;
    std::vector<ReadyFxInfo> _readyFxInfoList;
    std::vector<PlayPtr> _playFxInfoList;
    std::map<std::string, std::string> _characterConditionFXNames;
    std::map<std::string, std::map<std::string, std::vector<PlayPtr>>> _characterConditionFXs;
    std::map<std::string, engine::Ref<engine::GameObject>> _fxObjects;
    engine::Ref<engine::GameObject> _fixCamera;
};
