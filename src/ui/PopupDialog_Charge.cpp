/*
 * Turns a charge request into a filled dialog: ShowRequest unpacks the record for Show, which
 * stores the callback, fills the labels and the currency cell, then arms the dialog through the
 * base. The buttons lead to the base click handlers, so the result reaches the callback through
 * Answer.
 */
#include "ui/PopupDialog_Charge.h"

#include <utility>

#include "core/Msg_Popup_Charge.h"
#include "game/TextManager.h"
#include "ui/UICommonRewardSlot.h"

void PopupDialog_Charge::AwakeImpl()
{
    PopupDialogBase::AwakeImpl();
    BindClick(YesButton, &PopupDialogBase::OnClickYes);
    BindClick(NoButton, &PopupDialogBase::OnClickNo);
}

void PopupDialog_Charge::ShowRequest(const engine::Payload& request)
{
    if (auto charge = request.As<Msg_Popup_Charge>())
        Show(charge->Title, charge->Text, TextManager::Instance().GetText(String_OK),
             TextManager::Instance().GetText(String_Cancel), charge->CurrencyID, charge->Cost, charge->CallBack);
}

void PopupDialog_Charge::FillCost(const CostLabels& labels, const std::string& title, const std::string& text,
                                  const std::string& yesText, const std::string& noText, int value)
{
    SetLabel(labels.Title, title);
    SetLabel(labels.Text, FormatValue(text, value));
    SetLabel(labels.YesText, yesText);
    SetLabel(labels.NoText, noText);
    // The bare amount has its own label, so a cost of 300 is visible even when the text has no
    // {0}.
    SetLabel(labels.Value, std::to_string(value));
}

void PopupDialog_Charge::Show(const std::string& title, const std::string& text, const std::string& yesText,
                              const std::string& noText, int currencyID, int value,
                              PopupController::PopupResult callBack)
{
    _callBack = std::move(callBack);
    FillCost({Title, Text, Value, YesText, NoText}, title, text, yesText, noText, value);
    if (ItemInfo)
        ItemInfo->Set(currencyID, 0, 0, false, true);
    // Qualified because the Show of this class hides the base one.
    PopupDialogBase::Show();
}
