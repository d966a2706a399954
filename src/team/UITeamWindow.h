#pragma once
// The team editor's window: its model of the edited team and the messages that change it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "team/UITeamCharacterList.h"
#include "ui/UIBase.h"

class Data_Formation;
class Data_PvP;
class Data_PvP3vs3;
class Data_Team_Valkyrie;
namespace engine
{
class GameObject;
}
namespace Network
{
struct TeamInfo;
}

/// The window of "UITeam_Main". It edits one team of four heroines at a time in one of three
/// modes, chosen once from the hand-over store: the player's normal teams, the 1v1 arena sides
/// or the 3v3 arena sub-teams, which never share a heroine within a side. Widgets post the
/// player's choices; the window changes the shared records and answers with
/// Event_Team_UpdateTeamInfo. It saves on Call_Team_Save, a rename, a 3v3 reorder and when it
/// is destroyed.
class UITeamWindow : public UIBase, public UITeamWindowRecords
{
public:
    static constexpr int32_t PvPTeamType_Attack = 0;
    static constexpr int32_t PvPTeamType_Defence = 1;
    static constexpr const char* PvPTeamNetType_Attack = "attack";
    static constexpr const char* PvPTeamNetType_Defence = "defense";

    using CharacterList = std::vector<std::shared_ptr<CharacterInfo>>;
    using FormationList = std::vector<std::shared_ptr<FormationInfo>>;

    engine::Ref<engine::GameObject> LeaderChangeInputLock;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> /*userData*/) override {}
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void UpdateTeamInfo(const std::shared_ptr<Data_Team_Valkyrie>& teamData, int32_t index);
    void Update3vs3TeamInfo(const std::shared_ptr<Data_Team_Valkyrie>& teamData, int32_t index);
    void UpdatePvP3vs3Team();
    void UpdatePvP3vs3FormationInfo();
    void RearrangeCharacterList();
    std::shared_ptr<Network::TeamInfo> CreateTeamInfo(const TeamInfo& currentTeamInfo) const;
    static std::shared_ptr<Network::TeamInfo> CreateTeamInfo(const Data_Team_Valkyrie& teamData);
    void Save();
    /// The formation a team without one takes: the player's first formation whose id is not
    /// in `taken` (the formations of the other 3v3 sub-teams of the side), else the player's
    /// first; none when the player owns no formation.
    static std::shared_ptr<Data_Formation> DefaultFormation(const Data_User& userData,
                                                            const std::vector<int32_t>& taken = {});

    /// Negative when `a` goes before `b` under the key and direction; ids break ties, always
    /// ascending.
    static int64_t Compare(const CharacterInfo& a, const CharacterInfo& b,
                           UITeamCharacterList::Type_Sort sortType,
                           UITeamCharacterList::Type_Order orderType);
    /// The four heroines of the automatic selection: the strongest four, best defence first;
    /// ties keep list order.
    static CharacterList AutoSelection(CharacterList candidates);

    const std::shared_ptr<CharacterList>& CharacterInfoList() const { return _characterInfoList; }
    const std::shared_ptr<FormationList>& FormationInfoList() const { return _formationInfoList; }
    const std::shared_ptr<TeamInfo>& CurrentTeamInfo() const { return _currentTeamInfo; }
    int32_t CurrentTeamSlot() const { return _currentTeamSlot; }
    int32_t CurrentTeamSubSlot() const { return _currentTeamSubSlot; }

protected:
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    /// The side's 3v3 sub-teams; none outside 3v3 mode or for another side.
    std::vector<std::shared_ptr<Data_Team_Valkyrie>>* SideTeams() const;
    void ResetModel();
    /// The formation ids of the side's 3v3 sub-teams other than the one at `subSlot`; the
    /// edited sub-team counts with the editor's formation.
    std::vector<int32_t> OtherSubTeamFormations(int32_t subSlot) const;
    /// A new edited team with the stored team's name, AI style and index (`index`, or the
    /// stored one when negative), every heroine and formation unmarked.
    void StartTeam(const Data_Team_Valkyrie& teamData, int32_t index);
    /// Puts the stored team's heroines into their slots, except those `skip` names.
    void PlaceStored(const Data_Team_Valkyrie& teamData, const std::function<bool(int32_t)>& skip);
    /// A team without a leader leads with its first filled slot.
    void LeadWithFirstFilled();
    std::shared_ptr<CharacterInfo> FindCharacter(int32_t id) const;
    std::shared_ptr<FormationInfo> FindFormation(int32_t id) const;
    void PlaceCharacter(const std::shared_ptr<SlotInfo>& target);
    void ReleaseCharacter(const std::shared_ptr<SlotInfo>& target);
    void AutoSelect();
    void ChangeSubTeamPosition(int32_t position);
    void PageCharacter(const engine::Payload& shown, int step);
    void PlayChoiceVoice(const CharacterInfo& character);
    /// Fills slot i with `picked` i and lets the first lead.
    void FillTeam(const CharacterList& picked);
    /// The edited team as stored in its 3v3 sub-team, taking her heroines out of the others.
    void WriteSubTeams();
    void PostTeam();

    std::shared_ptr<CharacterList> _characterInfoList = std::make_shared<CharacterList>();
    std::shared_ptr<FormationList> _formationInfoList = std::make_shared<FormationList>();
    std::shared_ptr<CharacterInfo> _currentSelectedCharacterInfo;
    std::shared_ptr<TeamInfo> _currentTeamInfo;
    int32_t _currentTeamSlot = 0;
    int32_t _currentTeamSubSlot = 0;
    UITeamCharacterList::Type_Sort _sortType = UITeamCharacterList::Type_Sort::Grade;
    UITeamCharacterList::Type_Order _orderType = UITeamCharacterList::Type_Order::Down;
    std::shared_ptr<Data_PvP> _pvpData;
    std::shared_ptr<Data_PvP3vs3> _pvp3vs3Data;
    bool _init = false;
};
