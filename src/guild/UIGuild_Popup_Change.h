#pragma once
// The popup "UIGuild_Popup_MessageChange": a new introduction or notice for the player's guild.

#include <memory>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Guild;

namespace engine::ui
{
class Button;
class InputField;
class Text;
} // namespace engine::ui

/// Opened with Event_Guild_ChangeInfo; checks the text for banned words and characters chat
/// does not allow, sends the guild's settings with the one text replaced, and closes with
/// "ui_alarm_modified_guild" when the server has taken it.
class UIGuild_Popup_Change : public UIBase
{
public:
    static constexpr const char* PopupName = "UIGuild_Popup_MessageChange";

    enum class ChangeType : int32_t
    {
        Message = 0,
        Notice = 1,
    };
    /// The payload of Event_Guild_ChangeInfo.
    struct ChangeInfo : engine::PayloadObject
    {
        std::shared_ptr<Data_Guild> Data;
        ChangeType Type = ChangeType::Message;
    };

    /// The input limits, in characters.
    static constexpr int MessageLimit = 20;
    static constexpr int NoticeLimit = 30;

    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> Text;
    engine::Ref<engine::ui::InputField> Input;
    engine::Ref<engine::ui::Button> ButtonChange;
    engine::Ref<engine::ui::Button> ButtonCancel;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnClickChange();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    std::shared_ptr<ChangeInfo> _info;
    bool _sent = false;
};
