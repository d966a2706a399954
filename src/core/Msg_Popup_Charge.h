#pragma once
// The request of the charge dialog.

#include <cstdint>
#include <functional>
#include <string>

/// The request of the charge dialog (Call_Popup_ShowDialog_Charge). Travels as a
/// std::shared_ptr<Msg_Popup_Charge>.
struct Msg_Popup_Charge
{
    std::string Title;
    std::string Text;
    int32_t CurrencyID = 0;
    int32_t Cost = 0;
    /// The dialog's answer (PopupController::PopupResult): yes and the button index.
    std::function<void(bool yes, int32_t index)> CallBack;
};
