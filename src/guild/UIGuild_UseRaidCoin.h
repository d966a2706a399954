#pragma once

#include <cstdint>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

class UICommonRewardSlot;

/// "UIPop_UseRaidCoin": the price of a paid try; yes starts the try (the popup stays until
/// the scene change), no closes it and changes nothing.
class UIGuild_UseRaidCoin : public UIBase
{
public:
    static constexpr const char* PopupName = "UIPop_UseRaidCoin";

    struct PopupInfo : engine::PayloadObject
    {
        int32_t CurrentType = 0;
        int32_t CurrentID = 0;
        int32_t CurrentCount = 0;
        int32_t CurrentLevel = 0;
        int32_t CurrentTeamIndex = 0;
    };

    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> Text;
    engine::Ref<UICommonRewardSlot> ItemSlot;
    engine::Ref<engine::ui::Text> Value;
    engine::Ref<engine::ui::Text> YesText;
    engine::Ref<engine::ui::Text> NoText;
    engine::Ref<engine::ui::Button> YesButton;
    engine::Ref<engine::ui::Button> NoButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnClickYes();
    void OnClickNo();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    int32_t _curLevel = 0;
    int32_t _curTeamIndex = 0;
};
