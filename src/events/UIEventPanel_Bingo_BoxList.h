#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Msg_Canvas_Bingo.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "events/UIEventPanel_Bingo.h"
#include "events/UIEventPanel_Bingo_BoxList_Item.h"
#include "ui/UIListItemBase.h"

namespace Network
{
struct BingoInfo;
struct RewardInfo;
class Packet_Base;
class Packet_BingoSelectCom;
} // namespace Network
namespace engine
{
class GameObject;
} // namespace engine

/// The board: draws the server's board, finds complete lines and animates every reply.
class UIEventPanel_Bingo_BoxList : public UIListItemBase
{
public:
    static constexpr float TotalAnimationTime = 1.0f;
    static constexpr int MaxBingoRowCount = bingo::BoardSize;
    static constexpr float ResetEffectPlayTime = 5.0f;
    static constexpr float BombWait = 0.5f;
    static constexpr float ResetStepWait = 0.04f;

    std::vector<engine::Ref<UIEventPanel_Bingo_BoxList_Item>> BoxList_Items;
    engine::Ref<engine::GameObject> AllBingoDim;
    /// The effect templates, copied onto the lobby canvas.
    std::string SeccessEffect;
    std::string FailEffect;
    std::string BombEffect;
    engine::Ref<engine::GameObject> ResetEffect;
    engine::Ref<engine::GameObject> LoadingEffect;
    std::array<bool, bingo::LineCount> ClearLine{};
    std::shared_ptr<Network::Packet_BingoSelectCom> selectCom;

    /// T − T·cos(k/N · π/2) from `startTime` over `endTime`, in single precision.
    static float easeTest(float curCount, float startTime, float endTime, float totalCount);
    /// The ten boxes a random roll lights: nine distinct others drawn from the logic stream,
    /// then the target.
    static std::vector<int32_t> RollOrder(int32_t target);

    void SetBoxInfo(const Network::BingoInfo& info, int32_t packetId);
    bool CheckReset(const Network::BingoInfo& info);
    void CheckClearInfo(const Network::BingoInfo& info, bool isFirst);
    void PlayClearAnimation(const Network::BingoInfo& info, int line);
    void OnClickSecletButton(bool isEnable);
    void ResetClearLine() { ClearLine.fill(false); }
    bool IsAnimating() const { return _animating > 0; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnDestroyImpl() override;

private:
    UIEventPanel_Bingo_BoxList_Item* Box(int32_t slot) const;
    /// Holds the back key off (or lets it go) while a random pick rolls and opens its box: the
    /// pick's reply lifts the network's lock on the key, and a window closed mid-pick would
    /// take the coin and the reward without the reward dialog.
    void LockBackKey(bool lock);
    void DrawSlot(const Network::BingoInfo& info, int32_t slot, bool isBombClear);
    void OnReply(const std::shared_ptr<Network::Packet_Base>& packet);
    /// A reply whose board cannot be drawn: one error line, input back on, the board asked again.
    void RefuseReply(const char* call);
    void RandomAnimation(int32_t slotNum);
    engine::Routine BingoAnimation(std::vector<int32_t> slotList, float totalTime);
    engine::Routine OpenBoxRandom(int32_t slotNum);
    engine::Routine OpenBoxSelect(std::shared_ptr<Network::BingoInfo> info, std::vector<Network::RewardInfo> rewards,
                                  int32_t slotNum);
    engine::Routine OpenTarget(std::shared_ptr<Network::BingoInfo> info, int32_t slotNum, bool bombSound);
    engine::Routine ResetBoxAnimation(std::shared_ptr<Network::BingoInfo> info);
    void SetEffect(int32_t slotNum, Msg_Canvas_Bingo::Effect_Type type);
    void SetEffect(int32_t slotNum, int32_t drawnState);
    void BombEffectActive(const Msg_Canvas_Bingo& msg);
    void ShowRewardPopup();
    void ShowRewards(const std::vector<Network::RewardInfo>& rewards);
    void PlayLoadingEffect();
    void PlayResetEffect();
    engine::Routine HideAfter(engine::Ref<engine::GameObject> object, float time);

    int _animating = 0;
    bool _backKeyLocked = false;
};
