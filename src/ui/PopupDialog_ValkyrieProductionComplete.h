#pragma once
// The dialog that lists the heroines just produced in the recruit slots.

#include <string>

#include "engine/Ref.h"
#include "ui/PopupDialogBase.h"
#include "ui/UIWorkshopValkyriePieceSlot.h"

/// One cell per produced heroine: a heroine new to the player as the heroine (999), an
/// owned one as her token (9).
class PopupDialog_ValkyrieProductionComplete : public PopupDialogBase
{
public:
    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> OkText;
    /// The template name of one result cell (a UICommonRewardSlot).
    std::string SlotObject;
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::ui::Button> OkButton;

    void Show(const std::string& title, const std::string& yesText,
              const UIWorkshopValkyriePieceSlot::SlotInfoList& slotInfo, PopupController::PopupResult callBack);
    void ShowRequest(const engine::Payload& request) override;

protected:
    void AwakeImpl() override;
};
