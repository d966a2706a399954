#include "lobby/UILobby_GameEvent_List.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "core/Type_GameEvent.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/ModelTime.h"

namespace
{

struct GameEventTexts
{
    Type_GameEvent type;
    const char* name;
    const char* desc;
    int32_t add; // added to the value for the description
};

// The name and description keys per kind; the arenas state the value plus one.
constexpr GameEventTexts EventTexts[] = {
    {Type_GameEvent::HeartReduce, "ui_event_name_stamina", "ui_event_desc_stamina", 0},
    {Type_GameEvent::StageGold, "ui_event_name_gold", "ui_event_desc_gold", 0},
    {Type_GameEvent::StageItem, "ui_event_name_addreward", "ui_event_desc_addreward", 0},
    {Type_GameEvent::HeartReduceTower, "ui_event_name_tower", "ui_event_desc_tower", 0},
    {Type_GameEvent::DiscountGacha, "ui_event_name_gacha_costdown", "ui_event_desc_gacha_costdown", 0},
    {Type_GameEvent::NormalExp, "ui_event_name_exp", "ui_event_desc_exp", 0},
    {Type_GameEvent::AffiliationResearch, "ui_event_name_band_per_up", "ui_event_desc_band_per_up", 0},
    {Type_GameEvent::PvP, "ui_event_name_pvp", "ui_event_desc_pvp", 1},
    {Type_GameEvent::PvP3vs3, "ui_event_name_3v3", "ui_event_desc_3v3", 1},
};

const GameEventTexts* TextsOf(int32_t type)
{
    for (const auto& entry : EventTexts)
        if (static_cast<int32_t>(entry.type) == type)
            return &entry;
    return nullptr;
}

} // namespace

void UILobby_GameEvent_List::AwakeImpl()
{
    UIListVertical::AwakeImpl();
    SendMessage(MessageID::Request_GameEvent_List);
}

void UILobby_GameEvent_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Response_GameEvent_List);
}

void UILobby_GameEvent_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Response_GameEvent_List)
        SetListInfo(data.As<std::vector<EventController::GameEventInfo>>().get());
}

void UILobby_GameEvent_List::SetListInfo(const std::vector<EventController::GameEventInfo>* events)
{
    DataList items;
    if (events != nullptr)
        for (const auto& event : *events)
            if (TextsOf(event.EventInfo.type) != nullptr && event.IsActive())
                items.emplace_back(std::make_shared<EventController::GameEventInfo>(event));
    CreateSlots(std::move(items));
}

void UILobby_GameEvent_List::CreateSlots(DataList items)
{
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(items));
}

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
