#pragma once
// The sweep run screen "UIClearticket_Direction" and its parts.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/Msg_BattleResultInfo.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "stage/ClearTicketData.h"
#include "stage/UICommonSweepButton.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "stage/UIClearTicket_Box.h"
#include "stage/UIClearTicket_ClearItem.h"
#include "stage/UIClearTicket_ClearItem_ListItem.h"
#include "stage/UIClearTicket_StopButton.h"

class UICommonRewardSlot;
class UICommonSDImage;

namespace Network
{
class Packet_Base;
class Packet_StageQuick;
} // namespace Network

namespace engine
{
class GameObject;
namespace skeleton
{
class Animator;
}
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Sweeps the chosen number of runs, one request at a time: the leader runs against the
/// stage's sweep enemy, each reply's rewards fly out of the box, and all replies are summed
/// for the victory screen in sweep mode, which opens when the last run, a stop or a failed
/// request ends the series. The run animation's "TicketCountUP" event asks for the next run
/// and its box animation's "SetBombFx" event shows the run's rewards.
class UIClearTicket : public UIBase
{
public:
    static constexpr const char* WindowName = "UIClearticket_Direction";
    static constexpr const char* VictoryWindow = "UIBattleResult_Success";
    static constexpr const char* RunTrigger = "PlayTrigger";

    engine::Ref<engine::ui::Image> BackGround;
    engine::Ref<engine::ui::Text> ClearCount;
    engine::Ref<UICommonSDImage> SDImage, EnemySdImage;
    engine::Ref<engine::GameObject> StopButton, BombFx;
    engine::Ref<engine::skeleton::Animator> Animator;
    /// The backgrounds of astron stages by stage id range.
    std::array<std::string, 3> Sprites_Astrone;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    void SetValkyrie(std::shared_ptr<ClearTicketData> data);
    void SetEnemy(const ClearTicketData& data);
    void SetBackGround(const ClearTicketData& data);
    void SetTicketCount();
    void AddReward(const Network::Packet_StageQuick& packet);
    void CheckRunEnd();
    void TicketCountUP();
    void RunEnd();
    void SetBombFx();
    void OnClickStopButton();

    int32_t CurrentTicketCount() const { return _currentTicketCount; }
    int32_t RequestsSent() const { return _requestsSent; }
    int32_t RepliesAnswered() const { return _replies; }
    bool Ended() const { return _ended; }
    const std::shared_ptr<Msg_BattleResultNetInfo>& Sum() const { return battleResultNetInfo; }
    const std::vector<Msg_BattleResultNetInfo::ItemReward>& CurrentItemRewardList() const
    {
        return _currentItemRewardList;
    }
    /// The astron background of `stageID`: 20001 to 30000 the first, 30001 to 40000 the
    /// second, any other the third.
    static size_t AstronSprite(int32_t stageID);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    void SendQuick();
    void PlayRun();
    void OnFailed();
    void OnBack();
    void CloseSelf();

    std::shared_ptr<ClearTicketData> TicketData;
    int32_t _currentTicketCount = 0;
    std::shared_ptr<Data_User> _savedData;
    std::shared_ptr<Msg_BattleResultNetInfo> battleResultNetInfo;
    std::vector<Msg_BattleResultNetInfo::ItemReward> _currentItemRewardList;
    /// The request waiting for its reply; only its reply or failure moves the series on.
    std::shared_ptr<Network::Packet_Base> _outstanding;
    int32_t _requestsSent = 0;
    int32_t _replies = 0;
    bool isStop = false;
    bool isFirstRun = true;
    bool isLastRun = false;
    bool _ended = false;
    /// Closing after a refused first run, waiting to be on top of the window stack.
    bool _closing = false;
    /// The background's drift while the figures run.
    engine::tween::Tween Tween;
};
