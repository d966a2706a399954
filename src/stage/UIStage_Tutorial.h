#pragma once
// The stage screen's tutorial panel: the tutorial's one stage in place of the row.

#include <memory>

#include "engine/Ref.h"
#include "stage/UIStage_List_Item.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Button;
class Image;
class Text;
} // namespace engine::ui

class Data_Stage;
class UICommonSDImage;

/// Shows the tutorial's stage with the last played team's leader and opens its stage window,
/// on a click or when the tutorial asks for it (Event_Stage_Tutorial_Info).
class UIStage_Tutorial : public UIBase
{
public:
    engine::Ref<engine::ui::Image> Image_Box;
    engine::Ref<engine::ui::Text> TMP_Rareness, TMP_StageName, TMP_Level, TMP_Name;
    engine::Ref<UICommonSDImage> SD_Character;
    engine::Ref<engine::ui::Button> Button_FirstRewardDown, Button_Enter;

    void SetStageInfo(std::shared_ptr<Data_Stage> info, std::shared_ptr<Data_User> userData);
    /// Opens the stage window without the click sound.
    void EnterStageInfo();
    void OnClickEnter();
    void OnClickFirstReward();
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The record handed to the stage window: the stage and the player model only (index 0).
    const std::shared_ptr<UIStage_List_Item::StageInfo>& StageRecord() const { return _stageInfo; }

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_Stage> _info;
    std::shared_ptr<UIStage_List_Item::StageInfo> _stageInfo;
};
