#pragma once
// The request of a dialog.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Payload.h"

/// A dialog request for the dialog service, carried by the Call_Popup_ShowDialog_* messages;
/// each message reads its own subset of the fields (OK and YesNo: the texts and the callback;
/// Error: also Value1 as text, "code:" and the status code; ImmediatelyComplete and Unlock:
/// CurrenchID, ItemID and Value1 as a boxed int price). Travels as a std::shared_ptr<Msg_Popup>.
struct Msg_Popup
{
    std::string Title;
    std::string Text;
    std::string YesText;
    std::string NoText;
    /// The dialog's answer (PopupController::PopupResult): yes (also the only button) and the
    /// button index, called once when the dialog closes; may be empty.
    std::function<void(bool yes, int32_t index)> CallBack;
    engine::Payload Value1;
    int32_t CurrenchID = 0;
    int32_t ItemID = 0;
};
