/*
 * Lists the heroines that can be put into the grinder and mirrors the grinder's selection on their
 * entries. Build makes a fresh set of shared Info objects when user data is set, when a grinding
 * tab opens and when the grind animation ends. The other messages change those objects in place,
 * and UpdateList then refreshes the display without rebuilding it.
 */
#include "workshop/UIWorkshopGrinderCharList.h"

#include "core/ID_Currency.h"
#include "core/Type_Affiliation.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "ui/NavigationTabs.h"
#include "ui/UICommonRewardSlot.h"
#include "workshop/GrinderRecords.h"
#include "workshop/Msg_LabGrinderValkyrieNumber.h"
#include "workshop/Msg_LabGrinderSelectedCharacter.h"

using Info = UIWorkshopGrinderCharListSlot::Info;

void UIWorkshopGrinderCharList::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    for (MessageID id : {MessageID::Event_Workshop_ChangedTap, MessageID::Event_Recruit_ChangeTap,
                         MessageID::Event_Workshop_Grinder_SelectedCharacter, MessageID::Event_Workshop_Grinder_RemoveCharacter,
                         MessageID::Event_Workshop_Grinder_Click_Reset, MessageID::Event_Workshop_Grinder_SentGrindPacket,
                         MessageID::Event_Workshop_Grinder_GrindError, MessageID::Event_Workshop_Grinder_GrindFxEnd,
                         MessageID::Event_Workshop_Grinder_UpdateCharacterCount})
        AddListener(id);
}

void UIWorkshopGrinderCharList::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(userData);
    Build();
}

void UIWorkshopGrinderCharList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    // Cases that rebuild the list return at once, while those that edit entries break to reach
    // UpdateList at the end. Unrelated messages return through the default and cause no refresh.
    switch (msgID)
    {
    case MessageID::Event_Workshop_ChangedTap:
        if (const auto* tap = data.As<UIWorkshopTap>(); tap != nullptr && *tap == UIWorkshopTap::ValkyrieGrind)
            Build();
        return;
    case MessageID::Event_Recruit_ChangeTap:
        if (const auto* tap = data.As<UIRecruitTap>(); tap != nullptr && *tap == UIRecruitTap::DismantleToken)
            Build();
        return;
    case MessageID::Event_Workshop_Grinder_GrindFxEnd:
        Build();
        return;
    case MessageID::Event_Workshop_Grinder_SelectedCharacter:
        // Marks the picked heroine and unmarks the rest in one pass. SelectedCount is left alone,
        // so heroines chosen earlier keep their numbers.
        if (const auto selected = data.As<Msg_LabGrinderSelectedCharacter>())
            for (const auto& info : _slotInfos)
                info->Selection = info->ValkyrieData == selected->ValkyrieData;
        break;
    case MessageID::Event_Workshop_Grinder_UpdateCharacterCount:
        if (const auto number = data.As<Msg_LabGrinderValkyrieNumber>())
            if (const auto info = EntryOf(number->ValkyrieData))
                info->SelectedCount = number->Count;
        break;
    case MessageID::Event_Workshop_Grinder_RemoveCharacter:
        if (const auto info = EntryOf(data.As<Data_Character_Valkyrie>()))
        {
            info->SelectedCount = 0;
            info->Selection = false;
        }
        break;
    case MessageID::Event_Workshop_Grinder_Click_Reset:
        for (const auto& info : _slotInfos)
        {
            info->SelectedCount = 0;
            info->Selection = false;
        }
        break;
    case MessageID::Event_Workshop_Grinder_SentGrindPacket:
        // Only the highlight goes when a run starts; the counts remain visible until the run ends.
        for (const auto& info : _slotInfos)
            info->Selection = false;
        break;
    // No entry changes here. After a failure the grinder also sends a remove message for each
    // heroine already ground, and that case zeroes her count.
    case MessageID::Event_Workshop_Grinder_GrindError:
        break;
    default:
        return;
    }
    UpdateList();
}

// Matches by object, not by id, so a message must carry the same data object that Build took from
// the user data. A null or unknown heroine gives null, and the callers then change nothing.
std::shared_ptr<Info> UIWorkshopGrinderCharList::EntryOf(const std::shared_ptr<Data_Character_Valkyrie>& valkyrie) const
{
    if (!valkyrie)
        return nullptr;
    for (const auto& info : _slotInfos)
        if (info->ValkyrieData == valkyrie)
            return info;
    return nullptr;
}

void UIWorkshopGrinderCharList::Build()
{
    if (!_userData)
        return;
    // The new entries start unselected with a count of 0, so a rebuild discards whatever the old
    // ones showed.
    _slotInfos.clear();
    // A heroine is left out when her Avatar is 0, which would leave nothing to enter as a count,
    // or when she belongs to the Asirian faction.
    for (const auto& valkyrie : _userData->Valkyries())
        if (valkyrie && valkyrie->Avatar != 0 && valkyrie->AffiliationType() != Type_Affiliation::Asirian)
            _slotInfos.push_back(std::make_shared<Info>(Info{false, 0, valkyrie}));
    if (auto* notice = EmptyNotice.Get())
        notice->SetActive(_slotInfos.empty());
    CreateSlots(_slotInfos);
    _createdSlot = true;
    ++_builds;
}

void UIWorkshopGrinderCharList::CreateSlots(const std::vector<std::shared_ptr<Info>>& entries)
{
    DataList data;
    data.reserve(entries.size());
    // The pointers are shared, not the contents copied, so later edits through _slotInfos reach
    // the entries handed to the list.
    for (const auto& entry : entries)
        data.emplace_back(entry);
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
}

void UIWorkshopGrinderCharList::UpdateList()
{
    UpdateInfos();
}
