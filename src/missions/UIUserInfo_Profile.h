#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// The profile panel: portrait heroine, name, level and experience, guild, power, game id and
/// greeting.
class UIUserInfo_Profile : public UIBase
{
public:
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Image> Illustration;
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Guild;
    engine::Ref<engine::ui::Text> AccoutPower;
    engine::Ref<engine::ui::Text> GameID;
    engine::Ref<engine::ui::Text> ExpRatio;
    engine::Ref<engine::ui::Text> GreetingText;
    /// The experience gauge: its fill is experience over the level's maximum.
    engine::Ref<engine::ui::Image> ExpProgress;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void SetProfile();

protected:
    void AddMessageListener() override;
    void Start() override;
};
