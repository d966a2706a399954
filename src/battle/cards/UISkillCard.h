#pragma once
// One skill card of a hand: its card data, rank, lock and destruction state.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/MessageListener.h"
#include "core/Type_Skill.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Payload.h"
#include "engine/Ref.h"

class BattleCharacter;
class Data_Card;
namespace engine::ui
{
class Image;
}

/// The card widget the hands deal. It holds its `Data_Card` (shared with the slot bar and the
/// battle team, so a rank change here reaches the played skill), shows a face or a back with
/// a frame by rank, and turns presses, holds, drags and taps into bus messages. Display-only
/// cards (info screens) do neither per-frame work nor message handling.
class UISkillCard : public MessageListener, public engine::PointerHandler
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

    // The drawn parts, set by the card template; a bare card (no template) leaves them unset
    // and keeps only its state.
    engine::Ref<engine::GameObject> Front;
    engine::Ref<engine::GameObject> Back;
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::ui::Image> CardImage;
    engine::Ref<engine::ui::Image> CardMark;
    engine::Ref<engine::ui::Image> DisableImage;
    /// Face frames of ranks 1, 2 and 3.
    std::array<engine::Ref<engine::GameObject>, 3> ActiveSkillFrameList;
    engine::Ref<engine::GameObject> AwakenSkillFrame;
    /// Back frames: entry rank - 1 for an active card, the last entry for an awakening card.
    std::vector<engine::Ref<engine::GameObject>> BackList;

    /// A card widget travels on the bus as a handle that reads null once it is destroyed.
    static engine::Payload ToPayload(UISkillCard* card);
    static UISkillCard* FromPayload(const engine::Payload& payload);

    /// Binds the card; `onlyCardBack` shows it face down.
    void Set(std::shared_ptr<Data_Card> data, bool onlyCardBack);
    /// Shows a card from plain values (info screens): the art named `cardImage` when it is
    /// found, the face, and the frame and mark of `skillType` at `rank`.
    void Set(Type_Skill skillType, const std::string& cardImage, const std::string& cardIconImage, int32_t rank);
    /// Shows the same card as another widget.
    void Set(const UISkillCard& card);
    /// Hides every frame and shows the one of `skillType` at `rank` on the shown side, with
    /// the attribution mark `skillTypeIcon` on an active card's face.
    void SetFrame(Type_Skill skillType, int32_t rank, const std::string& skillTypeIcon);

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

    /// Tweens the card to `movePos` over `duration` after `delay` (at once with
    /// `nonAnimation`) and runs `completeCallback` on arrival; returns `duration`.
    float Move(engine::Vector3 movePos, float duration, float delay, std::function<void()> completeCallback,
               bool nonAnimation);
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
    void SetDisableOff();
    bool DisableShown() const { return _disableShown; }
    bool FrontShown() const { return !_onlyCardBack; }
    /// The frame shown: 1 to 3 for an active card's rank, 4 for an awakening card, 0 for none.
    int32_t FrameShown() const { return _frame; }

    // Input, bound to the card's touch area; the hold and drag run on unscaled time.
    void OnPress();
    void OnRelease();
    bool IsMoveSelection() const { return _moveSelection; }
    bool OnPointerDown(const engine::PointerEvent&) override
    {
        OnPress();
        return true;
    }
    bool OnPointerUp(const engine::PointerEvent&) override
    {
        OnRelease();
        return true;
    }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// Marks the card as leaving and destroys its object after `delay` seconds.
    void SetDestroy(float delay);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void ApplyOverlay();
    void ShowOverlay(bool shown);
    void ShowArt(const std::string& name);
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
