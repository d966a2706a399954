#include "stage/UICommonSDReadyBattle_Start_Button.h"

#include <string>

#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "stage/StageWidgets.h"
#include "ui/kit/Helpers.h"

void UICommonSDReadyBattle_Start_Button::SetCost(int32_t defaultCost, int32_t eventCost, bool isEvent)
{
    IsEvent = isEvent;
    const bool event = defaultCost != 0 && isEvent;
    kit::Show(EventButton, event);
    kit::Show(NormalButton, !event);
    if (event)
    {
        if (Event_DefaultCost)
        {
            Event_DefaultCost->SetColor(EventColor);
            Event_DefaultCost->SetText(GameUtil::NumberToText(defaultCost));
        }
        if (Event_EventCost)
            Event_EventCost->SetText(GameUtil::NumberToText(eventCost));
    }
    else if (Normal_DefaultCost)
    {
        Normal_DefaultCost->SetColor(engine::Color::White());
        Normal_DefaultCost->SetText(GameUtil::NumberToText(defaultCost));
    }
}

void UICommonSDReadyBattle_Start_Button::SetFreePlay(bool isFree)
{
    kit::Show(EventButton, !isFree && IsEvent);
    kit::Show(NormalButton, !isFree && !IsEvent);
}

void UICommonSDReadyBattle_Start_Button::OnClickImpl()
{
    SendMessage(MessageID::Event_ReadyBattle_StartBattle);
}
