/*
 * Unpacks a Msg_Popup into Show, which has PopupDialog_Charge::FillCost write the five labels,
 * sets the cost item's cell, and leaves both buttons to the base's yes and no handlers.
 */
#include "ui/PopupDialog_ImmediatelyComplete.h"

#include <utility>

#include "core/Msg_Popup.h"
#include "ui/PopupDialog_Charge.h"
#include "ui/UICommonRewardSlot.h"

void PopupDialog_ImmediatelyComplete::AwakeImpl()
{
    PopupDialogBase::AwakeImpl();
    BindClick(YesButton, &PopupDialogBase::OnClickYes);
    BindClick(NoButton, &PopupDialogBase::OnClickNo);
}

void PopupDialog_ImmediatelyComplete::ShowRequest(const engine::Payload& request)
{
    // A payload of another type opens nothing.
    if (auto popup = request.As<Msg_Popup>())
        Show(popup->Title, popup->Text, popup->YesText, popup->NoText, popup->CurrenchID, popup->ItemID,
             popup->Value1.ValueOr<int32_t>(0), popup->CallBack);
}

void PopupDialog_ImmediatelyComplete::Show(const std::string& title, const std::string& text,
                                           const std::string& yesText, const std::string& noText, int currencyType,
                                           int itemID, int value, PopupController::PopupResult callBack)
{
    _callBack = std::move(callBack);
    PopupDialog_Charge::FillCost({Title, Text, Value, YesText, NoText}, title, text, yesText, noText, value);
    // The cell gets a count of 0 because it only identifies the item; the price itself goes to
    // FillCost as value.
    if (ItemSlot)
        ItemSlot->Set(currencyType, itemID, 0, false, true);
    PopupDialogBase::Show();
}
