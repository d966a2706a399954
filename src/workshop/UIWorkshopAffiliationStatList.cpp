/*
 * Fills the list of research totals for the chosen faction. A faction tap stores that faction's
 * model and Rebuild draws from it; a HouseRunes reply or a language change rebuilds from the
 * stored model without a new lookup. Rebuild clears the old lines first, so two sets of lines are
 * never mixed.
 */
#include "workshop/UIWorkshopAffiliationStatList.h"

#include "core/Type_Affiliation.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "model/Data_Affiliation.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"
#include "workshop/UIWorkshopAffiliationStatListSlot.h"

namespace
{

// Both ends are included in the loop of Rebuild, so a stat outside 1 to 10 is never listed.
constexpr int32_t FirstStat = 1;  // attack
constexpr int32_t LastStat = 10;  // luck

} // namespace

void UIWorkshopAffiliationStatList::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Workshop_Affiliation_Click_Tap);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UIWorkshopAffiliationStatList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Workshop_Affiliation_Click_Tap:
        if (const auto* faction = data.As<Type_Affiliation>())
        {
            // Without user data the model becomes null, and Rebuild then leaves the list empty.
            currentAffiliation = _userData ? _userData->GetAffiliationData(*faction) : nullptr;
            Rebuild();
        }
        break;
    case MessageID::Response_Net_Packet:
        if (const auto packet = data.As<Network::Packet_Base>();
            packet && packet->PacketID == Network::PacketID::HouseRunes)
            Rebuild();
        break;
    case MessageID::Event_TextManager_ChangedLanguage:
        Rebuild();
        break;
    default:
        break;
    }
}

void UIWorkshopAffiliationStatList::Rebuild()
{
    for (const auto& slot : slots)
        if (auto* s = slot.Get())
            engine::GameObject::Destroy(&s->GameObject());
    slots.clear();
    engine::GameObject* content = Content.Get();
    if (!currentAffiliation || content == nullptr)
        return;
    for (int32_t stat = FirstStat; stat <= LastStat; ++stat)
    {
        const auto attribution = static_cast<Type_Attribution>(stat);
        const int32_t value = currentAffiliation->GetStat(attribution);
        if (value == 0)
            continue;
        engine::GameObject* o = engine::Templates::Instantiate(SlotObject, content);
        auto* slot = o != nullptr ? o->GetComponent<UIWorkshopAffiliationStatListSlot>() : nullptr;
        if (slot == nullptr)
            continue;
        const auto line = static_cast<float>(slots.size() / ListLine);
        const auto column = static_cast<float>(slots.size() % ListLine);
        engine::ui::RectTransform::Of(*o).SetAnchoredPosition(
            {SlotStart_X + column * SlotSpace_X, SlotStart_Y - line * SlotSpace_Y});
        slot->UpdateInfo({attribution, value});
        slots.emplace_back(slot);
    }
}
