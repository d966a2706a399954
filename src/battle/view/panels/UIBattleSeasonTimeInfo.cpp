/*
 * Feeds one warning from two messages, a date record and a minute update: both end in UpdateMin,
 * which shows the window and writes the text. The stage-bound variant also listens for the
 * stage-ready message, which switches its object on or off by stage type, hides the window and, in
 * its own mode, sends the request.
 */
#include "battle/view/panels/UIBattleSeasonTimeInfo.h"

#include <string>

#include "battle/view/panels/UIBattleModePanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage.h"
#include "records/Msg_BattleStageReady.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

using kit::Text;

using kit::Show;

UIBattleSeasonTimeInfo::UIBattleSeasonTimeInfo(MessageID response, MessageID update, const char* textKey)
    : _response(response), _update(update), _textKey(textKey)
{
}

void UIBattleSeasonTimeInfo::UpdateMin(int32_t minutes)
{
    // The bound is inclusive: 30 shows the window, 31 returns before touching it, so a larger
    // value neither hides a shown window nor rewrites its text.
    if (minutes > CheckMin)
        return;
    Show(Window, true);
    if (Value)
        Value->SetText(FillTextPlaces(Text(_textKey), {std::to_string(minutes)}));
}

void UIBattleSeasonTimeInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(_response);
    AddListener(_update);
}

void UIBattleSeasonTimeInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == _response)
    {
        if (const auto minutes = ResponseMinutes(data))
            UpdateMin(*minutes);
    }
    else if (msgID == _update)
    {
        if (const int32_t* minutes = data.As<int32_t>())
            UpdateMin(*minutes);
    }
}

UIBattleStageSeasonTimeInfo::UIBattleStageSeasonTimeInfo(MessageID response, MessageID update,
                                                         MessageID request, const char* textKey,
                                                         int32_t stageType)
    : UIBattleSeasonTimeInfo(response, update, textKey), _request(request), _stageType(stageType)
{
}

void UIBattleStageSeasonTimeInfo::AddMessageListener()
{
    UIBattleSeasonTimeInfo::AddMessageListener();
    AddListener(ID::Call_Battle_Stage_Ready);
}

void UIBattleStageSeasonTimeInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                            const engine::Payload& data)
{
    UIBattleSeasonTimeInfo::OnMessage(msgID, sender, data);
    if (msgID != ID::Call_Battle_Stage_Ready)
        return;
    const auto ready = data.As<Msg_BattleStageReady>();
    // A missing record, or one without stage data, counts as another mode and switches the object
    // off.
    const bool inMode =
        ready && ready->StageData && static_cast<int32_t>(ready->StageData->StageType) == _stageType;
    GameObject().SetActive(inMode);
    // Hidden on each stage-ready message because UpdateMin never hides; a warning from an earlier
    // stage would otherwise stay up.
    Show(Window, false);
    if (inMode)
        SendMessage(_request);
}
