#pragma once
// One skill card of a hand: its card data, rank, lock and destruction state.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Type_Skill.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Payload.h"
#include "engine/Ref.h"

class BattleCharacter;
class Data_Card;

/// The card widget the hands deal. It holds its `Data_Card` (shared with the slot bar and the
/// battle team, so a rank change here reaches the played skill).
class UISkillCard : public engine::Component
{
public:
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
    void UpdateFrameImage() { UpdateLockSkillAttribution(); }

    /// Not mergeable when either is an awakening card or the units differ; else the skill ids
    /// decide.
    bool IsEquals(const UISkillCard& block) const;

    /// Stops the card's tweens and puts it at `beginPos`.
    void SetReady(engine::Vector3 beginPos);
    /// Flies to the x of `endPos` over `duration` after `delay`; at once with `nonAction`.
    void Issue(engine::Vector3 endPos, float duration, float delay, bool enable, bool nonAction);
    /// Stops the card's tweens.
    void Stop();
    /// Marks the card as leaving and destroys its object after `delay` seconds.
    void SetDestroy(float delay);

private:
    std::shared_ptr<Data_Card> _data;
    bool _onlyCardBack = false;
    bool _isLock = false;
    bool _enable = false;
    bool _destroyReady = false;
};
