/*
 * Keeps one recipe in step with the messages of the recruit window. A selection message goes
 * through SelectItem, which sets up the number input, and StoreCount, which records the amount and
 * posts whether the recipe can be sent. Random and history recipes fill the same fields directly,
 * then Announce replays them as selections. Produce sends the finished recipe and holds the packet
 * until its reply or error arrives. Switching to slot mode wipes the recipe, so the production
 * slot has to be set after it.
 */
#include "workshop/UIRecruitWindow.h"

#include <algorithm>
#include <array>

#include "core/ID_Item.h"
#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "model/Data_User.h"
#include "net/Packet_ResearchHero.h"
#include "net/Packet_ResearchHeroGet.h"
#include "tables/Table_Character.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"

namespace
{

using M = MessageID;

constexpr std::array<int32_t, 3> BaseMaterials = {ID_Item::PieceBase_Material_1, ID_Item::PieceBase_Material_2,
                                                  ID_Item::PieceBase_Material_3};
constexpr std::array<int32_t, 6> FactionMaterials = {
    ID_Item::Faction_Material_Rosemary, ID_Item::Faction_Material_Volkslock, ID_Item::Faction_Material_Fairy,
    ID_Item::Faction_Material_Zwaensara, ID_Item::Faction_Material_Asirian, ID_Item::Faction_Material_Veltra};

// An item without a table row gets an empty name.
std::string ItemName(int32_t itemID)
{
    const auto row = Table_Manager::Instance().GetData<Table_Item>(itemID);
    return row ? kit::Text(row->item_name) : std::string();
}

} // namespace

void UIRecruitWindow::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (M id : {M::Event_Workshop_ChangedTap, M::Event_Workshop_ValkyrieProduction_Click_SlotMode,
                 M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode,
                 M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation,
                 M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial,
                 M::Event_Workshop_ValkyrieProduction_ProductionInfo, M::Event_Workshop_ValkyrieProduction_Click_Product,
                 M::Event_Workshop_ValkyrieProduction_Click_Random,
                 M::Event_Workshop_ValkyrieProduction_Click_RecentHistory, M::Event_Workshop_NumberInputValue,
                 M::Event_Workshop_NumberInputValue_MinCheck, M::Response_Net_Packet, M::Response_Net_Error})
        AddListener(id);
}

void UIRecruitWindow::Start()
{
    // Sent immediately, so this window and the other listeners begin in slot mode with an empty
    // recipe.
    SendMessageImmediate(M::Event_Workshop_ValkyrieProduction_Click_SlotMode);
}

void UIRecruitWindow::OnDisable()
{
    // Leaving the tab or the screen drops a half-built recipe.
    SendMessage(M::Event_Workshop_ValkyrieProduction_Click_SlotMode);
}

void UIRecruitWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case M::Event_Workshop_ChangedTap:
        Clear();
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_SlotMode:
        Clear();
        SendMessage(M::Event_Workshop_ValkyrieProduction_ProductionDisable);
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode:
        // A message without a number selects slot 0.
        _currentProductionSlot = data.ValueOr<int>(0);
        _selectedMaterials.clear();
        SendMessage(M::Event_Workshop_ValkyrieProduction_ProductionDisable);
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation:
        SelectItem(data.ValueOr<int>(0), MaterialType::Affiliation);
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial:
        SelectItem(data.ValueOr<int>(0), MaterialType::Material);
        break;
    case M::Event_Workshop_ValkyrieProduction_ProductionInfo:
        if (const auto info = data.As<UIRecruitLatestListSlot::Info>())
            ApplyHistory(*info);
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_Product:
        Produce();
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_Random:
        RandomRecipe();
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_RecentHistory:
        RequestHistory();
        break;
    case M::Event_Workshop_NumberInputValue:
        // The number input is shared, so its answer counts only while this window is visible and
        // an item is selected. Otherwise a number typed for another screen could land in the
        // recipe.
        if (GameObject().ActiveInHierarchy() && _itemID > 0)
            StoreCount(data.ValueOr<int>(0));
        break;
    case M::Event_Workshop_NumberInputValue_MinCheck:
        // The toast names the minimum of the kind being edited: 10 for a faction material, 100 for
        // a base material.
        if (GameObject().ActiveInHierarchy() && _itemID > 0)
            SendMessageImmediate(M::Call_Popup_ShowToast,
                                 kit::Format("ui_valkyrieproduction_notice_1",
                                                  _currentMaterialType == MaterialType::Affiliation ? AffiliationMin
                                                                                                    : MaterialMin));
        break;
    case M::Response_Net_Packet:
        OnReply(data.As<Network::Packet_Base>());
        break;
    case M::Response_Net_Error:
        // Errors of other packets arrive here too, so only the packet this window sent lifts the
        // block. The recipe is kept, and the player can click again without rebuilding it.
        if (const auto packet = data.As<Network::Packet_Base>(); packet && packet == _sent)
            _sent.reset();
        break;
    default:
        break;
    }
}

int32_t UIRecruitWindow::Owned(int32_t itemID) const
{
    // Reads as 0 without user data, which makes every minimum check fail.
    return _userData ? _userData->GetItemCount(itemID) : 0;
}

void UIRecruitWindow::Clear()
{
    _affiliationID = 0;
    _affiliationCount = 0;
    _currentProductionSlot = 0;
    _selectedMaterials.clear();
}

// A missing base material and one stored below 100 are both refused. Counts of 100, 250 and 99
// fail on the last one whatever the faction holds. Produce relies on this check for its map
// lookups.
bool UIRecruitWindow::IsComplete() const
{
    for (int32_t item : BaseMaterials)
    {
        const auto entry = _selectedMaterials.find(item);
        if (entry == _selectedMaterials.end() || entry->second < MaterialMin)
            return false;
    }
    return _affiliationID > 0 && _affiliationCount >= AffiliationMin;
}

// Makes an item the one being edited and opens the number input for it, or hides the input when
// there is no item or too little of it is owned. A valid selection stores a starting count at
// once, so picking an item is enough to put its minimum into the recipe.
void UIRecruitWindow::SelectItem(int32_t itemID, MaterialType type)
{
    _itemID = itemID;
    // Cleared first, so a selection of 0 leaves no kind set and StoreCount then writes to neither
    // part of the recipe.
    _currentMaterialType = MaterialType::None;
    const auto hide = [this]
    {
        SendMessageImmediate(M::Call_Workshop_ResetNumberInput);
        SendMessageImmediate(M::Call_Workshop_NumberInputHide);
    };
    if (itemID < 1)
    {
        hide();
        return;
    }
    _currentMaterialType = type;
    const int32_t owned = Owned(itemID);
    if (type == MaterialType::Material)
    {
        const auto entry = _selectedMaterials.find(itemID);
        int32_t value = entry != _selectedMaterials.end() ? entry->second : 0;
        if (owned < MaterialMin)
        {
            // The zero replaces any earlier count, so a material that has run short can't keep the
            // recipe complete.
            StoreCount(0);
            hide();
            return;
        }
        // A first selection starts at 100, while an earlier count such as 250 is kept. StoreCount
        // below lowers it if less is owned now.
        value = std::max(value, MaterialMin);
        SendMessageImmediate(M::Call_Workshop_SetNumberInputSelectionName, ItemName(itemID));
        SendMessageImmediate(M::Call_Workshop_SetNumberInputMinValue, MaterialMin);
        SendMessageImmediate(M::Call_Workshop_SetNumberInputMaxValue, std::min(owned, MaterialMax));
        SendMessageImmediate(M::Call_Workshop_SetNumberInput, value);
        SendMessageImmediate(M::Call_Workshop_NumberInputShow);
        StoreCount(value);
        return;
    }
    // The count isn't tied to a faction, so it carries over when another one is picked.
    int32_t value = _affiliationCount;
    if (owned < AffiliationMin)
    {
        StoreCount(0);
        _affiliationCount = 0;
        hide();
        return;
    }
    // The minimum is applied before the owned amount. With 25 owned, a carried count of 40 becomes
    // 25 and a count of 0 becomes 10. The check above guarantees at least 10 owned, so the result
    // can't drop below the minimum.
    value = std::min(std::max(value, AffiliationMin), owned);
    SendMessageImmediate(M::Call_Workshop_SetNumberInput, value);
    SendMessageImmediate(M::Call_Workshop_SetNumberInputSelectionName, ItemName(itemID));
    SendMessageImmediate(M::Call_Workshop_SetNumberInputMinValue, AffiliationMin);
    SendMessageImmediate(M::Call_Workshop_SetNumberInputMaxValue, std::min(owned, AffiliationMax));
    SendMessageImmediate(M::Call_Workshop_NumberInputShow);
    StoreCount(value);
}

// Writes the count to whichever part of the recipe is being edited, tells the slots and posts
// readiness again. SelectItem must have set the item and the kind beforehand.
void UIRecruitWindow::StoreCount(int32_t count)
{
    // Capped by what is owned: 500 entered with 320 owned stores 320.
    count = std::min(count, Owned(_itemID));
    if (_currentMaterialType == MaterialType::Material)
    {
        _selectedMaterials[_itemID] = count;
        SendMessage(M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterialValue, count);
    }
    else if (_currentMaterialType == MaterialType::Affiliation)
    {
        // The faction is replaced together with its count, so the recipe holds one faction
        // material at a time.
        _affiliationID = _itemID;
        _affiliationCount = count;
        SendMessage(M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliationValue, count);
    }
    PostReadiness();
}

void UIRecruitWindow::PostReadiness()
{
    SendMessage(IsComplete() ? M::Event_Workshop_ValkyrieProduction_ProductionEnable
                             : M::Event_Workshop_ValkyrieProduction_ProductionDisable);
}

// Draws only from what the player owns. A base material below 100 is left out, so the result may
// be incomplete and the production button then stays disabled.
void UIRecruitWindow::RandomRecipe()
{
    engine::Random& random = engine::Random::Current();
    _selectedMaterials.clear();
    for (int32_t item : BaseMaterials)
        if (const int32_t owned = Owned(item); owned >= MaterialMin)
            _selectedMaterials[item] = random.RangeInclusive(MaterialMin, std::min(owned, MaterialMax));
    // The loop below repeats until it hits a faction with enough material, so it would never end
    // if none had it.
    const bool anyFaction = std::any_of(FactionMaterials.begin(), FactionMaterials.end(),
                                        [this](int32_t item) { return Owned(item) >= AffiliationMin; });
    _affiliationID = 0;
    _affiliationCount = 0;
    if (anyFaction)
    {
        int32_t item = 0;
        do
            item = FactionMaterials[static_cast<size_t>(random.Range(0, static_cast<int32_t>(FactionMaterials.size())))];
        while (Owned(item) < AffiliationMin);
        _affiliationID = item;
        _affiliationCount = random.RangeInclusive(AffiliationMin, std::min(Owned(item), AffiliationMax));
    }
    Announce();
}

// Refills the recipe from an earlier production, limited to what is owned now. The result can fall
// short of the minimums, and IsComplete then refuses it.
void UIRecruitWindow::ApplyHistory(const UIRecruitLatestListSlot::Info& info)
{
    _selectedMaterials.clear();
    const std::array<int32_t, 3> counts = {info.BaseMaterial1, info.BaseMaterial2, info.BaseMaterial3};
    for (size_t i = 0; i < BaseMaterials.size(); ++i)
    {
        const int32_t count = std::clamp(counts[i], 0, MaterialMax);
        const int32_t owned = Owned(BaseMaterials[i]);
        // The recorded count must reach 100, but the owned amount need not: 300 recorded with 50
        // owned stores 50.
        if (count > MaterialMin - 1 && owned > 0)
            _selectedMaterials[BaseMaterials[i]] = std::min(owned, count);
    }
    _affiliationID = info.FactionID;
    // The smallest of the three wins: 40 recorded with 25 owned gives 25.
    _affiliationCount = std::min({Owned(info.FactionID), info.FactionMaterial, AffiliationMax});
    Announce();
}

// Replays the recipe as if the player had picked each item, so the slots redraw through their
// usual messages. The loop walks a copy because the handling it triggers writes to
// _selectedMaterials.
void UIRecruitWindow::Announce()
{
    // Each selection below runs this window's own handling at once; the drawn counts are put
    // back after it, and the faction's count is what that handling leaves.
    const std::map<int32_t, int32_t> drawn = _selectedMaterials;
    const int32_t affiliationID = _affiliationID;
    for (const auto& [item, count] : drawn)
    {
        SendMessageImmediate(M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial, item);
        SendMessageImmediate(M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterialValue, count);
        // SelectItem stores 0 for a material with only 50 owned, and this line restores the 50.
        // That is still below 100, so the recipe stays incomplete.
        _selectedMaterials[item] = count;
    }
    // The faction goes last, which leaves the number input on it, or hidden if there is no faction
    // or too little of its material.
    SendMessageImmediate(M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation, affiliationID);
    SendMessageImmediate(M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliationValue, _affiliationCount);
    // Readiness posted during the replay was judged on half-restored counts, so it is posted once
    // more for the final recipe.
    PostReadiness();
}

void UIRecruitWindow::Produce()
{
    // Every base material must be chosen: a missing one would go out as 0.
    if (_sent || !IsComplete())
        return;
    auto packet = std::make_shared<Network::Packet_ResearchHero>();
    if (auto request = packet->RequestData())
    {
        request->index = _currentProductionSlot;
        request->faction_reagent->item_id = _affiliationID;
        request->faction_reagent->quantity = _affiliationCount;
        request->reagent_counts.clear();
        // The counts carry no item ids, so their order must stay that of BaseMaterials. IsComplete
        // has found all three entries, so at() can't throw.
        for (int32_t item : BaseMaterials)
            request->reagent_counts.push_back(_selectedMaterials.at(item));
    }
    // Stored before sending, so the reply or error can be matched to this very packet and a second
    // click is refused meanwhile.
    _sent = packet;
    SendMessage(M::Request_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
}

// The reply comes back through OnReply. This request isn't kept in _sent, so it doesn't block a
// production.
void UIRecruitWindow::RequestHistory()
{
    SendMessage(M::Request_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(
                                           std::make_shared<Network::Packet_ResearchHeroGet>())));
}

void UIRecruitWindow::OnReply(const std::shared_ptr<Network::Packet_Base>& packet)
{
    if (!packet)
        return;
    if (packet->PacketID == Network::PacketID::ResearchHero)
    {
        // Compared by pointer, so a reply to some other production packet doesn't free this one.
        if (packet == _sent)
            _sent.reset();
        // Slot mode clears the recipe that was just used and is posted before the start of the
        // research is announced.
        SendMessage(M::Event_Workshop_ValkyrieProduction_Click_SlotMode);
        SendMessage(M::Event_Workshop_ValkyrieProduction_ResearchStart);
        return;
    }
    if (packet->PacketID != Network::PacketID::ResearchHeroGet)
        return;
    const auto* get = dynamic_cast<const Network::Packet_ResearchHeroGet*>(packet.get());
    const auto response = get != nullptr ? get->ResponseData() : nullptr;
    if (!response)
        return;
    auto list = std::make_shared<UIRecruitLatestListSlot::InfoList>();
    for (const auto& entry : response->research_history)
    {
        const auto row = Table_Manager::Instance().GetData<Table_Character>(entry.hero_id);
        // A heroine without a table row can't be drawn, so her entry is dropped from the list.
        if (!row)
            continue;
        UIRecruitLatestListSlot::Info info;
        info.ValkyrieName = kit::Text(row->name);
        info.ValkyrieResourceKey = row->image_key;
        info.ValkyrieGrade = row->grade;
        info.ValkyrieAvatar = 1;
        for (const auto& item : entry.items)
        {
            if (item.item_id == ID_Item::PieceBase_Material_1)
                info.BaseMaterial1 = item.quantity;
            else if (item.item_id == ID_Item::PieceBase_Material_2)
                info.BaseMaterial2 = item.quantity;
            else if (item.item_id == ID_Item::PieceBase_Material_3)
                info.BaseMaterial3 = item.quantity;
            else
            {
                // Whatever isn't one of the three base materials is taken as the faction material.
                // If an entry held several, the last would win.
                info.FactionID = item.item_id;
                info.FactionMaterial = item.quantity;
            }
        }
        list->push_back(std::move(info));
    }
    // The popup is pushed first, because the list is handed over in a message meant for after the
    // push.
    SendMessageImmediate(M::Call_UI_Push_Popup, std::string("UIRecruitLatestList"));
    SendMessageImmediate(M::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(M::Event_Workshop_ValkyrieProductionLatestListInfo,
                                                            engine::Payload(list)));
}
