/*
 * Draws the tutorial's one stage and opens the stage window for it. SetStageInfo has to come
 * first, since it builds the record that is handed to the window; before that, a click or
 * Event_Stage_Tutorial_Info opens nothing. Both end in EnterStageInfo, and the click adds its
 * sound.
 */
#include "stage/UIStage_Tutorial.h"

#include <string>

#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage.h"
#include "resources/ResourceLoad.h"
#include "stage/StageWidgets.h"
#include "ui/UICommonSDImage.h"
#include "ui/kit/Helpers.h"



void UIStage_Tutorial::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Stage_Tutorial_Info);
}

void UIStage_Tutorial::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Stage_Tutorial_Info)
        EnterStageInfo();
}

void UIStage_Tutorial::SetStageInfo(std::shared_ptr<Data_Stage> info, std::shared_ptr<Data_User> userData)
{
    _info = std::move(info);
    _userData = std::move(userData);
    if (!_info)
        return;
    TextManager& texts = TextManager::Instance();
    kit::SetText(TMP_StageName, texts.GetText(_info->NameKey));
    kit::SetText(TMP_Rareness, texts.GetText("ui_stage_difficulty0"));
    UIStage_List_Item::DrawLeader(_userData.get(), TMP_Level, TMP_Name, SD_Character);
    if (Button_Enter)
        Button_Enter->SetInteractable(true);
    if (Image_Box)
        stage_widgets::ApplyOrKeep(*Image_Box, ResourceLoad::GetIcon(_info->RewardBox));
    // A new record for each call, so one already handed to the window is not altered. Index stays
    // 0, which the window prints as "1 - 0" for a stage of world 1; IsBossStage stays false and
    // DataPreStage null.
    _stageInfo = std::make_shared<UIStage_List_Item::StageInfo>();
    _stageInfo->DataStage = _info;
    _stageInfo->DataUser = _userData;
}

void UIStage_Tutorial::EnterStageInfo()
{
    if (_stageInfo)
        UIStage_List_Item::OpenStageWindow(*this, _stageInfo);
}

void UIStage_Tutorial::OnClickEnter()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    EnterStageInfo();
}

void UIStage_Tutorial::OnClickFirstReward()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (_info)
        UIStage_List_Item::OpenFirstReward(*this, _info);
}
