#pragma once
// The join settings editor inside the guild info popup.

#include <memory>

#include "engine/Ref.h"
#include "guild/GuildRules.h"
#include "ui/UIBase.h"

class Data_Guild;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

/// Edits the join shape and level of the player's guild. Saving locks all touch input until
/// the server answers: a success hides the editor with "ui_alarm_modified_guild"; a failure
/// or an acknowledgement that never comes (the channel's time-out) unlocks and leaves the
/// editor open.
class UIGuild_GuildInfo_Setting : public UIBase
{
public:
    /// The info popup's settings button holder, shown again after saving.
    engine::Ref<engine::GameObject> ModifySetting;
    engine::Ref<engine::ui::Button> ButtonSaveSetting;
    engine::Ref<engine::ui::Text> SettingJoinShape;
    engine::Ref<engine::ui::Text> SettingJoinLimit;
    engine::Ref<engine::ui::Button> NextShapeButton;
    engine::Ref<engine::ui::Button> PreShapeButton;
    engine::Ref<engine::ui::Button> NextLimitButton;
    engine::Ref<engine::ui::Button> PreLimitButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetInfo(std::shared_ptr<Data_Guild> guild);
    void OnClickSave();
    guild_rules::Chooser& ShapeChooser() { return _shape; }
    guild_rules::Chooser& LimitChooser() { return _limit; }
    bool IsSaving() const { return _saving; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void EndSave();

    std::shared_ptr<Data_Guild> _data;
    guild_rules::Chooser _shape = guild_rules::ShapeChooser(false);
    guild_rules::Chooser _limit = guild_rules::LimitChooser(false);
    bool _saving = false;
};
