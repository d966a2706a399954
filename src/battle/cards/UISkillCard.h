#pragma once
// One skill card of a hand: its card data, rank, lock and destruction state.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/MessageListener.h"
#include "core/Type_Skill.h"
#include "engine/Math.h"
#include "engine/Payload.h"
#include "engine/Ref.h"

class BattleCharacter;
class Data_Card;

/// The card widget the hands deal. It holds its `Data_Card` (shared with the slot bar and the
/// battle team, so a rank change here reaches the played skill), shows a face or a back with
/// a frame by rank, and turns presses, holds, drags and taps into bus messages. Display-only
/// cards (info screens) do neither per-frame work nor message handling.
class UISkillCard : public MessageListener
{
public:
    static constexpr float MoveSelectionMoveXCheck = 0.03f; // pointer travel / screen width
    static constexpr float CardInfoShowDelay = 0.3f;
    static constexpr float MoveStartDelay = 0.1f;
    static constexpr float NormalScale = 1.0f;
    static constexpr float BigScale = 1.2f;

    /// The card's touch and overlap box, centred on its position, in local units.
    engine::Vector2 BoxSize{80.0f, 110.0f};
    /// Parent of the card's effects; the card's own object when unset.
    engine::Ref<engine::GameObject> FxParent;

    /// A card widget travels on the bus as a handle that reads null once it is destroyed.
    static engine::Payload ToPayload(UISkillCard* card);
    static UISkillCard* FromPayload(const engine::Payload& payload);

    /// Binds the card; `onlyCardBack` shows it face down.
    void Set(std::shared_ptr<Data_Card> data, bool onlyCardBack);

    const std::shared_ptr<Data_Card>& CardData() const { return _data; }
    BattleCharacter* Character() const;
    int32_t SkillID() const;
    Type_Skill SkillType() const;
    int32_t CardLevel() const;
    bool IsLock() const { return _isLock; }
    bool ReadyDestroy() const { return _destroyReady; }
    bool IsEnable() const { return _enable; }
    bool OnlyCardBack() const { return _onlyCardBack; }

    /// The rank becomes `link`; the lock is re-evaluated.
    void SetLink(int32_t link);
    void AddLink(int32_t link) { SetLink(link + CardLevel()); }
    /// Active skills only: the rank limited to 1 to 3.
    void SetLevel(int32_t level);
    /// Active skills only: the rank moved by `addLevel` within 1 to 3.
    void SetLevelUpDown(int32_t addLevel);
    void SetEnable(bool enable);
    void SetLockSkillAttribution(const std::vector<int32_t>& lockList);
    void RemoveLockSkillAttribution(const std::vector<int32_t>& lockList);
    void UpdateLockSkillAttribution();
    void UpdateFrameImage();

    /// Not mergeable when either is an awakening card or the units differ; else the skill ids
    /// decide.
    bool IsEquals(const UISkillCard& block) const;

    /// Stops the card's tweens and puts it at `beginPos`.
    void SetReady(engine::Vector3 beginPos);
    /// Flies to the x of `endPos` over `duration` after `delay`; at once with `nonAction`.
    void Issue(engine::Vector3 endPos, float duration, float delay, bool enable, bool nonAction);
    /// Stops the card's tweens.
    void Stop();
    void SetReadyDestroy();
    /// Whether this card's box contains the other card's position.
    bool Collision(const UISkillCard& otherCard) const;

    // Display state.
    void SetButtonEnable(bool enable) { _buttonEnable = enable; }
    void SetOnlyViewer(bool viewer) { _onlyViewer = viewer; }
    void SetDisableOff() { _disableShown = false; }
    bool DisableShown() const { return _disableShown; }
    bool FrontShown() const { return !_onlyCardBack; }
    /// The frame shown: 1 to 3 for an active card's rank, 4 for an awakening card, 0 for none.
    int32_t FrameShown() const { return _frame; }

    // Input, bound to the card's touch area; the hold and drag run on unscaled time.
    void OnPress();
    void OnRelease();
    bool IsMoveSelection() const { return _moveSelection; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// Marks the card as leaving and destroys its object after `delay` seconds.
    void SetDestroy(float delay);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void ApplyOverlay();
    static bool TutorialDragStep();
    void SpawnFx(std::string_view name, bool autoDestroy);

    std::shared_ptr<Data_Card> _data;
    bool _onlyCardBack = false;
    bool _isLock = false;
    bool _enable = false;
    bool _buttonEnable = false;
    bool _onlyViewer = false;
    bool _disableShown = true;
    bool _destroyReady = false;
    int32_t _frame = 0;
    bool _press = false;
    bool _pressCheck = true;
    float _pressDelay = 0.0f;
    bool _moveSelection = false;
    float _moveSelectionBeginePosX = 0.0f;
    bool _forceLock = false;
    bool _cardInfoShowCheck = false;
    float _cardInfoShowCheckSecond = 0.0f;
    bool _infoLock = false;
    bool _otherCardPress = false;
};
