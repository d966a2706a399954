/*
 * Runs the victory flow in two pages: a good reply fills the heroines and shows the first, and the
 * next-info message turns to the second. The rewards are split when the reply comes and kept in
 * _rewards until that turn. With special rewards among them, the cells wait until the popup, and
 * the heroine reveal if there is one, has ended.
 */
#include "stage/UIBattleMazeResultSuccess.h"

#include <memory>
#include <vector>

#include "net/Packet_DungeonComplete.h"
#include "net/Packet_UserCheckDaily.h"
#include "ui/ResultlessReply.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

void UIBattleMazeResultSuccess::AddMessageListener()
{
    UIBattleMazeResultBase::AddMessageListener();
    AddListener(ID::Event_Battle_GameResult_NextInfo);
}

void UIBattleMazeResultSuccess::Start()
{
    UIBattleMazeResultBase::Start();
    kit::Show(Window1, false);
}

void UIBattleMazeResultSuccess::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBattleMazeResultBase::OnMessage(msgID, sender, data);
    if (msgID != ID::Event_Battle_GameResult_NextInfo)
        return;
    kit::Show(Window0, false);
    kit::Show(Window1, true);
    if (_rewards.Special.empty())
    {
        battle_result::FillRewardCells(RewardContent.Get(), _rewards);
        return;
    }
    // The exit stays hidden while the popup is up; OnPopupHidden brings it back and sees to the
    // cells.
    kit::Show(CloseButton, false);
    battle_result::ShowSpecialRewardPopup(*this, _rewards.Special);
}

void UIBattleMazeResultSuccess::OnReply(const Network::Packet_Base& reply)
{
    const auto* complete = dynamic_cast<const Network::Packet_DungeonComplete*>(&reply);
    const auto response = complete ? complete->ResponseData() : nullptr;
    using Reply = Network::Packet_DungeonComplete::Encrypted;
    // An empty reward list is fine as long as the dungeon field is there: a reply with an empty
    // dungeon object passes, one with only an empty rewards array does not.
    if (!response || (!response->Has(&Reply::dungeon) && response->rewards.empty()))
    {
        // A won battle whose report came back with neither the maze nor a reward: the player
        // is told, the account (the maze with it) is asked again, and the exit page shows.
        ui::ReportResultlessReply(*this, "UIBattleMazeResultSuccess completion",
                                  {std::make_shared<Network::Packet_UserCheckDaily>()});
        OnReportFailed();
        return;
    }
    std::vector<battle_result::Reward> rewards;
    if (response)
        for (const auto& reward : response->rewards)
            rewards.push_back({reward.type, reward.id, reward.amount});
    _rewards = battle_result::Split(rewards);
    if (_mazeData)
        FillCharacters(*_mazeData, false);
    kit::Show(WinText, true);
    kit::Show(Window0, true);
    kit::Show(Window1, false);
}

void UIBattleMazeResultSuccess::OnReportFailed()
{
    // The second page carries the exit button; there are no rewards to show.
    kit::Show(WinText, true);
    kit::Show(Window0, false);
    kit::Show(Window1, true);
    kit::Show(NextButton, false);
    kit::Show(CloseButton, true);
}

void UIBattleMazeResultSuccess::OnPopupHidden(const std::string& name)
{
    // The hook runs for other popups too; only the special reward one continues the flow.
    if (name != "UISpecialReward")
        return;
    kit::Show(CloseButton, true);
    const auto heroine = battle_result::RevealHeroine(_rewards.Special, _userData.get());
    if (!heroine)
    {
        battle_result::FillRewardCells(RewardContent.Get(), _rewards);
        return;
    }
    SetResultTextVisible(false);
    // The reveal may end after this screen is gone, so the callback holds a Ref and checks it
    // instead of using a bare this.
    engine::Ref<UIBattleMazeResultSuccess> self(this);
    battle_result::PlayReveal(*this, GameObject(), GachaDirectionObject, *heroine, [self] {
        if (!self)
            return;
        self->SetResultTextVisible(true);
        battle_result::FillRewardCells(self->RewardContent.Get(), self->_rewards);
    });
}
