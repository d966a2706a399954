#pragma once
// The dialog that asks to pay for an instant completion or an unlock.

#include <string>

#include "engine/Ref.h"
#include "ui/PopupDialogBase.h"

class UICommonRewardSlot;

/// As the charge dialog, with the cost item's cell (Call_Popup_ShowDialog_ImmediatelyComplete
/// and Call_Popup_ShowDialog_Unlock).
class PopupDialog_ImmediatelyComplete : public PopupDialogBase
{
public:
    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> Text;
    engine::Ref<engine::ui::Text> Value;
    engine::Ref<engine::ui::Text> YesText;
    engine::Ref<engine::ui::Text> NoText;
    engine::Ref<UICommonRewardSlot> ItemSlot;
    engine::Ref<engine::ui::Button> YesButton;
    engine::Ref<engine::ui::Button> NoButton;

    void Show(const std::string& title, const std::string& text, const std::string& yesText, const std::string& noText,
              int currencyType, int itemID, int value, PopupController::PopupResult callBack);
    /// A Msg_Popup with the service's texts; the price is the int in Value1 (0 otherwise).
    void ShowRequest(const engine::Payload& request) override;

protected:
    void AwakeImpl() override;
};
