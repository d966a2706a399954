#pragma once
// The token grinder: the selection, its gold, the chain of grind requests and the animation.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
class UIWorkshopGrinderSlot;
struct Msg_Popup_Reward;
namespace Network
{
class Packet_Base;
}
namespace engine::skeleton
{
class SkeletonGraphic;
}

/// Keeps the heroines of the next run (by heroine id) and their token counts, fills the
/// machine's slots, and on Grind sends one grind request per heroine, each after the previous
/// reply. When all have succeeded the machine plays; its "popup" event shows the rewards of the
/// whole run (main rewards first) and the end of the animation empties the slots.
///
/// Input stays locked from the first request to the end of the animation, so nothing (a tab
/// switch that clears the selection, a second Grind) can change the run under way. When a
/// request fails the run stops: the rewards already paid are shown, the heroines already
/// ground leave their slots and the others stay selected.
class UIWorkshopGrinder : public UIBase
{
public:
    static constexpr const char* AnimationName_Idle = "Idle";
    static constexpr const char* AnimationName_Start = "start_bg";
    static constexpr const char* AnimationName_Fx = "start_fx";
    static constexpr const char* AnimationEventName_Popup = "popup";

    engine::Ref<engine::skeleton::SkeletonGraphic> Background;
    engine::Ref<engine::skeleton::SkeletonGraphic> BackgroundFx;
    std::vector<engine::Ref<UIWorkshopGrinderSlot>> GrinderSlots;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    int RequiredGold() const { return _requiredGold; }
    const std::map<int32_t, int>& SelectedValues() const { return _selectedValues; }
    /// A run is under way (requests or the animation).
    bool Running() const { return _running; }

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    void Select(const std::shared_ptr<Data_Character_Valkyrie>& valkyrie);
    void SetCount(int count);
    void Remove(const std::shared_ptr<Data_Character_Valkyrie>& valkyrie);
    void ClearSelection();
    void UpdateRequiredGold();
    void Grind();
    void SendNext();
    void OnReply(const std::shared_ptr<Network::Packet_Base>& packet);
    void OnFailure();
    void PlayFx();
    void EndFx();
    UIWorkshopGrinderSlot* SlotOf(int32_t valkyrieId) const;
    UIWorkshopGrinderSlot* FreeSlot() const;

    std::shared_ptr<Data_Character_Valkyrie> _currentValkyrie;
    std::map<int32_t, int> _selectedValues;
    int _requiredGold = 0;
    std::shared_ptr<Msg_Popup_Reward> _msgPopupData;
    // The run under way: the request waiting for its reply, the heroine and count it grinds,
    // and the heroines already ground.
    bool _running = false;
    std::shared_ptr<Network::Packet_Base> _sent;
    std::pair<int32_t, int> _sentEntry{0, 0};
    std::vector<std::shared_ptr<Data_Character_Valkyrie>> _ground;
};
