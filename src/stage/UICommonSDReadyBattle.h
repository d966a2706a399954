#pragma once
// The battle ready panel that every battle-start screen hosts.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Ref.h"
#include "net/Packet_GameEvents.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
class Transform;
namespace ui
{
class Button;
class Image;
class ScrollRect;
class Text;
} // namespace ui
} // namespace engine

class Data_Stage;
class Data_Stage_GuildRaid;
class Data_Stage_Tower;
class Data_Character_Monster;
class UICommonSDReadyBattle_Start_Button;
class UIPhantomTower_CharacterInfo;

/// The preparation block of a battle-start screen: the chosen team against the stage's
/// power, the monsters of every wave, the possible rewards, the entry cost or free play and a
/// daily counter where the content has one. Its start button only posts
/// Event_ReadyBattle_StartBattle; the hosting screen checks and sends the start request, with
/// the team index the panel announces by Event_Change_Team_Index.
class UICommonSDReadyBattle : public UIBase
{
public:
    using Game_events = Network::Packet_GameEvents::Encrypted::Game_events;

    static constexpr float SweepModePosX = 171.9f;
    static constexpr float NonSweepModePosX = 334.0f;
    /// The cell of the monster and reward rows past which the rows scroll.
    static constexpr int32_t ScrollCellCount = 4;
    /// The distance from one row cell to the next: a 96-wide cell and its gap.
    static constexpr float RowCellSpace = 104.0f;

    /// One entry of the monster row: a monster, how many like it the waves hold, and whether
    /// it is its wave's boss (a boss never shares an entry).
    struct MonsterEntry
    {
        std::shared_ptr<Data_Character_Monster> Monster;
        int32_t Count = 1;
        bool PhaseBoss = false;
    };
    /// One entry of the reward row.
    struct RewardEntry
    {
        int32_t ItemType = 0;
        int32_t ItemID = 0;
        int32_t ItemCount = 0;
        bool operator==(const RewardEntry&) const = default;
    };

    engine::Ref<engine::ui::Text> TeamName, TeamPower, EnermyPower, PoundationLevel, GoldRange, FirstClearBonus,
        TMP_DailyCount;
    engine::Ref<engine::ui::Image> PoundationIcon, Image_Background;
    engine::Ref<engine::GameObject> Back, FirstAttack, SecondAttack, Dim, GoldReward, ClearBonus, DailyCount, Sweep,
        Free, Normal;
    engine::Ref<engine::GameObject> AttackInfo;
    engine::Ref<engine::ui::Button> ButtonStartBattle;
    engine::Ref<UICommonSDReadyBattle_Start_Button> StartButton;
    std::array<engine::Ref<UIPhantomTower_CharacterInfo>, 4> Infos;
    /// The contents of the monster and reward rows; cells are built under them.
    engine::Ref<engine::GameObject> MonsterList, RewardList;
    /// The rows' scroll views, which scroll only when a row holds more than ScrollCellCount cells.
    engine::Ref<engine::ui::ScrollRect> MonsterScroll, RewardScroll;
    /// The templates of a monster cell, a reward cell and a tower floor's reward cell.
    std::string MonsterSlot, RewardSlot, TowerRewardSlot;

    void SetActivePoint(int32_t curActivePoint, int32_t defaltActivePoint);
    /// What the costs of SetActivePoint are paid in on this panel: a reward type and item id
    /// (the guild request stages' guild coins); stamina, type 0, unless set.
    void SetCostCurrency(int32_t type, int32_t itemID);
    void SetStageInfo(std::shared_ptr<Data_Stage> stageData, std::shared_ptr<Data_User> user, bool enterAble);
    /// A tower floor: entry only on the tower's current floor while it is not all cleared.
    void SetPhantomTowerStageInfo(std::shared_ptr<Data_Stage_Tower> stageData, std::shared_ptr<Data_User> userData);
    /// A guild raid stage: free tries first, then guild coins (or the entry item) and the daily
    /// limit decide; `teamindex` -1 keeps the shown team.
    void GuildRaid_StageInfo(std::shared_ptr<Data_Stage_GuildRaid> stageData, std::shared_ptr<Data_User> userdata,
                             int32_t playcount, int32_t limitcount, int32_t teamindex);
    /// A summed cost on the start button, reduced by a running tower stamina event.
    void SetMissionCost(int32_t totalCost);
    /// The empty state: no stage, no cells, nothing to start.
    void ClearStageInfo();
    /// One more reward cell at the end of the reward row.
    void AddRewardInfo(int32_t type, int32_t itemID);
    /// True when the current team's power reaches the stage's.
    bool CheckSweepAttackOrder() const;
    /// Saves the current team with the recommended heroine (the companion's) in slot `index`.
    void RecommendModeChangeValkyrie(int32_t index);

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The monster row's entries of a stage: equal monsters (id, passives, level) summed over
    /// the waves, each wave's boss apart, the stage's boss first.
    static std::vector<MonsterEntry> MonsterEntries(const Data_Stage& stage);
    /// The reward row's entries: the reward heroine while the stage is uncleared, then the
    /// reward table's rows without repeats (and without the bingo coin on astron stages).
    static std::vector<RewardEntry> RewardEntries(const Data_Stage& stage);

    int32_t CurTeamIndex() const { return _curTeamIndex; }
    const std::shared_ptr<Data_Stage>& CurStageData() const { return _curStageData; }
    const std::vector<MonsterEntry>& ShownMonsters() const { return _shownMonsters; }
    const std::vector<RewardEntry>& ShownRewards() const { return _shownRewards; }
    const std::optional<Game_events>& EventInfo() const { return _eventInfo; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

private:
    void SetTeamInfo(int32_t teamIndex);
    /// The shown stage's cost or free play, its power against the team's and its picture.
    void ShowCostAndPower();
    void ShowPower();
    void SetPhantomRewardList();
    void AddRewardCell(const RewardEntry& entry, const std::string& slotTemplate);
    void ChangeTeam(int32_t step);
    void ShowAttackOrder();
    void SetMonsterList();
    /// Fits a row's content to its `count` cells and puts the row back to its start.
    static void FitRow(const engine::Ref<engine::ui::ScrollRect>& scroll, const engine::Ref<engine::GameObject>& content,
                       size_t count);
    void SetRewardList();
    void SetDailyCount();
    void SetSweepButton(bool active);
    void CheckTutorial();

    int32_t _enermyPowre = 0;
    int32_t _curTeamIndex = 0;
    int32_t _curActivePoint = 0;
    int32_t _defaltActivePoint = 0;
    int32_t _costType = 0;
    int32_t _costItemID = 0;
    std::shared_ptr<Data_Stage> _curStageData;
    std::optional<Game_events> _eventInfo;
    std::optional<Game_events> _eventTowerInfo;
    bool _isEnterAble = true;
    std::vector<MonsterEntry> _shownMonsters;
    std::vector<RewardEntry> _shownRewards;
};
