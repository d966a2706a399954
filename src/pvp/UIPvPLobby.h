#pragma once
// The 1v1 arena lobby "UIPvP_01": its window, the standing panel, the team summary, the
// opponent refresh, its buttons and the grade reward board.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Data_PvP;
namespace Network
{
class Packet_Base;
}
class Msg_BattlePvPDateInfo;
class Table_Pvp_reward;
class UICommonCharacterSlot;
class UICommonRewardSlot;
class UIProgressBarBase;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

/// The lobby's screens and popups by name.
namespace pvp_window
{
constexpr const char* Lobby = "UIPvP_01";
constexpr const char* QuickResult = "UIPvPBattleResult_Success";
constexpr const char* GradeResult = "UIPvPBattleResult_Info";
constexpr const char* WeeklyResult = "UIPvPBattleResult_Weekly";
constexpr const char* WeeklyCompensation = "UIPvP_WeeklyCompensation";
constexpr const char* RankingReward = "UIPvP_RankingReward";
constexpr const char* Ranking = "UIPvP_Ranking";
constexpr const char* History = "UIPvP_History";
constexpr const char* SeasonBuff = "UIPvP_SeasonBuff";
constexpr const char* Shop = "UIShop_popup";
constexpr const char* Ready = "UIReadyPvP";
constexpr const char* TeamEditor = "UITeam_Main";
constexpr const char* Loading = "UIPVP3vs3_Loading";
constexpr const char* BattleWin = "UIPvPBattleResult_Success";
constexpr const char* BattleLoss = "UIPvPBattleResult_Failure";
} // namespace pvp_window

/// The root of "UIPvP_01". On its first frame it offers the grade change a quick battle left,
/// asks for the arena state and adds the season clock with its automatic check. It shows the
/// result popups (the grade change once, the weekly result on an arena-state reply while no
/// grade popup is up), asks for a new set of opponents once the last open one is fought, and
/// answers its own sweep: the quick result on the reply; on a failure, or a reply without the
/// sweep's result, the result screen that was pushed for it is popped and input unlocked (a
/// resultless reply also shows the generic error and asks for the arena again).
class UIPvPWindow : public UIBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    int32_t PvPScore() const { return _pvpScore; }
    bool ShowResultPopup() const { return _showResultPopup; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

private:
    /// Offers "UIPvPBattleResult_Info" when the stored grades before and after differ.
    void CheckGradeChange();
    void OnQuickResultHidden();
    void OnSweepReply(const engine::Payload& data);
    void OnSweepFailed();
    /// Pops the result screen pushed for the sweep, when it is on top, and unlocks input.
    void TakeDownSweepResult();

    int32_t _pvpScore = 0;
    bool _showResultPopup = false;
    /// A sweep was clicked and its reply has not come.
    bool _sweepPending = false;
    /// The base name of the window on top of the stack, as last shown.
    std::string _topWindow;
};

/// The container of the standing panel, shown once the player model arrives.
class UIPvPInfo : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateOpponentSlot() {}

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
};

/// The player's standing: rank, attack power, grade and its icon, points towards the next
/// grade with the bar, the grade's rewards and the time left in the season; a tap opens the
/// ranking reward popup.
class UIPvPInfoTeam : public UIButtonBase
{
public:
    struct RewardItem
    {
        int32_t Type = 0;
        int32_t Id = 0;
        int32_t Count = 0;
    };

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Text> Rank;
    engine::Ref<engine::ui::Text> RankGrade;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Text> PvPPoint;
    engine::Ref<engine::ui::Text> RemainTime;
    std::vector<engine::Ref<UICommonRewardSlot>> MyRewards;
    engine::Ref<UIProgressBarBase> PointBar;
    engine::Ref<engine::GameObject> SeasonEndButton;

    std::shared_ptr<Msg_BattlePvPDateInfo> DateInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    const std::vector<RewardItem>& MyRewardList() const { return _myRewards; }
    /// The bar's value: (rating − current floor) ÷ (target − current floor); a grade without a
    /// next one, whose target is its own floor, shows the bar full.
    static float BarValue(int32_t rating, int32_t floor, int32_t target);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Refresh();
    void ShowRemainTime();

    std::vector<RewardItem> _myRewards;
};

/// The stored attack and defence teams with their powers.
class UIPvP_TeamInfo : public UIBase
{
public:
    std::vector<engine::Ref<UICommonCharacterSlot>> AttackTeam;
    std::vector<engine::Ref<UICommonCharacterSlot>> DefenseTeam;
    engine::Ref<engine::ui::Text> AttactTeamPower;
    engine::Ref<engine::ui::Text> DefenseTeamPower;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Take(const std::shared_ptr<Data_User>& userData);
    void Redraw();

    std::shared_ptr<Data_PvP> _pvpData;
};

/// The opponent refresh: free for the day's first two lists, then the matching gold times the
/// lists past the first; a click is held off for 2 real seconds after each request.
class UIPvP_Button_ReflashButton : public UIButtonBase
{
public:
    static constexpr float DisableSeconds = 2.0f;

    engine::Ref<engine::GameObject> Free;
    engine::Ref<engine::GameObject> Gold;
    engine::Ref<engine::ui::Text> GoldValue;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    int32_t Cost() const { return _cost; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void UpdateCost();

    int32_t _cost = 0;
};

/// Team setting: hands the arena model to the team editor and opens it.
class UIPvP_Button_TeamSetting : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};

class UIPvP_Button_Ranking : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};

class UIPvP_Button_History : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Opens the exchange popup on the arena coin's exchange.
class UIPvP_Button_PvPShop : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

class UIPvP_Button_SeasonBuff : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

class UIPvP_Button_WeeklyRewardInfo : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Shown between seasons: a dialog, then back to the lobby.
class UIPvP_Button_SeasonEnd : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// The grade reward board: every grade row in table order.
class UIPvP_WeeklyReward_List : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 241.0f;
    static constexpr float SlotStart_Y = -53.1f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 109.0f;
    static constexpr int ListLine = 1;

    void CreateSlots(DataList list);

protected:
    void AwakeImpl() override;
};

/// One grade of the board: icon, name and its first two rewards.
class UIPvP_WeeklyReward_List_Item : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Image> Image_Icon;
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_Section;
    engine::Ref<UICommonRewardSlot> Slot1;
    engine::Ref<UICommonRewardSlot> Slot2;

    void UpdateInfo() override;
};

namespace pvp_rules
{
/// The first grade row of `index`; none without one.
std::shared_ptr<const Table_Pvp_reward> GradeRow(int32_t index);
/// The row's rewards 1 to 6 in order, without the entries of type 0.
std::vector<UIPvPInfoTeam::RewardItem> Rewards(const Table_Pvp_reward& row);
/// The season-end dialog: the back key locked, then back to the lobby.
void ShowSeasonEnd(MessageListener& sender);
/// Whether a sweep reply carries the sweep's result: the arena state after it (`pvp_user`),
/// which `arena` (the model built from it) shows with an attack team naming none but the
/// player's heroines and opponents each with a heroine this client knows.
bool SweepCarriesResult(const Network::Packet_Base& reply, const Data_PvP* arena);
} // namespace pvp_rules
