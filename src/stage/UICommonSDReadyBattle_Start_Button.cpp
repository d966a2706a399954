/*
 * Shows the price in one of two blocks, plain or event, or in neither during free play, and posts
 * the start message on a click. SetCost stores IsEvent and SetFreePlay reads it to choose the
 * block to bring back, so SetCost has to run first. The currency icon is set apart from the
 * amounts.
 */
#include "stage/UICommonSDReadyBattle_Start_Button.h"

#include <string>

#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "resources/ResourceLoad.h"
#include "stage/StageWidgets.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

void UICommonSDReadyBattle_Start_Button::SetCost(int32_t defaultCost, int32_t eventCost, bool isEvent)
{
    IsEvent = isEvent;
    // A cost of 0 leaves an event nothing to reduce, so SetCost(0, 0, true) shows a plain 0.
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

void UICommonSDReadyBattle_Start_Button::SetCostCurrency(int32_t type, int32_t itemID)
{
    ResourceLoad::SpritePtr sprite;
    // A portrait is not taken as a cost icon; the sprite then stays empty and the price stands
    // alone.
    if (type != 0)
        if (const auto reward = GameUtil::GetRewardSprite(type, itemID);
            reward && reward->kind != GameUtil::RewardSprite::Kind::Portrait)
            sprite = ResourceLoad::GetIcon(reward->name);
    // Both blocks get the icon, so it is right whichever one SetCost shows.
    for (const auto& icon : {Normal_CostIcon, Event_CostIcon})
    {
        if (!icon)
            continue;
        if (type == 0)
        {
            icon->SetSprite(StaminaIcon);
            kit::Show(icon, true);
        }
        else // a currency without a picture of its own shows its price alone, never as stamina
            kit::Show(icon, ui_sprite::Apply(*icon, sprite));
    }
}

void UICommonSDReadyBattle_Start_Button::OnClickImpl()
{
    SendMessage(MessageID::Event_ReadyBattle_StartBattle);
}
