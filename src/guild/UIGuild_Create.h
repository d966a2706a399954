#pragma once
// The create popup "UIGuild_Create": founding a guild for diamonds.

#include <memory>

#include "engine/Ref.h"
#include "guild/GuildRules.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
class InputField;
class Text;
} // namespace ui
} // namespace engine

/// Checks the player's diamonds, the name and the banned words in a fixed order, each refusal
/// a toast, then sends the creation and stays open until the guild push, on which it closes
/// with "ui_alarm_created_guild".
class UIGuild_Create : public UIBase
{
public:
    static constexpr const char* PopupName = "UIGuild_Create";

    engine::Ref<engine::ui::InputField> GuildName;
    engine::Ref<engine::ui::InputField> GuildIntroduction;
    engine::Ref<engine::ui::InputField> GuildNotice;
    engine::Ref<engine::ui::Text> GuildNameNoticeExpl;
    engine::Ref<engine::ui::Text> GuildIntroductionExpl;
    engine::Ref<engine::ui::Text> GuildNoticeExpl;
    engine::Ref<engine::ui::Button> CreateButton;
    engine::Ref<engine::ui::Text> Shape;
    engine::Ref<engine::ui::Text> Limit;
    engine::Ref<engine::ui::Button> NextShapeButton;
    engine::Ref<engine::ui::Button> PreShapeButton;
    engine::Ref<engine::ui::Button> NextLimitButton;
    engine::Ref<engine::ui::Button> PreLimitButton;
    /// The cost: the amount (red when the player has fewer diamonds) and the button's look.
    engine::Ref<engine::ui::Text> CreateGoldCost;
    engine::Ref<engine::ui::Image> CreateButtonBack;
    engine::Ref<engine::ui::Button> CloseButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnClickCreate();
    guild_rules::Chooser& ShapeChooser() { return _shape; }
    guild_rules::Chooser& LimitChooser() { return _limit; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void SetHints();
    void ShowCost();

    guild_rules::Chooser _shape;
    guild_rules::Chooser _limit;
};
