/*
 * Counts progress on event missions from server replies and posts a summary with one entry per
 * mission chain. Messages arrive in OnMessage, and a reply goes on to OnPacket, which either posts
 * a summary or changes the mission records inside the player model through a Records object.
 * BuildIndex sorts the table rows twice, by kind for the counting and into chains for the summary.
 * Both lookups need a current index, so the paths that count or post call CurrentUser and then
 * EnsureIndex first. Counting itself posts nothing; its effect shows in the next summary.
 */
#include "events/AchievementTermsController.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/Log.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "model/Data_Skill.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/ModelQueries.h"
#include "net/AchievementInfo.h"
#include "net/Packet_EventMissions.h"
#include "net/Packet_HeroAwake.h"
#include "net/Packet_HeroConsumable.h"
#include "net/Packet_HeroEquipment.h"
#include "net/Packet_HeroEquipmentEnchant.h"
#include "net/Packet_ResearchSkill.h"
#include "net/Packet_StageComplete.h"
#include "tables/Table_Equipment.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_enemy_placement.h"

using Network::PacketID;

namespace
{

// The pointer form of dynamic_cast gives null on a mismatch, so a packet whose class does not fit
// its PacketID is skipped by the `if` at the call instead of throwing.
template <class P> const P* PacketAs(const Network::Packet_Base& packet)
{
    return dynamic_cast<const P*>(&packet);
}

/// The first record of each mission id in a record list.
std::unordered_map<int32_t, size_t> FirstRecords(const std::vector<Network::EventMissionInfo>& records)
{
    std::unordered_map<int32_t, size_t> first;
    first.reserve(records.size());
    // `emplace` leaves an existing key alone, so the lowest position wins for a repeated id: two
    // records of mission 1 at positions 0 and 1 give 1 → 0.
    for (size_t i = 0; i < records.size(); ++i)
        first.emplace(records[i].mission_id, i);
    return first;
}

} // namespace

/// The player model's mission records during one reply's counting: the first record of a row,
/// made (value 0, not completed) at the end of the list when there is none.
class AchievementTermsController::Records
{
public:
    explicit Records(std::vector<Network::EventMissionInfo>& records)
        : _records(records), _first(FirstRecords(records))
    {
    }

    // The reference points into the vector and dies when a later call appends a record, so use it
    // at once, as Add and Set do, and do not keep it.
    Network::EventMissionInfo& Of(const Table_Achievement_terms& row)
    {
        // The size is the position a record appended below will take. With two records in the list
        // a new id is stored as 2, and the append then fills position 2. For a known id nothing is
        // inserted and `at` gives its old position.
        const auto [at, added] = _first.emplace(row.id, _records.size());
        if (added)
        {
            Network::EventMissionInfo record;
            record.mission_id = row.id;
            _records.emplace_back(std::move(record));
        }
        return _records[at->second];
    }

private:
    // This is the caller's own list, so counting writes straight into it. The map beside it holds
    // positions, which survive the vector's growth but not a removal or reordering by someone else
    // while this object lives.
    std::vector<Network::EventMissionInfo>& _records;
    std::unordered_map<int32_t, size_t> _first;
};

// BuildSummary asks this before it shows a stored value. A new kind needs its line here as well as
// its counting step, or its missions keep showing no progress.
bool AchievementTermsController::IsCountedKind(int32_t kind)
{
    switch (kind)
    {
    case World_Skill:
    case Stage_Skill:
    case World_Character:
    case Stage:
    case Stage_Monster:
    case Stage_Valkyrie:
    case Character_Level:
    case Character_Awaken:
    case Equipment_Level:
    case Character_Enchant:
    case Skill_Level: return true;
    default: return false;
    }
}

void AchievementTermsController::AddMessageListener()
{
    AddListener(MessageID::Call_Intro_Show);
    AddListener(MessageID::Event_Info_UserData);
    AddListener(MessageID::Event_InfoUpdate_UserData);
    AddListener(MessageID::Request_EventMission_Infos);
    AddListener(MessageID::Request_EventMission_RewardEnableCheck);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Response_Net_Error);
}

void AchievementTermsController::OnMessage(MessageID msgID, MessageListener*, const engine::Payload& data)
{
    switch (msgID)
    {
    case MessageID::Call_Intro_Show: BuildIndex(); break;
    case MessageID::Event_Info_UserData:
    case MessageID::Event_InfoUpdate_UserData:
        // A payload of another type leaves the model held so far in place.
        if (auto user = data.As<Data_User>())
            _userData = std::move(user);
        break;
    case MessageID::Request_EventMission_Infos:
        // One fetch serves all who ask while it is out: a second request sends nothing, and the
        // one reply is posted as the answer.
        if (_waiting)
            break;
        // Set before the send, so that a reply or an error handled during the send already finds
        // the flag and can clear it.
        _waiting = true;
        SendMessage(MessageID::Request_Net_Packet,
                    engine::Payload(std::shared_ptr<Network::Packet_Base>(
                        std::make_shared<Network::Packet_EventMissions>())));
        break;
    case MessageID::Request_EventMission_RewardEnableCheck:
        SendMessageImmediate(MessageID::Response_EventMission_RewardEnableCheck, IsRewardEnable());
        break;
    case MessageID::Response_Net_Packet:
        if (auto packet = data.As<Network::Packet_Base>())
            OnPacket(packet);
        break;
    case MessageID::Response_Net_Error:
        // A failed fetch would otherwise keep every later request from being sent until some
        // other list reply happened to arrive.
        if (auto packet = data.As<Network::Packet_Base>(); packet && packet->PacketID == PacketID::EventMissions)
            _waiting = false;
        break;
    default: break;
    }
}

// Index ---------------------------------------------------------------------------------------

void AchievementTermsController::BuildIndex()
{
    // From empty: rows appended a second time would be counted twice.
    _kindIndex.clear();
    _chains.clear();
    const auto& tables = Table_Manager::Instance();
    _indexBuilt = true;
    // Remembers which load of the tables the index was made from; EnsureIndex compares it to
    // notice a later load.
    _indexGeneration = tables.Generation();
    const auto rows = tables.GetDataList<Table_Achievement_terms>();
    std::unordered_map<int32_t, Row> byId;
    for (const auto& row : rows)
    {
        // Rows of every kind go in, counted or not; a kind nobody counts is simply never looked
        // up.
        _kindIndex[row->terms_1].emplace_back(row);
        byId.emplace(row->id, row);
    }
    // `chained` covers all chains and only decides whether a row may start one. `inChain` covers
    // the current chain and stops loops. A row can therefore end up in two chains: 5 → 6 and 4 → 6
    // give {5, 6} and {4, 6}.
    std::unordered_set<int32_t> chained;
    for (const auto& row : rows)
    {
        // The result depends on table order. With 1 → 2 listed as 1, 2 there is one chain {1, 2};
        // listed as 2, 1 there are two, {2} and {1, 2}, because row 2 was not yet part of a chain
        // when its turn came.
        if (chained.count(row->id) != 0)
            continue;
        std::vector<Row> chain{row};
        std::unordered_set<int32_t> inChain{row->id};
        chained.insert(row->id);
        // A next_id below 1 ends the chain without a log line.
        for (Row current = row; current->next_id >= 1;)
        {
            const auto next = byId.find(current->next_id);
            if (next == byId.end())
            {
                engine::Log::Error("AchievementTermsController: mission " + std::to_string(current->id) +
                                   " names next mission " + std::to_string(current->next_id) +
                                   ", which is no row; the chain ends there");
                break;
            }
            // The insert fails when the row already stands in this chain. For 1 → 2 → 1 the walk
            // stops with {1, 2}; without this check it would never end.
            if (!inChain.insert(next->first).second)
            {
                engine::Log::Error("AchievementTermsController: mission " + std::to_string(current->id) +
                                   " leads back to mission " + std::to_string(next->first) +
                                   " of its own chain; the chain ends there");
                break;
            }
            chain.emplace_back(next->second);
            chained.insert(next->first);
            current = next->second;
        }
        _chains.emplace_back(row->id, std::move(chain));
    }
}

void AchievementTermsController::EnsureIndex()
{
    // The title screen builds it once the tables are final; a tracker asked before that, or
    // after the tables were loaded again, builds it from the tables it finds.
    if (!_indexBuilt || _indexGeneration != Table_Manager::Instance().Generation())
        BuildIndex();
}

// Null means that no row has this kind. The pointer is good only until BuildIndex runs again.
const std::vector<AchievementTermsController::Row>* AchievementTermsController::RowsOf(int32_t kind) const
{
    const auto found = _kindIndex.find(kind);
    return found == _kindIndex.end() ? nullptr : &found->second;
}

// Summary -------------------------------------------------------------------------------------

std::shared_ptr<Msg_EventMissionInfo> AchievementTermsController::BuildSummary(const Data_User& user) const
{
    auto summary = std::make_shared<Msg_EventMissionInfo>();
    const auto& records = user.EventMissionInfos();
    const auto first = FirstRecords(records);
    summary->ProgressMissions.reserve(_chains.size());
    int32_t index = 0;
    // Walks each chain from its head past completed steps and stops at the first step that has no
    // record or an open one. With targets of 10, step 1 completed and step 2 at 12, the entry
    // shows step 2 with the value 10.
    for (const auto& [head, steps] : _chains)
    {
        Msg_EventMissionInfo::MissionInfo entry;
        entry.Index = index++;
        for (size_t i = 0; i < steps.size(); ++i)
        {
            const Row& step = steps[i];
            // Set before the record is looked up, so the entry names the step where the walk stops
            // even when that step has no record.
            entry.TableData = step;
            const auto found = first.find(step->id);
            if (found == first.end())
                break;
            const auto& record = records[found->second];
            if (!record.completed)
            {
                // The value is capped at the target, which lets IsRewardEnable test for a reached
                // target and keeps 12 of 10 from being shown.
                if (IsCountedKind(step->terms_1))
                    entry.Value = std::min(record.value, step->achievement_count);
                break;
            }
            // Reached only when every step is completed. The value comes from the target, not the
            // record, so a finished chain shows full progress whatever its record holds.
            if (i + 1 == steps.size())
            {
                entry.Value = step->achievement_count;
                entry.Complete = true;
            }
        }
        summary->ProgressMissions.emplace_back(std::move(entry));
    }
    return summary;
}

std::shared_ptr<Data_User> AchievementTermsController::CurrentUser()
{
    // The user-state controller's model is asked for first: the question may come from another
    // listener of the same broadcast that was served before this one.
    std::shared_ptr<Data_User> user;
    // The callback writes to a local variable by reference, so it has to run before this function
    // returns. If nobody answers, the model received earlier is used, which may be null.
    SendMessage(MessageID::Get_Info_UserData,
                ModelQueries::UserDataCallback([&user](std::shared_ptr<Data_User> model) { user = std::move(model); }));
    if (user)
        _userData = std::move(user);
    return _userData;
}

bool AchievementTermsController::IsRewardEnable()
{
    const auto user = CurrentUser();
    if (!user)
        return false;
    EnsureIndex();
    const auto summary = BuildSummary(*user);
    // A finished chain also has its value at the target, so `Complete` has to rule it out: its
    // last reward is already taken.
    for (const auto& entry : summary->ProgressMissions)
        if (!entry.Complete && entry.TableData && entry.Value >= entry.TableData->achievement_count)
            return true;
    return false;
}

void AchievementTermsController::PostSummary(MessageID msgID)
{
    // Without a player model no message goes out at all.
    const auto user = CurrentUser();
    if (!user)
        return;
    EnsureIndex();
    SendMessageImmediate(msgID, engine::Payload(BuildSummary(*user)));
}

// Counting ------------------------------------------------------------------------------------

void AchievementTermsController::Add(Records& records, int32_t kind, int32_t p1, int32_t p2, int32_t n) const
{
    // Both parameters must match exactly; 0 is an ordinary value here, not a wildcard. Every
    // matching row counts, including later steps of a chain the player has not reached yet. A
    // match makes a record even when `n` is 0.
    if (const auto* rows = RowsOf(kind))
        for (const Row& row : *rows)
            if (row->terms_1_param_1 == p1 && row->terms_1_param_2 == p2)
                records.Of(*row).value += n;
}

void AchievementTermsController::Set(Records& records, int32_t kind, int32_t p1, int32_t v) const
{
    // Overwrites, even with a lower number: a record at 9 becomes 5 when the level is 5. The
    // second parameter is ignored.
    if (const auto* rows = RowsOf(kind))
        for (const Row& row : *rows)
            if (row->terms_1_param_1 == p1)
                records.Of(*row).value = v;
}

void AchievementTermsController::AddByOneParameter(Records& records, int32_t kind, int32_t p1, int32_t n) const
{
    if (const auto* rows = RowsOf(kind))
        for (const Row& row : *rows)
            if (row->terms_1_param_1 == p1)
                records.Of(*row).value += n;
}

void AchievementTermsController::OnPacket(const std::shared_ptr<Network::Packet_Base>& packet)
{
    // The first switch deals with the mission replies and drops packets that count nothing, so
    // those never ask for the model or touch its records.
    switch (packet->PacketID)
    {
    case PacketID::EventMissions:
        if (_waiting)
        {
            _waiting = false;
            PostSummary(MessageID::Response_EventMission_Infos);
        }
        else
            PostSummary(MessageID::Event_EventMission_Infos);
        return;
    case PacketID::EventMissionAllReceive:
    case PacketID::EventMission: PostSummary(MessageID::Event_EventMission_Infos); return;
    case PacketID::HeroAwake:
    case PacketID::HeroEquipment:
    case PacketID::ResearchSkill:
    case PacketID::HeroEquipmentEnchant:
    case PacketID::HeroConsumable:
    case PacketID::StageComplete: break;
    default: return;
    }
    const auto user = CurrentUser();
    if (!user)
        return;
    EnsureIndex();
    // One Records object serves the whole reply, so rows made by an early step are found again by
    // a later one.
    Records records(user->MutableEventMissionInfos());
    switch (packet->PacketID)
    {
    case PacketID::HeroAwake:
        // The awakening is read from the player model, not from the reply, so the model has to be
        // up to date with this reply by now. The same holds for the levels set below.
        if (const auto* awake = PacketAs<Network::Packet_HeroAwake>(*packet))
            if (const auto heroine = user->GetValkyrie(awake->HeroId))
                Set(records, Character_Awaken, heroine->ID(), heroine->Awaken);
        break;
    case PacketID::HeroEquipment:
        if (const auto* equip = PacketAs<Network::Packet_HeroEquipment>(*packet))
        {
            const auto reply = equip->ResponseData();
            const auto request = equip->RequestData();
            const auto heroine = user->GetValkyrie(equip->HeroId);
            // The reply only tells that it worked; which slot was changed comes from the request.
            // The mission parameter is the equipment's table id, so a piece without table data is
            // passed over.
            if (reply && reply->is_success && request && heroine)
                if (const auto equipment = heroine->GetEquipment(request->index);
                    equipment && equipment->TableData())
                    Set(records, Equipment_Level, equipment->TableData()->id, equipment->Level);
        }
        break;
    case PacketID::ResearchSkill:
        if (const auto* research = PacketAs<Network::Packet_ResearchSkill>(*packet))
        {
            const auto request = research->RequestData();
            const auto heroine = user->GetValkyrie(research->HeroId);
            if (request && heroine)
                if (const auto skill = heroine->GetSkillDataByIndex(request->skill_index))
                    Set(records, Skill_Level, skill->ID(), skill->Level);
        }
        break;
    case PacketID::HeroEquipmentEnchant:
        // Adds one per successful try, by the hero id of the packet; the heroine is not looked up
        // in the model.
        if (const auto* enchant = PacketAs<Network::Packet_HeroEquipmentEnchant>(*packet))
            if (const auto reply = enchant->ResponseData(); reply && reply->is_success)
                AddByOneParameter(records, Character_Enchant, enchant->HeroId, 1);
        break;
    case PacketID::HeroConsumable:
        if (const auto* consumable = PacketAs<Network::Packet_HeroConsumable>(*packet))
            if (const auto heroine = user->GetValkyrie(consumable->HeroId))
                Set(records, Character_Level, heroine->ID(), heroine->Level);
        break;
    case PacketID::StageComplete:
        if (const auto* complete = PacketAs<Network::Packet_StageComplete>(*packet))
            CountStageComplete(*user, *complete, records);
        break;
    default: break;
    }
}

void AchievementTermsController::CountStageComplete(Data_User& user, const Network::Packet_StageComplete& packet,
                                                    Records& records)
{
    const auto& tables = Table_Manager::Instance();
    const auto stage = tables.GetData<Table_Stage>(packet.StageId);
    if (!stage)
        return;
    const auto request = packet.RequestData();
    const auto team = user.LastPlayedTeam();
    // A missing request or skill id counts as skill 0, which matches only rows whose second
    // parameter is 0.
    Add(records, World_Skill, stage->world_id, request ? request->final_skill_id.value_or(0) : 0, 1);
    if (request)
        for (const auto& use : request->skills)
            Add(records, Stage_Skill, use.skill_id.value_or(0), 0, use.count.value_or(0));
    if (team)
        for (const int32_t id : team->ValkyrieIDs())
        {
            // An empty slot has id 0 and is skipped here, unlike in the last loop.
            if (id == 0)
                continue;
            Add(records, World_Character, stage->world_id, id, 1);
            // A heroine missing from the model still counts for the world above; only her level is
            // left out.
            if (const auto heroine = user.GetValkyrie(id))
                Set(records, Character_Level, id, heroine->Level);
        }
    Add(records, Stage, stage->id, 0, 1);
    // The check saves walking the placement table when no mission asks for monsters. Placements
    // are found by the stage's `stage_enemy_data`, not by its id, and each one counts: an enemy
    // placed in two waves adds 2.
    if (RowsOf(Stage_Monster) != nullptr)
        for (const auto& placement : tables.GetDataList<Table_Stage_enemy_placement>())
            if (placement->stage_id == stage->stage_enemy_data)
                Add(records, Stage_Monster, placement->enemy_id, 0, 1);
    // Empty slots count here on purpose of the data: the team {1, 2, 0, 3} adds one to the row
    // with the parameters (stage, 0), and two empty slots would add two.
    if (team)
        for (const int32_t id : team->ValkyrieIDs())
            Add(records, Stage_Valkyrie, packet.StageId, id, 1);
}
