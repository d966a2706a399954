#include "battle/cards/UISkillCard.h"

#include <algorithm>

#include "battle/BattleCharacter.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Card.h"
#include "model/Data_Skill.h"

namespace
{
constexpr int32_t MaxCardRank = 3;
} // namespace

engine::Payload UISkillCard::ToPayload(UISkillCard* card)
{
    return engine::Payload(std::make_shared<engine::Ref<UISkillCard>>(card));
}

UISkillCard* UISkillCard::FromPayload(const engine::Payload& payload)
{
    const auto boxed = payload.As<engine::Ref<UISkillCard>>();
    return boxed ? boxed->Get() : nullptr;
}

void UISkillCard::Set(std::shared_ptr<Data_Card> data, bool onlyCardBack)
{
    _data = std::move(data);
    _onlyCardBack = onlyCardBack;
    if (_onlyCardBack)
        SetEnable(true);
    UpdateFrameImage();
}

BattleCharacter* UISkillCard::Character() const
{
    return _data ? _data->Character.Get() : nullptr;
}

int32_t UISkillCard::SkillID() const
{
    return _data && _data->SkillData ? _data->SkillData->ID() : 0;
}

Type_Skill UISkillCard::SkillType() const
{
    return _data && _data->SkillData ? _data->SkillData->Type : Type_Skill::Active;
}

int32_t UISkillCard::CardLevel() const
{
    return _data ? _data->Rank : 0;
}

void UISkillCard::SetLink(int32_t link)
{
    if (_data)
        _data->Rank = link;
    UpdateLockSkillAttribution();
}

void UISkillCard::SetLevel(int32_t level)
{
    if (SkillType() != Type_Skill::Active)
        return;
    SetLink(std::clamp(level, 1, MaxCardRank));
}

void UISkillCard::SetLevelUpDown(int32_t addLevel)
{
    if (SkillType() != Type_Skill::Active)
        return;
    SetLink(std::clamp(CardLevel() + addLevel, 1, MaxCardRank));
    UpdateFrameImage();
}

void UISkillCard::SetEnable(bool enable)
{
    _enable = enable;
}

void UISkillCard::SetLockSkillAttribution(const std::vector<int32_t>& lockList)
{
    if (!_data)
        return;
    _data->LockSkillAttributionList.insert(_data->LockSkillAttributionList.end(), lockList.begin(),
                                           lockList.end());
    UpdateLockSkillAttribution();
}

void UISkillCard::RemoveLockSkillAttribution(const std::vector<int32_t>& lockList)
{
    if (!_data)
        return;
    auto& list = _data->LockSkillAttributionList;
    for (int32_t value : lockList)
        if (auto it = std::find(list.begin(), list.end(), value); it != list.end())
            list.erase(it);
    UpdateLockSkillAttribution();
}

void UISkillCard::UpdateLockSkillAttribution()
{
    if (!_data || !_data->SkillData)
    {
        _isLock = false;
        return;
    }
    const auto& list = _data->LockSkillAttributionList;
    _isLock =
        std::find(list.begin(), list.end(), static_cast<int32_t>(_data->SkillAttribution())) != list.end();
}

bool UISkillCard::IsEquals(const UISkillCard& block) const
{
    if (SkillType() == Type_Skill::Awaken || block.SkillType() == Type_Skill::Awaken)
        return false;
    if (Character() != block.Character())
        return false;
    return SkillID() == block.SkillID();
}

void UISkillCard::SetReady(engine::Vector3 beginPos)
{
    Stop();
    transform().SetLocalPosition(beginPos);
}

void UISkillCard::Issue(engine::Vector3 endPos, float duration, float delay, bool enable, bool nonAction)
{
    Stop();
    if (nonAction)
    {
        engine::Vector3 position = transform().LocalPosition();
        position.x = endPos.x;
        transform().SetLocalPosition(position);
    }
    else
    {
        engine::tween::LocalMoveX(transform(), endPos.x, duration).SetDelay(delay);
    }
    gameObject().SetAsFirstSibling();
    if (!_onlyCardBack)
        SetEnable(enable);
}

void UISkillCard::Stop()
{
    engine::tween::KillTarget(&gameObject());
}

void UISkillCard::SetDestroy(float delay)
{
    _destroyReady = true;
    if (delay <= 0.0f)
    {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    engine::Ref<engine::GameObject> object(&gameObject());
    engine::tween::DelayedCall(delay,
                               [object]
                               {
                                   if (object)
                                       engine::GameObject::Destroy(object.Get());
                               });
}
