#pragma once
// Part of the recruit window's slot mode: the production slots, their video reset buttons, the
// reset count, complete-all and the reveal of the heroines collected.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIWorkshopValkyriePieceSlot.h"
#include "workshop/UIRecruitParts.h"
#include "workshop/UIRecruitSlot.h"
#include "workshop/UIRecruit_SlotMode.h"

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
