/*
 * Fills the dialog from a Msg_Popup and, on replace, runs the typed greeting through CheckGreeting
 * before sending it. Show keeps the current greeting in _oriGreeting, the value a change is
 * measured against, so it has to run before OnClickReplace. A failed check ends in a toast; a
 * passed one turns the button flag off, sends the packet, hides the dialog and answers, in that
 * order.
 */
#include "ui/PopupDialog_GreetingChange.h"

#include <memory>
#include <utility>

#include "core/Msg_Popup.h"
#include "game/Audio.h"
#include "game/SlangChecker.h"
#include "game/TextManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Utf8.h"
#include "model/GameUtil_Rules.h"
#include "net/Packet_ProfileMessage.h"

namespace
{
// A function-local static is built on first use, so SetDesignEvent works at any point of start-up.
// The one function is shared by all dialogs of this class.
PopupDialog_GreetingChange::DesignEvent& DesignEventReport()
{
    static PopupDialog_GreetingChange::DesignEvent report;
    return report;
}
} // namespace

void PopupDialog_GreetingChange::SetDesignEvent(DesignEvent report) { DesignEventReport() = std::move(report); }

void PopupDialog_GreetingChange::AwakeImpl()
{
    PopupDialogBase::AwakeImpl();
    // BindClick takes a member pointer of the base, hence the cast; it is valid because the object
    // bound here really is a PopupDialog_GreetingChange.
    BindClick(YesButton, static_cast<void (PopupDialogBase::*)()>(&PopupDialog_GreetingChange::OnClickReplace));
    BindClick(NoButton, &PopupDialogBase::OnClickNo);
}

void PopupDialog_GreetingChange::ShowRequest(const engine::Payload& request)
{
    auto popup = request.As<Msg_Popup>();
    if (!popup)
        return;
    TextManager& texts = TextManager::Instance();
    Show(popup->Title, texts.GetText("ui_chagegreeting_notice"), texts.GetText("ui_replace"),
         texts.GetText(String_Cancel), popup->Text, popup->CallBack);
}

void PopupDialog_GreetingChange::Show(const std::string& /*title*/, const std::string& notice,
                                      const std::string& yesText, const std::string& noText,
                                      const std::string& greeting, PopupController::PopupResult callBack)
{
    _callBack = std::move(callBack);
    SetLabel(Notice, notice);
    SetLabel(YesText, yesText);
    SetLabel(NoText, noText);
    if (Input)
    {
        Input->SetText({});
        Input->SetText(greeting);
    }
    _oriGreeting = greeting;
    PopupDialogBase::Show();
}

std::string_view PopupDialog_GreetingChange::CheckGreeting(const std::string& greeting, const std::string& original)
{
    if (greeting == original)
        return "ui_change_greeting_error_1";
    // Counts code points, not bytes: 80 Hangul syllables take 240 bytes in UTF-8 and still pass,
    // while 81 ASCII letters fail.
    if (engine::ui::Utf8::CodePointCount(greeting) > MaxGreetingLength)
        return "ui_change_greeting_error_2";
    if (SlangChecker(greeting).CheckSlang())
        return "ui_contain_slang";
    if (!GameUtil_Rules::CheckingEnableChatText(greeting, false))
        return "ui_change_name_error2";
    return {};
}

void PopupDialog_GreetingChange::OnClickReplace()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // The answer comes only once a greeting has passed every check and is on its way: a
    // refused greeting keeps the dialog open and reports nothing to the requester.
    const std::string greeting = Input ? Input->GetText() : std::string();
    if (const std::string_view error = CheckGreeting(greeting, _oriGreeting); !error.empty())
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText(error));
        return;
    }
    if (!ButtonEnable())
        return;
    _buttneEnable = false;
    // Calling an empty std::function throws std::bad_function_call, so the report is tested first.
    if (DesignEventReport())
        DesignEventReport()("AccountPop", "RankReward");
    auto packet = std::make_shared<Network::Packet_ProfileMessage>();
    packet->RequestData()->profile_message = greeting;
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(packet));
    Hide();
    Answer(true);
}
