/*
 * Holds the team being edited and turns the editor's messages into changes to it and into save
 * requests. SetUserData fills the heroine and formation lists once and picks the mode from the
 * hand-over store: arena, 3v3 arena or normal teams. Loading a team builds a fresh
 * _currentTeamInfo and marks its members and formation in those shared lists; edits change the
 * same objects and post the team so that the panels redraw. In 3v3 mode edits also go into the
 * side's stored sub-teams, which must not share a heroine. Save then builds the packet that fits
 * the mode.
 */
#include "team/UITeamWindow.h"

#include <algorithm>
#include <functional>

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_User_ChangedTeamName.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "heroine/UICharacterManagement_List.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_ArenaTeams.h"
#include "net/Packet_GroupArenaTeams.h"
#include "net/Packet_Team.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Voice.h"
#include "team/UITeamCharacterListSlot.h"
#include "team/UITeamTap.h"
#include "team/UITeamCharacterList.h"

namespace
{

bool Contains(const std::vector<int32_t>& ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Gives 0 for no heroine or one without data, the same number that stands for an empty place in
// the id lists.
int32_t IdOf(const UITeamWindowRecords::CharacterInfo* character)
{
    return character && character->ValkyrieData ? character->ValkyrieData->ID() : 0;
}

// Takes the packet by its base class, so the three kinds that Save builds go out the same way.
void SendRequest(MessageListener& sender, std::shared_ptr<Network::Packet_Base> packet)
{
    sender.SendMessageImmediate(MessageID::Request_Net_Packet, engine::Payload(std::move(packet)));
}

} // namespace

// OnMessage gets only what is registered, so a new case there needs its id in this list as well.
void UITeamWindow::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_InfoUpdate_AllyTeam,
                         MessageID::Event_Team_ChangedFormation,
                         MessageID::Event_Team_ChangedLeader,
                         MessageID::Event_Team_SelectedTeamSlot,
                         MessageID::Event_Team_SelectionFormation,
                         MessageID::Event_Team_SelectionAI,
                         MessageID::Event_Team_SelectionPlaceCharacter,
                         MessageID::Event_Team_SelectCharacter,
                         MessageID::Event_Team_Click_SaveButton,
                         MessageID::Event_Team_StartLeaderChange,
                         MessageID::Event_Team_EndLeaderChange,
                         MessageID::Event_Team_SelectedLeader,
                         MessageID::Event_TeamList_SelectedTeamData,
                         MessageID::Event_Team_Click_ReleaseFromTeam,
                         MessageID::Event_Team_ChangeSortType,
                         MessageID::Event_Team_ChangeOrder,
                         MessageID::Event_Team_Click_ReadyCharacterEdit,
                         MessageID::Event_TeamFormation_Click_PlacementSelectedCharacter,
                         MessageID::Event_Team_Click_CharacterAutoSelection,
                         MessageID::Call_Team_ChangeTeamName,
                         MessageID::Event_PvPTeam_SelectedTeamSlot,
                         MessageID::Event_PvP3vs3Team_SelectedTeamSlot,
                         MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot,
                         MessageID::Event_PvP3vs3Team_Changed_TeamSlotButton,
                         MessageID::Call_Team_Save,
                         MessageID::Event_CharacterInfo_ValkyrieLevelUp,
                         MessageID::Event_CharacterInfo_NextCharacter,
                         MessageID::Event_CharacterInfo_PrevCharacter})
        AddListener(id);
}

void UITeamWindow::OnDestroyImpl()
{
    // Leaving the editor always sends the team shown once more.
    Save();
}

void UITeamWindow::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = userData;
    // The lists are filled once; a later call only replaces _userData. A null user leaves _init
    // false, so the next call can still fill them.
    if (!userData || _init)
        return;
    _init = true;
    for (const auto& valkyrie : userData->Valkyries())
        if (valkyrie && valkyrie->IsEnable())
            _characterInfoList->push_back(std::make_shared<CharacterInfo>(valkyrie));
    SendMessage(MessageID::Event_Team_CharacterInfoList, engine::Payload(_characterInfoList));

    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Formation_Info>())
        // A formation without a name is a scripted battle's own (the first tutorial battle's
        // team stands in one): the player never owns it, so the editor does not list it.
        if (row && !row->name.empty())
            _formationInfoList->push_back(
                std::make_shared<FormationInfo>(row, userData->GetFormationByID(row->id)));
    // Enabled formations move to the front, and both groups keep their table order.
    std::stable_partition(_formationInfoList->begin(), _formationInfoList->end(),
                          [](const auto& formation) { return formation->IsEnable(); });

    // These two pointers decide the mode for the window's whole life. With neither set the normal
    // teams are edited, and _pvpData wins if both are.
    const auto& store = UIStateInfoManager::Instance();
    _pvpData = store.GetInfo(UIStateInfoManager::Key::TeamUI_PvP_Data).As<Data_PvP>();
    _pvp3vs3Data = store.GetInfo(UIStateInfoManager::Key::TeamUI_PvP3vs3_Data).As<Data_PvP3vs3>();
    SendMessage(MessageID::Event_Team_FormationInfo, engine::Payload(_formationInfoList));

    // The window listens to these messages itself, so the first team loads through the same cases
    // in OnMessage as a later choice.
    if (_pvpData)
        SendMessage(MessageID::Event_PvPTeam_SelectedTeamSlot, 0);
    else if (_pvp3vs3Data)
    {
        // The side has to come first: the sub-slot case asks SideTeams for the list, and that
        // depends on _currentTeamSlot.
        SendMessage(MessageID::Event_PvP3vs3Team_SelectedTeamSlot, 0);
        SendMessage(MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot, 0);
    }
    else
        SendMessage(MessageID::Event_Team_SelectedTeamSlot, 0);
    SendMessage(MessageID::Event_Team_SelectionTap, UITeamTap::Tap::TeamSetting);
}

void UITeamWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    auto& analytics = GameAnalyticsManager::Instance();
    switch (msgID)
    {
    // Only the pointer is replaced. The team shown is not loaded again, so edits under way stay.
    case MessageID::Event_InfoUpdate_AllyTeam:
        if (auto user = data.As<Data_User>())
            _userData = user;
        break;
    case MessageID::Event_Team_ChangedFormation:
        // The formation is compared by pointer, and choosing the one in use again posts nothing.
        if (auto formation = data.As<FormationInfo>();
            formation && _currentTeamInfo && formation != _currentTeamInfo->Formation)
        {
            _currentTeamInfo->Formation = formation;
            SendMessage(MessageID::Event_Team_UpdateFormation);
        }
        break;
    case MessageID::Event_Team_ChangedLeader:
        if (auto slot = data.As<SlotInfo>())
        {
            // One pass sets the new mark and clears the old. A slot without a heroine matches no
            // entry, which leaves nobody marked.
            for (const auto& character : *_characterInfoList)
                character->Leader = character == slot->CharacterInfo;
            analytics.DesignEvent(GameAnalyticsManager::Event1::Teams,
                                  GameAnalyticsManager::Event2::LeaderChange,
                                  "CharacterID" + std::to_string(IdOf(slot->CharacterInfo.get())));
            PostTeam();
        }
        break;
    case MessageID::Event_Team_SelectedTeamSlot:
        if (const int32_t* index = data.As<int32_t>())
        {
            // The request has to go out before the new team is loaded, because UpdateTeamInfo
            // replaces _currentTeamInfo and the edits in it.
            SendMessageImmediate(MessageID::Request_Team_Save);
            _currentTeamSlot = *index;
            if (_userData)
                UpdateTeamInfo(_userData->GetTeamByIndex(*index), -1);
            analytics.DesignEvent(GameAnalyticsManager::Event1::Teams, "TeamSelect" + std::to_string(*index),
                                  "Save");
        }
        break;
    case MessageID::Event_PvPTeam_SelectedTeamSlot:
        if (const int32_t* side = data.As<int32_t>())
        {
            // This comes before _currentTeamSlot changes, since Save reads that field to tell
            // attack from defence; the other way round the old team could be saved under the new
            // side.
            SendMessageImmediate(MessageID::Request_Team_Save);
            _currentTeamSlot = *side;
            if (_pvpData && *side == PvPTeamType_Attack)
                UpdateTeamInfo(_pvpData->AttackTeam, -1);
            else if (_pvpData && *side == PvPTeamType_Defence)
                UpdateTeamInfo(_pvpData->DefenseTeam, -1);
        }
        break;
    case MessageID::Event_PvP3vs3Team_SelectedTeamSlot:
        if (const int32_t* side = data.As<int32_t>())
        {
            SendMessageImmediate(MessageID::Request_Team_Save);
            // The side alone loads nothing. The team changes with the sub-slot message that
            // follows.
            _currentTeamSlot = *side;
        }
        break;
    case MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot:
        if (const int32_t* position = data.As<int32_t>())
        {
            // Set before the calls below, which treat this position as the edited one:
            // UpdatePvP3vs3FormationInfo leaves it out of its numbering.
            _currentTeamSubSlot = *position;
            if (auto* teams = SideTeams();
                teams && *position >= 0 && static_cast<size_t>(*position) < teams->size())
                UpdateTeamInfo((*teams)[static_cast<size_t>(*position)], *position);
            UpdatePvP3vs3FormationInfo();
        }
        break;
    case MessageID::Event_PvP3vs3Team_Changed_TeamSlotButton:
        if (const int32_t* position = data.As<int32_t>())
            ChangeSubTeamPosition(*position);
        break;
    case MessageID::Event_Team_SelectionFormation:
        if (auto formation = data.As<FormationInfo>(); formation && _currentTeamInfo)
        {
            _currentTeamInfo->Formation = formation;
            // All marks are cleared before the new one is set, so that one formation at most is
            // shown as equipped.
            for (const auto& info : *_formationInfoList)
                info->Equipped = false;
            formation->Equipped = true;
            // Does nothing outside 3v3 mode, where SideTeams gives null; the same holds for
            // UpdatePvP3vs3FormationInfo, so neither call needs a mode check.
            UpdatePvP3vs3Team();
            PostTeam();
            SendMessage(MessageID::Event_Team_UpdateFormation);
            UpdatePvP3vs3FormationInfo();
            analytics.DesignEvent(GameAnalyticsManager::Event1::Teams,
                                  GameAnalyticsManager::Event2::FormationChange,
                                  "FormationID" + std::to_string(formation->ID()));
        }
        break;
    case MessageID::Event_Team_SelectionAI:
        if (const Type_AI* ai = data.As<Type_AI>(); ai && _currentTeamInfo)
        {
            _currentTeamInfo->AIType = *ai;
            PostTeam();
        }
        break;
    case MessageID::Event_Team_SelectionPlaceCharacter:
        if (auto slot = data.As<SlotInfo>())
            PlaceCharacter(slot);
        break;
    case MessageID::Event_Team_SelectCharacter:
        // The payload is a reference to a list item that may be gone by now, hence the second
        // check.
        if (auto item = data.As<engine::Ref<UITeamCharacterListSlot>>(); item && item->Get())
            _currentSelectedCharacterInfo = item->Get()->CharacterInfo();
        break;
    case MessageID::Event_Team_Click_ReadyCharacterEdit:
    case MessageID::Event_TeamFormation_Click_PlacementSelectedCharacter:
        if (auto slot = data.As<SlotInfo>())
            _currentSelectedCharacterInfo = slot->CharacterInfo;
        break;
    case MessageID::Event_Team_Click_SaveButton:
        SendMessage(MessageID::Event_Team_UpdateFormation);
        break;
    case MessageID::Event_Team_StartLeaderChange:
    case MessageID::Event_Team_EndLeaderChange:
        // The lock is active from the start of a leader change to its end.
        if (auto* lock = LeaderChangeInputLock.Get())
            lock->SetActive(msgID == MessageID::Event_Team_StartLeaderChange);
        break;
    case MessageID::Event_Team_SelectedLeader:
        if (auto slot = data.As<SlotInfo>(); slot && slot->CharacterInfo && _currentTeamInfo)
        {
            // Clearing the whole team first keeps it at one leader whichever slot was marked
            // before.
            for (const auto& each : _currentTeamInfo->SlotList)
                if (each->CharacterInfo)
                    each->CharacterInfo->Leader = false;
            slot->CharacterInfo->Leader = true;
            PostTeam();
        }
        break;
    case MessageID::Event_TeamList_SelectedTeamData:
        if (auto team = data.As<Data_Team_Valkyrie>(); team && _currentTeamInfo)
        {
            // Copies another team's line-up into the one being edited. Passing the present
            // TeamIndex keeps the target: with team 1 open, choosing team 3 still saves to index
            // 1.
            if (_pvp3vs3Data)
                Update3vs3TeamInfo(team, _currentTeamInfo->TeamIndex);
            else
                UpdateTeamInfo(team, _currentTeamInfo->TeamIndex);
        }
        break;
    case MessageID::Event_Team_Click_ReleaseFromTeam:
        if (auto slot = data.As<SlotInfo>())
            ReleaseCharacter(slot);
        break;
    case MessageID::Event_Team_ChangeSortType:
        if (const auto* sort = data.As<UITeamCharacterList::Type_Sort>())
        {
            _sortType = *sort;
            RearrangeCharacterList();
        }
        break;
    case MessageID::Event_Team_ChangeOrder:
        if (const auto* order = data.As<UITeamCharacterList::Type_Order>())
        {
            _orderType = *order;
            RearrangeCharacterList();
        }
        break;
    case MessageID::Event_Team_Click_CharacterAutoSelection:
        AutoSelect();
        break;
    case MessageID::Call_Team_ChangeTeamName:
        if (auto name = data.As<Msg_User_ChangedTeamName>(); name && _currentTeamInfo)
        {
            // A new name is saved at once, together with the other edits made so far.
            _currentTeamInfo->TeamName = name->TeamName;
            Save();
        }
        break;
    case MessageID::Call_Team_Save:
        Save();
        break;
    case MessageID::Event_CharacterInfo_ValkyrieLevelUp:
        // A level-up can change the values the list is sorted by, so the order is built again
        // before the team is posted.
        RearrangeCharacterList();
        PostTeam();
        break;
    case MessageID::Event_CharacterInfo_NextCharacter:
        PageCharacter(data, 1);
        break;
    case MessageID::Event_CharacterInfo_PrevCharacter:
        PageCharacter(data, -1);
        break;
    default:
        break;
    }
}

// Returns the sub-teams of the side being edited, or null outside 3v3 mode and for an unknown
// side. Callers use null as the sign that there is no 3v3 work to do. The pointer leads into
// _pvp3vs3Data, so writes through it change the stored teams.
std::vector<std::shared_ptr<Data_Team_Valkyrie>>* UITeamWindow::SideTeams() const
{
    if (!_pvp3vs3Data)
        return nullptr;
    if (_currentTeamSlot == PvPTeamType_Attack)
        return &_pvp3vs3Data->AttackTeams;
    if (_currentTeamSlot == PvPTeamType_Defence)
        return &_pvp3vs3Data->DefenseTeams;
    return nullptr;
}

// The marks sit in lists shared by all teams. Without this reset the members of the team left
// behind would still count as placed when the next one is loaded.
void UITeamWindow::ResetModel()
{
    for (const auto& character : *_characterInfoList)
    {
        character->SlotIndex = -1;
        character->Leader = false;
    }
    for (const auto& formation : *_formationInfoList)
        formation->Equipped = false;
}

std::shared_ptr<UITeamWindow::CharacterInfo> UITeamWindow::FindCharacter(int32_t id) const
{
    for (const auto& character : *_characterInfoList)
        if (IdOf(character.get()) == id)
            return character;
    return nullptr;
}

std::shared_ptr<UITeamWindow::FormationInfo> UITeamWindow::FindFormation(int32_t id) const
{
    for (const auto& formation : *_formationInfoList)
        if (formation->ID() == id)
            return formation;
    return nullptr;
}

// The payload shares _currentTeamInfo and does not copy it. Receivers that keep the pointer see
// later edits too, but need this message to know when to redraw.
void UITeamWindow::PostTeam()
{
    SendMessage(MessageID::Event_Team_UpdateTeamInfo, engine::Payload(_currentTeamInfo));
}

// Begins a fresh working team; formation and heroines are filled in by the caller.
// _currentTeamInfo is a new object each time, so anything needed from the old one must be read
// before this call.
void UITeamWindow::StartTeam(const Data_Team_Valkyrie& teamData, int32_t index)
{
    ResetModel();
    _currentTeamInfo = std::make_shared<TeamInfo>();
    _currentTeamInfo->TeamName = teamData.Name();
    // A negative index takes the stored team's own: -1 with a team at Index 2 gives 2, while 0
    // stays 0.
    _currentTeamInfo->TeamIndex = index >= 0 ? index : teamData.Index;
    _currentTeamInfo->AIType = teamData.AIType;
}

// Puts the stored heroines at their stored positions, leaving out those that skip names or that
// are not in the list. A gap is not closed: if the second of four is skipped, slot 1 stays empty
// and the others keep 0, 2 and 3.
void UITeamWindow::PlaceStored(const Data_Team_Valkyrie& teamData, const std::function<bool(int32_t)>& skip)
{
    const auto valkyries = teamData.Valkyries();
    for (size_t i = 0; i < valkyries.size() && i < _currentTeamInfo->SlotList.size(); ++i)
    {
        if (!valkyries[i] || skip(valkyries[i]->ID()))
            continue;
        auto character = FindCharacter(valkyries[i]->ID());
        if (!character)
            continue;
        _currentTeamInfo->SlotList[i]->CharacterInfo = character;
        character->SlotIndex = static_cast<int32_t>(i);
        // A stored leader outside the team leaves the team without a leader mark.
        character->Leader = teamData.LeaderID() == valkyries[i]->ID();
    }
}

// Sees to it that a team with heroines has a leader. An existing leader is kept, and an empty team
// stays without one. Needed wherever the leader may have been left out or released.
void UITeamWindow::LeadWithFirstFilled()
{
    if (_currentTeamInfo->LeaderID() != 0)
        return;
    for (const auto& slot : _currentTeamInfo->SlotList)
        if (slot->CharacterInfo)
        {
            slot->CharacterInfo->Leader = true;
            return;
        }
}

void UITeamWindow::UpdateTeamInfo(const std::shared_ptr<Data_Team_Valkyrie>& teamData, int32_t index)
{
    // A missing team, such as an index the player has none at, leaves the present one loaded.
    if (!teamData)
        return;
    StartTeam(*teamData, index);
    // A team without a formation takes the player's first, so that its heroines stand apart.
    const auto formation = teamData->Formation ? teamData->Formation
                           : _userData          ? DefaultFormation(*_userData)
                                                : nullptr;
    // The team takes the entry of _formationInfoList and not the stored object, because the
    // Equipped mark and the pointer comparisons work on the list's entries. If the list has no
    // such id, the team stays without a formation.
    if (formation)
        if ((_currentTeamInfo->Formation = FindFormation(formation->ID())))
            _currentTeamInfo->Formation->Equipped = true;
    PlaceStored(*teamData, [](int32_t) { return false; });
    // Must follow PlaceStored, since the order of the list depends on the slot indexes set there.
    RearrangeCharacterList();
    PostTeam();
    SendMessage(MessageID::Event_Team_UpdateFormation);
}

// The 3v3 form of loading: a heroine or formation already used on this side is not taken a second
// time, and the result is written into the stored sub-teams before it is posted.
void UITeamWindow::Update3vs3TeamInfo(const std::shared_ptr<Data_Team_Valkyrie>& teamData, int32_t index)
{
    auto* teams = SideTeams();
    if (!teamData || !teams)
        return;
    // Looks only at the other sub-teams. The edited one is about to be overwritten, so its
    // heroines are free to be taken.
    auto heldElsewhere = [&](int32_t id)
    {
        for (size_t i = 0; i < teams->size(); ++i)
            if (static_cast<int32_t>(i) != _currentTeamSubSlot && (*teams)[i] &&
                Contains((*teams)[i]->ValkyrieIDs(), id))
                return true;
        return false;
    };
    const auto valkyries = teamData->Valkyries();
    // If every entry is a heroine held by another sub-team, the copy would come out empty, so the
    // present team is kept. An empty source list also ends here, as all_of is true for it.
    const bool allHeld = std::all_of(valkyries.begin(), valkyries.end(),
                                     [&](const auto& v) { return v && heldElsewhere(v->ID()); });
    if (allHeld)
        return;

    // Read before StartTeam, which replaces _currentTeamInfo.
    const auto kept = _currentTeamInfo ? _currentTeamInfo->Formation : nullptr;
    StartTeam(*teamData, index);
    if (teamData->Formation)
    {
        const int32_t id = teamData->Formation->ID();
        const bool used =
            std::any_of(teams->begin(), teams->end(),
                        [id](const auto& t) { return t && t->Formation && t->Formation->ID() == id; });
        // If a sub-team of this side already uses the source's formation, the edited one keeps
        // what it had before the copy.
        _currentTeamInfo->Formation = used ? kept : FindFormation(id);
        if (_currentTeamInfo->Formation)
            _currentTeamInfo->Formation->Equipped = true;
    }
    else if (_userData)
    {
        // A sub-team without a formation takes the player's first one the side's other
        // sub-teams do not use.
        if (const auto formation = DefaultFormation(*_userData, OtherSubTeamFormations(_currentTeamSubSlot)))
            if ((_currentTeamInfo->Formation = FindFormation(formation->ID())))
                _currentTeamInfo->Formation->Equipped = true;
    }
    PlaceStored(*teamData, heldElsewhere);
    // The source's leader may be among the heroines left out, so the mark may have to pass to the
    // first one placed.
    LeadWithFirstFilled();
    RearrangeCharacterList();
    UpdatePvP3vs3Team();
    PostTeam();
    SendMessage(MessageID::Event_Team_UpdateFormation);
}

// Writes the edited team over its stored record and takes its heroines out of the side's other
// sub-teams. If heroine 7 is placed in sub-team 0 while sub-team 2 still holds her, she is removed
// from sub-team 2. The last edit therefore wins, and no heroine of the edited team stands twice on
// a side.
void UITeamWindow::WriteSubTeams()
{
    auto* teams = SideTeams();
    if (!teams || !_currentTeamInfo || !_userData)
        return;
    const auto ids = _currentTeamInfo->CharacterIDs();
    for (size_t i = 0; i < teams->size(); ++i)
    {
        auto& team = (*teams)[i];
        if (!team)
            continue;
        const auto index = static_cast<int32_t>(i);
        if (index == _currentTeamSubSlot)
        {
            // A team without a formation keeps none rather than one of id 0.
            const auto& formation = _currentTeamInfo->Formation;
            team->Set(index, _currentTeamInfo->TeamName, _currentTeamInfo->LeaderID(),
                      formation ? _userData->GetFormationByID(formation->ID()) : nullptr, ids);
            continue;
        }
        // Walks over a copy of the ids, because RemoveValkyrie changes the team during the loop.
        // Ids of 0 are empty places and are passed over.
        for (const int32_t id : std::vector<int32_t>(team->ValkyrieIDs()))
            if (id > 0 && Contains(ids, id))
                team->RemoveValkyrie(id);
    }
}

void UITeamWindow::UpdatePvP3vs3Team()
{
    WriteSubTeams();
}

// Notes on each formation which other sub-team uses it, counted from 1: the third one (i = 2)
// gives 3. A 0 means that no other sub-team does; the edited team's own choice is not counted.
void UITeamWindow::UpdatePvP3vs3FormationInfo()
{
    auto* teams = SideTeams();
    if (!teams)
        return;
    for (const auto& formation : *_formationInfoList)
    {
        formation->PvP3vs3TeamNumber = 0;
        for (size_t i = 0; i < teams->size(); ++i)
        {
            const auto& team = (*teams)[i];
            if (static_cast<int32_t>(i) != _currentTeamSubSlot && team && team->Formation &&
                team->Formation->ID() == formation->ID())
            {
                formation->PvP3vs3TeamNumber = static_cast<int32_t>(i) + 1;
                break;
            }
        }
    }
}

// Negative means that a comes before b. The ids are widened to 64 bits before the subtraction so
// that the difference cannot overflow.
int64_t UITeamWindow::Compare(const CharacterInfo& a, const CharacterInfo& b,
                              UITeamCharacterList::Type_Sort sortType,
                              UITeamCharacterList::Type_Order orderType)
{
    // An entry without data counts as id 0 and so comes before any positive id.
    if (!a.ValkyrieData || !b.ValkyrieData)
        return static_cast<int64_t>(IdOf(&a)) - IdOf(&b);
    const int32_t key = static_cast<int32_t>(sortType);
    // A sort outside the known kinds falls back to ascending id, whatever the order type is.
    if (key < 0 || key >= static_cast<int32_t>(UITeamCharacterList::Type_Sort::Max))
        return static_cast<int64_t>(a.ValkyrieData->ID()) - b.ValkyrieData->ID();
    // The enums are converted by number, so both lists must keep their sort kinds and order types
    // in the same sequence.
    return UICharacterManagement_List::Compare(
        *a.ValkyrieData, *b.ValkyrieData, static_cast<UICharacterManagement_List::Type_Sort>(key),
        static_cast<UICharacterManagement_List::Type_Order>(orderType));
}

// Puts the team's members first and the rest after them, each group sorted by the chosen sort and
// order. Entries that compare equal keep their places. It has to run after each change of a
// SlotIndex, or a heroine stays in the wrong group.
void UITeamWindow::RearrangeCharacterList()
{
    auto members = std::stable_partition(_characterInfoList->begin(), _characterInfoList->end(),
                                         [](const auto& c) { return c->SlotIndex >= 0; });
    auto less = [this](const auto& a, const auto& b)
    {
        return Compare(*a, *b, _sortType, _orderType) < 0;
    };
    // The boundary found above stays valid, since sorting within each part moves nothing across
    // it.
    std::stable_sort(_characterInfoList->begin(), members, less);
    std::stable_sort(members, _characterInfoList->end(), less);
}

std::shared_ptr<Network::TeamInfo> UITeamWindow::CreateTeamInfo(const TeamInfo& currentTeamInfo) const
{
    auto info = std::make_shared<Network::TeamInfo>();
    info->name = currentTeamInfo.TeamName;
    // Loading a team gives it a formation, its own or else the player's first, and the team
    // goes out with it. Only a player who owns no formation (every account starts with one)
    // has a team without: its record keeps the wire's default, no formation id (0).
    if (currentTeamInfo.Formation)
    {
        info->formation_id = currentTeamInfo.Formation->ID();
        // Save clears this mark on all formations first, so it is set again here for the one in
        // use.
        currentTeamInfo.Formation->Equipped = true;
    }
    info->hero_ids = currentTeamInfo.CharacterIDs();
    // Without a marked leader the record keeps its default leader id.
    for (const auto& slot : currentTeamInfo.SlotList)
        if (slot->CharacterInfo && slot->CharacterInfo->Leader)
            info->leader_hero_id = IdOf(slot->CharacterInfo.get());
    return info;
}

// Builds the record from a stored team. Save uses it for the 3v3 sub-teams that are not open in
// the editor.
std::shared_ptr<Network::TeamInfo> UITeamWindow::CreateTeamInfo(const Data_Team_Valkyrie& teamData)
{
    auto info = std::make_shared<Network::TeamInfo>();
    info->name = teamData.Name();
    // The 3v3 first visit and the editor store each team with a formation of the player's; a
    // stored team without one (its formation is not the player's) keeps no formation id (0).
    if (teamData.Formation)
        info->formation_id = teamData.Formation->ID();
    // Exactly the four places of a team go out: a longer slot list keeps its first four.
    info->hero_ids = {0, 0, 0, 0};
    const auto& ids = teamData.ValkyrieIDs();
    // A shorter list leaves zeros at the end: ids 11, 12 and 13 give 11, 12, 13, 0. The smaller of
    // the two sizes keeps the copy inside both lists.
    std::copy_n(ids.begin(), std::min(ids.size(), info->hero_ids.size()), info->hero_ids.begin());
    // The leader must be among the four ids sent. Otherwise the first filled place leads: 0, 12,
    // 13, 0 gives 12. Four empty places leave the default.
    if (teamData.LeaderID() != 0 && Contains(info->hero_ids, teamData.LeaderID()))
        info->leader_hero_id = teamData.LeaderID();
    else
        for (const int32_t id : info->hero_ids)
            if (id != 0)
            {
                info->leader_hero_id = id;
                break;
            }
    info->attack_power = 0;
    return info;
}

// Gives the player's first formation that is not in taken. With 5 and 8 owned, taken {5} gives 8.
// If all are taken the first owned one is used again, here 5, and a player without formations gets
// null.
std::shared_ptr<Data_Formation> UITeamWindow::DefaultFormation(const Data_User& userData,
                                                               const std::vector<int32_t>& taken)
{
    const auto& owned = userData.FormationList();
    for (const auto& formation : owned)
        if (formation && !Contains(taken, formation->ID()))
            return formation;
    return owned.empty() ? nullptr : owned.front();
}

// Collects the formations in use on the side, leaving out the sub-team asked about. That one need
// not be the edited one, since Save asks for each sub-team that has no formation.
std::vector<int32_t> UITeamWindow::OtherSubTeamFormations(int32_t subSlot) const
{
    std::vector<int32_t> ids;
    if (const auto* teams = SideTeams())
        for (size_t i = 0; i < teams->size(); ++i)
        {
            const auto& team = (*teams)[i];
            if (static_cast<int32_t>(i) == subSlot || !team)
                continue;
            // The edited sub-team's stored record may lag behind the editor's choice.
            if (static_cast<int32_t>(i) == _currentTeamSubSlot && _currentTeamInfo)
            {
                if (_currentTeamInfo->Formation)
                    ids.push_back(_currentTeamInfo->Formation->ID());
            }
            else if (team->Formation)
                ids.push_back(team->Formation->ID());
        }
    return ids;
}

void UITeamWindow::Save()
{
    // Before a team is loaded there is nothing to send, which also covers a window destroyed
    // early.
    if (!_init || !_currentTeamInfo)
        return;
    for (const auto& formation : *_formationInfoList)
        formation->Equipped = false;
    // Everything but defence counts as attack. Normal teams do not use this value.
    const std::string side =
        _currentTeamSlot == PvPTeamType_Defence ? PvPTeamNetType_Defence : PvPTeamNetType_Attack;
    if (_pvpData)
    {
        auto packet = std::make_shared<Network::Packet_ArenaTeams>(side);
        packet->RequestData()->team = CreateTeamInfo(*_currentTeamInfo);
        // No record carries the AI style: the stored arena team keeps it for this run.
        auto& stored = _currentTeamSlot == PvPTeamType_Defence ? _pvpData->DefenseTeam : _pvpData->AttackTeam;
        if (stored)
            stored->AIType = _currentTeamInfo->AIType;
        SendRequest(*this, packet);
    }
    else if (_pvp3vs3Data)
    {
        auto packet = std::make_shared<Network::Packet_GroupArenaTeams>(side);
        auto request = packet->RequestData();
        // Brings the records up to date first, because the other sub-teams are sent from them and
        // could otherwise still list a heroine who has moved to the edited one.
        WriteSubTeams();
        if (auto* teams = SideTeams())
            for (size_t i = 0; i < teams->size(); ++i)
            {
                // The edited sub-team goes out from the editor's copy, the others from their
                // records. They are added in the order of their positions on the side.
                if (static_cast<int32_t>(i) == _currentTeamSubSlot)
                {
                    request->teams.push_back(*CreateTeamInfo(*_currentTeamInfo));
                    if ((*teams)[i])
                        (*teams)[i]->AIType = _currentTeamInfo->AIType;
                }
                else if (const auto& team = (*teams)[i])
                {
                    // The choice is stored in the sub-team, so the next one without a formation
                    // finds it taken. Two such sub-teams therefore get different formations as
                    // long as the player owns enough of them.
                    if (!team->Formation)
                        team->Formation = DefaultFormation(*_userData, OtherSubTeamFormations(static_cast<int32_t>(i)));
                    request->teams.push_back(*CreateTeamInfo(*team));
                }
            }
        SendRequest(*this, packet);
    }
    else
    {
        auto packet = std::make_shared<Network::Packet_Team>();
        packet->RequestData()->index = _currentTeamInfo->TeamIndex;
        packet->RequestData()->team = CreateTeamInfo(*_currentTeamInfo);
        SendRequest(*this, packet);
    }
}

void UITeamWindow::PlayChoiceVoice(const CharacterInfo& character)
{
    if (!character.ValkyrieData)
        return;
    // A heroine without a row in the voice table is placed without a sound.
    if (auto voice = Table_Manager::Instance().GetData<Table_Voice>(character.ValkyrieData->ID()))
        SendMessage(MessageID::Call_Audio_Voice_One,
                    GameUtil::GetRandomText(voice->ui_choice, engine::Random::Current()));
}

// Puts the selected heroine into target. If she was in the team already, the two slots swap; if
// she comes from outside, whoever stood there leaves the team. The slot is changed in place, so it
// has to be one of _currentTeamInfo's own.
void UITeamWindow::PlaceCharacter(const std::shared_ptr<SlotInfo>& target)
{
    const auto selected = _currentSelectedCharacterInfo;
    if (!selected || !_currentTeamInfo || target->SlotIndex < 0 ||
        static_cast<size_t>(target->SlotIndex) >= _currentTeamInfo->SlotList.size())
        return;
    // Only a heroine joining the team speaks, not one changing places. The test must come before
    // her SlotIndex is overwritten.
    if (selected->SlotIndex < 0)
        PlayChoiceVoice(*selected);
    const auto other = target->CharacterInfo;
    if (other != selected)
    {
        // Kept for the swap. With A in slot 0 moved onto B in slot 2, previous is 0: slot 2 gets
        // A, slot 0 gets B, and B's index becomes 0. If slot 2 was empty, slot 0 ends up empty.
        const int32_t previous = selected->SlotIndex;
        target->CharacterInfo = selected;
        selected->SlotIndex = target->SlotIndex;
        if (previous >= 0 && static_cast<size_t>(previous) < _currentTeamInfo->SlotList.size())
        {
            _currentTeamInfo->SlotList[static_cast<size_t>(previous)]->CharacterInfo = other;
            if (other)
                other->SlotIndex = previous;
        }
        else if (other)
        {
            // Leaving the team also takes the leader mark away, so that a heroine outside it is
            // not marked.
            other->SlotIndex = -1;
            other->Leader = false;
        }
    }
    // Happens when the leader was replaced or the team was empty: the heroine just placed takes
    // over.
    if (_currentTeamInfo->LeaderID() == 0)
        selected->Leader = true;
    RearrangeCharacterList();
    UpdatePvP3vs3Team();
    PostTeam();
}

// Takes a heroine out of the team and, if she led it, passes the mark to the first one left.
void UITeamWindow::ReleaseCharacter(const std::shared_ptr<SlotInfo>& target)
{
    if (!_currentTeamInfo)
        return;
    const auto filled = std::count_if(_currentTeamInfo->SlotList.begin(), _currentTeamInfo->SlotList.end(),
                                      [](const auto& slot) { return slot->CharacterInfo != nullptr; });
    // The last heroine cannot be released, so a team never becomes empty this way.
    if (filled < 2 || !target->CharacterInfo)
        return;
    // Sent before the slot is emptied. The payload is the shared slot itself and not a copy.
    SendMessage(MessageID::Call_Team_ReleaseFormTeam, engine::Payload(target));
    // Held here because the reset below drops the slot's pointer while her marks still have to be
    // cleared.
    const auto released = target->CharacterInfo;
    target->CharacterInfo.reset();
    released->SlotIndex = -1;
    released->Leader = false;
    LeadWithFirstFilled();
    RearrangeCharacterList();
    UpdatePvP3vs3Team();
    PostTeam();
}

// Takes the four with the most power and lines them up by defence, highest first. With powers 90,
// 80, 70, 60 and 50 the last one drops out; if the others have defence 10, 40, 20 and 30, the
// order becomes 80, 60, 70, 90. Each candidate must have ValkyrieData, which both lists built in
// AutoSelect make sure of.
UITeamWindow::CharacterList UITeamWindow::AutoSelection(CharacterList candidates)
{
    // Both sorts leave equal values in list order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b)
                     { return a->ValkyrieData->Power > b->ValkyrieData->Power; });
    if (candidates.size() > 4)
        candidates.resize(4);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b)
                     { return a->ValkyrieData->DefenceAbility_UI() > b->ValkyrieData->DefenceAbility_UI(); });
    return candidates;
}

// Replaces the whole line-up, and the first one picked leads. Fewer than four leave the last slots
// empty.
void UITeamWindow::FillTeam(const CharacterList& picked)
{
    // The old team is cleared completely before anyone is placed. The picked heroines may be
    // former members, and clearing slot by slot during placement could wipe marks just set.
    for (const auto& slot : _currentTeamInfo->SlotList)
    {
        if (slot->CharacterInfo)
        {
            slot->CharacterInfo->SlotIndex = -1;
            slot->CharacterInfo->Leader = false;
        }
        slot->CharacterInfo.reset();
    }
    for (size_t i = 0; i < picked.size() && i < _currentTeamInfo->SlotList.size(); ++i)
    {
        _currentTeamInfo->SlotList[i]->CharacterInfo = picked[i];
        picked[i]->SlotIndex = static_cast<int32_t>(i);
        picked[i]->Leader = i == 0;
    }
}

void UITeamWindow::AutoSelect()
{
    if (!_currentTeamInfo)
        return;
    // The mode is read again from the hand-over store.
    const auto arena3vs3 = UIStateInfoManager::Instance()
                               .GetInfo(UIStateInfoManager::Key::TeamUI_PvP3vs3_Data)
                               .As<Data_PvP3vs3>();
    CharacterList candidates;
    // Normal teams and the single arena choose from all enabled heroines; there are no sub-teams
    // to respect.
    if (!arena3vs3 || !_pvp3vs3Data)
    {
        for (const auto& character : *_characterInfoList)
            if (character->ValkyrieData && character->ValkyrieData->IsEnable())
                candidates.push_back(character);
        FillTeam(AutoSelection(std::move(candidates)));
        RearrangeCharacterList();
        PostTeam();
        return;
    }
    auto* teams = SideTeams();
    // The edited sub-team is known by its Index and not by its position in the list. The checks
    // come first, so a missing one gives -1.
    const int32_t currentIndex = teams && _currentTeamSubSlot >= 0 &&
                                         static_cast<size_t>(_currentTeamSubSlot) < teams->size() &&
                                         (*teams)[static_cast<size_t>(_currentTeamSubSlot)]
                                     ? (*teams)[static_cast<size_t>(_currentTeamSubSlot)]->Index
                                     : -1;
    for (const auto& character : *_characterInfoList)
    {
        if (!character->ValkyrieData)
            continue;
        bool held = false;
        // Heroines of the other sub-teams are no candidates, so filling one team does not take
        // members from another.
        for (const auto& team : teams ? *teams : std::vector<std::shared_ptr<Data_Team_Valkyrie>>())
            held = held || (team && team->Index != currentIndex &&
                            Contains(team->ValkyrieIDs(), IdOf(character.get())));
        if (!held)
            candidates.push_back(character);
    }
    FillTeam(AutoSelection(std::move(candidates)));
    SendMessageImmediate(MessageID::Request_Team_Save);
    RearrangeCharacterList();
    // Comes after FillTeam, so that the stored sub-team receives the new line-up.
    UpdatePvP3vs3Team();
    PostTeam();
}

// Moves the edited sub-team to another position on its side, with the editor following it there.
void UITeamWindow::ChangeSubTeamPosition(int32_t position)
{
    // The stored records are what changes position, so the edits have to be in them before the
    // move.
    UpdatePvP3vs3Team();
    if (!_pvp3vs3Data)
        return;
    if (_currentTeamSlot == PvPTeamType_Attack)
        _pvp3vs3Data->ChangeAttackTeamPosition(_currentTeamSubSlot, position);
    else if (_currentTeamSlot == PvPTeamType_Defence)
        _pvp3vs3Data->ChangeDefenceTeamPosition(_currentTeamSubSlot, position);
    // Must be set before Save, which sends the editor's team at this position. With the old value
    // it would go out in the wrong place.
    _currentTeamSubSlot = position;
    Save();
    // Handled by this window too: it loads the team at its new position and renews the formations'
    // sub-team numbers.
    SendMessage(MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot, position);
}

// Posts the next or previous enabled heroine in the list's present order, so paging runs through
// the team's members first.
void UITeamWindow::PageCharacter(const engine::Payload& shown, int step)
{
    const auto& list = *_characterInfoList;
    const int count = static_cast<int>(list.size());
    // A list without an enabled heroine has nobody to page to.
    if (std::none_of(list.begin(), list.end(), [](const auto& c) { return c->IsEnable; }))
        return;
    const auto current = shown.As<Data_Character_Valkyrie>();
    int index = -1;
    for (int i = 0; current && i < count; ++i)
        if (IdOf(list[static_cast<size_t>(i)].get()) == current->ID())
            index = i;
    // For a heroine not in the list, stepping back begins past the end: with 5 entries, 5 - 1
    // gives the last one, 4. Stepping forward from -1 gives 0 without any help.
    if (index < 0 && step < 0)
        index = count;
    // Wraps round at both ends. Adding count keeps the value from going negative: index 0 and step
    // -1 among 5 give 4. The loop ends because at least one entry is enabled, as checked above;
    // that check also stops an empty list, which would mean a division by zero here.
    do
        index = (index + step + count) % count;
    while (!list[static_cast<size_t>(index)]->IsEnable);
    SendMessage(MessageID::Event_CharacterInfo_ValkyrieData,
                engine::Payload(list[static_cast<size_t>(index)]->ValkyrieData));
}
