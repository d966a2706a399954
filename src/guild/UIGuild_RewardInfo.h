#pragma once

#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
} // namespace engine

/// The popup's tab switch: shows the page and the selected look of the chosen tab.
class UIGuild_RewardInfo : public UIBase
{
public:
    enum class TapButton
    {
        Personal = 1,
        AllGuild = 2,
    };

    /// The tab buttons' selected looks and the tab pages, personal first.
    std::vector<engine::Ref<engine::GameObject>> TapButton_Obj;
    std::vector<engine::Ref<engine::GameObject>> Reward_Type;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    TapButton CurrentTap() const { return _curTap; }

protected:
    void AddMessageListener() override;

private:
    void Show(TapButton tap);

    TapButton _curTap = TapButton::Personal;
};
