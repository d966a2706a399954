#pragma once
// The recruit window's slot mode: the production slots, their video reset buttons, the reset
// count, complete-all and the reveal of the heroines collected.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIWorkshopValkyriePieceSlot.h"
#include "workshop/UIRecruitParts.h"

class Data_ValkyrieProduction;
class UICommonGachaCharacterProduction;
namespace Network
{
class Packet_Base;
}
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// A production slot drawn from its model entry: locked (level and price to unlock), empty,
/// running (countdown and the instant price, redrawn every second) or done. A click unlocks,
/// opens the recipe, collects, or offers to finish at once for diamonds.
class UIRecruitSlot : public UIRecruitModelDrawn<UIButtonBase>
{
public:
    int32_t Index = 0;
    engine::Ref<engine::GameObject> EmptyWindow;
    engine::Ref<engine::GameObject> LockWindow;
    engine::Ref<engine::GameObject> ProductionWindow;
    engine::Ref<engine::GameObject> ProductWindow;
    engine::Ref<engine::GameObject> CompleteWindow;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> ImmediatelyCompleteValue;
    engine::Ref<engine::ui::Text> RemainingTrainingTime;
    engine::Ref<engine::ui::Text> UnlockLevel;
    engine::Ref<engine::ui::Text> UnlockPrice;
    engine::Ref<engine::GameObject> RecruitSlot_Button_Free;
    std::shared_ptr<Data_ValkyrieProduction> ValkyrieProductionData;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// The remaining time text for `second` seconds.
    static std::string TimeText(int32_t second);
    bool TimeUpdate() const { return _timeUpdate; }

protected:
    void AddMessageListener() override;
    void Update() override;
    void OnClickImpl() override;
    /// Fetches the slot's model entry anew and draws it.
    void DrawModel() override;

private:
    void Draw();
    void DrawTime();
    void ReachZero();
    void Unlock();
    void Complete();

    float _secondCheck = 0.0f;
    bool _timeUpdate = false;
};

/// Resets a running slot after a rewarded video; disabled once two resets are used.
class UIRecruitSlot_Button_Free : public UIRecruitModelDrawn<UIButtonBase>
{
public:
    static constexpr int32_t ResetLimit = 2;

    int32_t _slotIndex = 0;
    engine::Ref<engine::GameObject> Disable;

    /// The resets used: the entries 7 of the player's rewarded videos.
    static int32_t ResetsUsed(const Data_User* user);

protected:
    void OnClickImpl() override;
    void DrawModel() override;
};

/// "ui_pr_production_piece_reset": the resets left of two.
class UIRecruit_ResetCount : public UIRecruitModelDrawn<UIBase>
{
public:
    engine::Ref<engine::ui::Text> Text;

protected:
    void DrawModel() override;
};

/// Asks for complete-all.
class UIRecruit_SlotMode_Button_BatchComplete : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// The slot-mode panel: shown in slot mode, completes every slot at once and reveals the
/// heroines of a completion reply, then lists them in the reward dialog.
///
/// The reveal marks a heroine new from the heroine update the player model posts after the
/// reply. A reply that changes no heroine brings no such update, so when none has come one
/// frame after the reply, the reveal runs with nothing new; an update with no reply pending
/// starts nothing.
class UIRecruit_SlotMode : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;
    std::vector<engine::Ref<UIRecruitSlot>> ValkyrieProductionSlotList;
    engine::Ref<UICommonGachaCharacterProduction> CharacterProduction;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    bool ResultInfoReady() const { return _resultInfoReady; }
    /// Frames the reveal waits for the heroine update of a reply that changed heroines
    /// before it reveals without it.
    static constexpr int64_t HeroUpdateWaitFrames = 30;
    const UIWorkshopValkyriePieceSlot::SlotInfoList& ResultInfos() const { return _resultInfos; }

protected:
    void AddMessageListener() override;
    void Start() override;
    void Update() override;

private:
    void BatchComplete();
    void SendCompleteAll();
    void OnReply(const std::shared_ptr<Network::Packet_Base>& packet);
    void Reveal(std::vector<int32_t> newValkyries);

    UIWorkshopValkyriePieceSlot::SlotInfoList _resultInfos;
    bool _resultInfoReady = false;
    int64_t _replyFrame = 0;
    // The reply changed heroines, so the player model's heroine update follows it: it is
    // posted while the reply is applied and arrives with the next frame's deferred messages.
    bool _heroUpdateDue = false;
};
