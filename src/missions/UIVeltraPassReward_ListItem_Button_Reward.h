#pragma once

#include <memory>

#include "engine/Ref.h"
#include "net/VeltraPassContentInfo.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
} // namespace engine
class UICommonRewardSlot;

/// A free (`Basic`) or premium (`Extra`) claim button of one step.
class UIVeltraPassReward_ListItem_Button_Reward : public UIButtonBase
{
public:
    enum class Type
    {
        Basic = 0,
        Extra = 1,
    };

    Type RewardType = Type::Basic;
    engine::Ref<UICommonRewardSlot> Reward;
    engine::Ref<engine::GameObject> Enable;
    /// The taken mark.
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::GameObject> ButtonObj;

    /// Active (`Enable` and `ButtonObj` shown) while `enable` and not `rewarded`; the taken mark
    /// exactly while `rewarded`.
    void Set(const Network::VeltraPassContentInfo::Contents& step, bool enable, bool rewarded);
    bool Active() const { return _active; }

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<Network::VeltraPassContentInfo::Contents> _contens;
    bool _active = false;
};
