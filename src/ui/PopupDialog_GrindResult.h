#pragma once
// The dialog that shows what grinding heroine tokens gave.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Ref.h"
#include "ui/PopupDialogBase.h"

class UICommonRewardSlot;

/// One reward cell per (reward type, item id, count), in the maps' order, as far as there
/// are cells (Call_Popup_ShowDialog_GrindResult with a std::shared_ptr<ResultInfos>).
class PopupDialog_GrindResult : public PopupDialogBase
{
public:
    /// Reward type → (item id → count).
    using ResultInfos = std::map<int32_t, std::map<int32_t, int32_t>>;

    engine::Ref<engine::GameObject> Slots;
    std::vector<engine::Ref<UICommonRewardSlot>> Items;
    engine::Ref<engine::ui::Button> YesButton;

    void Show(const ResultInfos& resultInfos, PopupController::PopupResult callBack);
    void ShowRequest(const engine::Payload& request) override;

protected:
    void AwakeImpl() override;
};
