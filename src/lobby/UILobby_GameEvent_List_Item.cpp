#include "lobby/UILobby_GameEvent_List_Item.h"

#include <chrono>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "lobby/UILobby_GameEvent_ListParts.h"
#include "model/EventController.h"
#include "model/ModelTime.h"
#include "ui/kit/Helpers.h"

using namespace lobby_game_event;

std::string UILobby_GameEvent_List_Item::PeriodText(const std::string& dateText)
{
    const auto local = ModelTime::ParseToDeviceLocal(dateText, ModelTime::Zoneless::Universal);
    if (!local)
        return std::string();
    return fmt::format("{:%Y/%m/%d %H:%M}", std::chrono::floor<std::chrono::minutes>(*local));
}

void UILobby_GameEvent_List_Item::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    const auto info = _data.As<EventController::GameEventInfo>();
    if (!info)
        return;
    const auto& event = info->EventInfo;
    if (const GameEventTexts* texts = TextsOf(event.type))
    {
        if (TMP_Name)
            TMP_Name->SetText(kit::Text(texts->name));
        if (TMP_Content)
            TMP_Content->SetText(kit::Format(texts->desc, event.value + texts->add));
    }
    if (TMP_Time)
        TMP_Time->SetText(PeriodText(event.from) + " - " + PeriodText(event.until));
}
