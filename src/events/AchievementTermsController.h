#pragma once
// The event mission tracker.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/MessageListener.h"
#include "core/Msg_EventMissionInfo.h"
#include "tables/Table_Achievement_terms.h"

class Data_User;
namespace Network
{
class Packet_Base;
class Packet_StageComplete;
struct EventMissionInfo;
} // namespace Network

/// Keeps the event mission chains of `Achievement_terms` and the player's progress on them, on
/// the persistent root for the whole run.
///
/// It indexes the table by kind and into chains (on Call_Intro_Show, or on first use when the
/// tables were loaded without it), advances the player model's mission records as soon as a
/// reply shows something that counts (a won stage, a level, an awakening, equipment, a skill),
/// so the mission panel shows progress before the next fetch, and answers with a summary of one
/// entry per chain: Request_EventMission_Infos fetches the records and answers
/// Response_EventMission_Infos; every other event mission reply posts Event_EventMission_Infos;
/// Request_EventMission_RewardEnableCheck is answered at once with a boxed bool.
class AchievementTermsController : public MessageListener
{
public:
    using Row = std::shared_ptr<const Table_Achievement_terms>;

    // The mission kinds, the `terms_1` of a row.
    static constexpr int32_t World_Skill = 1;
    static constexpr int32_t Stage_Skill = 2;
    static constexpr int32_t World_Character = 100;
    static constexpr int32_t Stage = 101;
    static constexpr int32_t Stage_Monster = 102;
    static constexpr int32_t Stage_Valkyrie = 103;
    static constexpr int32_t Character_Level = 200;
    static constexpr int32_t Character_Awaken = 201;
    static constexpr int32_t Equipment_Level = 202;
    static constexpr int32_t Character_Enchant = 203;
    static constexpr int32_t Skill_Level = 204;

    /// Whether `kind` is one of the eleven kinds counted here.
    static bool IsCountedKind(int32_t kind);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Builds the per-kind index and the chains from the table, from empty.
    void BuildIndex();
    /// The summary over `user`'s records: one entry per chain, in chain order.
    std::shared_ptr<Msg_EventMissionInfo> BuildSummary(const Data_User& user) const;
    /// Whether an event mission reward can be taken now.
    bool IsRewardEnable();

    const std::vector<std::pair<int32_t, std::vector<Row>>>& Chains() const { return _chains; }
    bool IsWaiting() const { return _waiting; }

protected:
    void AddMessageListener() override;

private:
    class Records;

    std::shared_ptr<Data_User> CurrentUser();
    void EnsureIndex();
    void OnPacket(const std::shared_ptr<Network::Packet_Base>& packet);
    /// The six steps of a won or lost stage, in order.
    void CountStageComplete(Data_User& user, const Network::Packet_StageComplete& packet, Records& records);
    void PostSummary(MessageID msgID);

    /// Adds `n` to the records of the rows of `kind` with both parameters equal.
    void Add(Records& records, int32_t kind, int32_t p1, int32_t p2, int32_t n) const;
    /// Sets the records of the rows of `kind` whose first parameter is `p1` to `v`.
    void Set(Records& records, int32_t kind, int32_t p1, int32_t v) const;
    /// Adds `n` to the records of the rows of `kind` whose first parameter is `p1`.
    void AddByOneParameter(Records& records, int32_t kind, int32_t p1, int32_t n) const;
    const std::vector<Row>* RowsOf(int32_t kind) const;

    std::unordered_map<int32_t, std::vector<Row>> _kindIndex;
    /// Each chain under its first row's id, in the order the chains were made.
    std::vector<std::pair<int32_t, std::vector<Row>>> _chains;
    bool _indexBuilt = false;
    uint64_t _indexGeneration = 0;
    std::shared_ptr<Data_User> _userData;
    bool _waiting = false;
};
