#pragma once
// The stage victory screen "UIBattleResult_Success".

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "stage/BattleResultShared.h"
#include "ui/UIBase.h"

class Data_Stage;
class Data_Team_Valkyrie;
class Msg_BattleResultInfo;
class Msg_BattleResultNetInfo;
class UIBattleResultAutoNextPlay;
class UICommonBattleResultCharacterInfos;

namespace Network
{
class Packet_Base;
}

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// Reports a won stage battle and shows its result on two pages. On the battle's result it
/// asks for the skill-use counts and posts the completion request of the stage type, once;
/// when the reply has been applied the first page shows the heroines and the next buttons,
/// and the second page (UIBattle_Button_Next) the account level-up popup, the content-open
/// buttons or the normal ones, and the rewards (special rewards through "UISpecialReward"
/// and the heroine reveal). A completion that fails leaves the second page with the lobby
/// button, since the play token is spent and nothing can be resent. In sweep mode it shows
/// the summed result of the sweep runs instead.
class UIBattleResultSuccess : public UIBase
{
public:
    static constexpr const char* WindowName = "UIBattleResult_Success";

    engine::Ref<engine::GameObject> WinText, Window0, Window1, RewardContent;
    engine::Ref<engine::ui::Text> StageName, NextStageName, ContentsOpenInfo;
    engine::Ref<UICommonBattleResultCharacterInfos> BattleResultCharacterInfos;
    engine::Ref<engine::GameObject> RestartButton, NextStageButton;
    /// The automatic repeat's countdown notice.
    engine::Ref<UIBattleResultAutoNextPlay> AutoNextPlayNotice;
    std::vector<engine::Ref<engine::GameObject>> EventIcons;
    engine::Ref<engine::GameObject> StatisticsButton, BottomRightButtons, NormalBottomButtons, TutorialBottomButtons,
        Tutorial2BottomButtons, ContentsOpenButtons, SweepButtons, RewardNoticeText;
    /// The template of the heroine reveal.
    std::string GachaDirectionObject;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void OnClickNext();
    void OnClickRestart();
    void OnClickLobby();

    bool IsSweep() const { return _sweepInfo; }
    const battle_result::SplitRewards& Rewards() const { return _rewards; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnDestroyImpl() override;

private:
    void OnResultInfo(const engine::Payload& data);
    void OnSkillUseInfo(const engine::Payload& data);
    void OnSweepInfo(const engine::Payload& data);
    void OnSweepError();
    void OnNetInfo(const engine::Payload& data);
    void OnNextPage();
    void OnPopupHidden(const std::string& name);
    void OnCompletionFailed();
    void PostCompletion(const engine::Payload& skillUse);
    void ShowStage();
    void FillCharacters(bool win);
    void ShowBottomButtons(bool normal);
    void HideButtonGroups();
    void ShowRewards();
    void FillRewardCells();
    void OpenPendingOffer();
    void SetWinTextVisible(bool visible);

    std::shared_ptr<Msg_BattleResultInfo> _resultInfo;
    std::shared_ptr<Data_Stage> _stageData;
    std::shared_ptr<Data_Team_Valkyrie> _battleTeam;
    battle_result::SplitRewards _rewards;
    battle_result::EventIconIndex _eventIndexByType;
    engine::Vector3 _winTextPos;
    bool _resultPacket = false;
    // The first-purchase offer waits for the reward display to end.
    bool _offerPending = false;
    bool _sweepInfo = false;
    /// The completion request this screen posted, to know its failure.
    std::shared_ptr<Network::Packet_Base> _completion;
};
