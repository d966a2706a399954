#pragma once
// The dialog that changes the player's profile greeting.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "ui/PopupDialogBase.h"

namespace engine::ui
{
class InputField;
}

/// A notice, a one-line input holding the current greeting, and replace and cancel buttons.
/// Replace checks the new greeting for the player (changed, at most 80 characters, no banned
/// word, only characters chat allows; the server checks again), toasts the first failure and
/// stays open; a greeting that passes is sent as Network::Packet_ProfileMessage, the callback
/// gets (true, 0) once and the dialog closes.
class PopupDialog_GreetingChange : public PopupDialogBase
{
public:
    /// The longest greeting accepted, in characters (code points).
    static constexpr size_t MaxGreetingLength = 80;

    /// Where the analytics design event of a sent greeting goes (its first- and second-level
    /// names); nothing is reported until one is set. Null removes it.
    using DesignEvent = std::function<void(std::string_view event1, std::string_view event2)>;
    static void SetDesignEvent(DesignEvent report);

    engine::Ref<engine::ui::Text> Notice;
    engine::Ref<engine::ui::Text> YesText;
    engine::Ref<engine::ui::Text> NoText;
    engine::Ref<engine::ui::InputField> Input;
    engine::Ref<engine::ui::Button> YesButton;
    engine::Ref<engine::ui::Button> NoButton;

    void Show(const std::string& title, const std::string& notice, const std::string& yesText,
              const std::string& noText, const std::string& greeting, PopupController::PopupResult callBack);
    /// A Msg_Popup whose Text is the current greeting and whose CallBack answers.
    void ShowRequest(const engine::Payload& request) override;
    void OnClickReplace();

    /// The text key of the first check `greeting` fails against `original`; empty when all pass.
    static std::string_view CheckGreeting(const std::string& greeting, const std::string& original);

protected:
    void AwakeImpl() override;

private:
    std::string _oriGreeting;
};
