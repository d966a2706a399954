#pragma once
// The dialog that asks to pay an amount of a currency to proceed.

#include <string>

#include "engine/Ref.h"
#include "ui/PopupDialogBase.h"

class UICommonRewardSlot;

/// Title, a text with the amount in its place {0}, the currency's cell and the amount, and
/// yes and no buttons (Call_Popup_ShowDialog_Charge and the arena ticket purchases).
class PopupDialog_Charge : public PopupDialogBase
{
public:
    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> Text;
    engine::Ref<engine::ui::Text> Value;
    engine::Ref<engine::ui::Text> YesText;
    engine::Ref<engine::ui::Text> NoText;
    engine::Ref<UICommonRewardSlot> ItemInfo;
    engine::Ref<engine::ui::Button> YesButton;
    engine::Ref<engine::ui::Button> NoButton;

    void Show(const std::string& title, const std::string& text, const std::string& yesText, const std::string& noText,
              int currencyID, int value, PopupController::PopupResult callBack);
    void ShowRequest(const engine::Payload& request) override;

    /// The labels both cost dialogs share: the title, the text with {0} = `value`, the two
    /// button texts and `value` itself.
    struct CostLabels
    {
        engine::Ref<engine::ui::Text> Title, Text, Value, YesText, NoText;
    };
    static void FillCost(const CostLabels& labels, const std::string& title, const std::string& text,
                         const std::string& yesText, const std::string& noText, int value);

protected:
    void AwakeImpl() override;
};
