#pragma once
// The level tab of the heroine info window: levelling up with experience potions.

#include <cstdint>
#include <map>
#include <vector>
#include <memory>
#include <optional>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Text;
}
namespace Network
{
class Packet_Base;
class Packet_HeroConsumable;
} // namespace Network
class Data_Character_Valkyrie;
class ObjectSpawnPool;
class UIProgressBarBase;
struct Msg_UICharacter_Leveltem_Count;

/// While a potion is held, each step is applied at once to the player model through the
/// on-device answer of the experience request (Request_LocalNet_Packet, answered inside the
/// call), and the potions taken are counted; the release sends one real request with the
/// count. A step never takes more potions than the heroine needs to reach her present
/// maximum level, the one that crosses it included.
///
/// The first step of a hold remembers the heroine's level and experience and the potions
/// held; when the server refuses the request that carried the count, they are put back and
/// the model is broadcast again, so no preview that the server never made stays on screen.
/// A step of another potion while a count is still unsent sends that count first; the new
/// press is dropped until the reply has come.
class UICharacterInfo_Level : public UIBase
{
public:
    static constexpr float FxDuation = 2.0f;
    static constexpr const char* PotionFxName = "fx_ui_potion_use";

    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Text> ExpRateValue;
    engine::Ref<UIProgressBarBase> ExpRateBar;
    engine::Ref<ObjectSpawnPool> PotionFxPool;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    /// Potions of experience `potionExp` a step of `stepCount` takes for a heroine who needs
    /// `need` more experience: each potion is taken while the need before it is 0 or more.
    static int32_t CountPotions(int64_t need, int32_t potionExp, int32_t stepCount);
    /// The experience she needs from her level and experience to her present maximum level.
    static int64_t NeedExp(const Data_Character_Valkyrie& valkyrie);

    bool IsLevelUpRequest() const { return _levelUpRequest; }
    int32_t PendingCount() const { return _itmeCount; }

protected:
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    struct Snapshot
    {
        /// The heroine of the hold: the window may show another one by the time of the reply.
        std::shared_ptr<Data_Character_Valkyrie> Valkyrie;
        int32_t Level = 0;
        int32_t Exp = 0;
        std::map<int32_t, int32_t> Potions; // item id -> count held
    };

    void SetValkyrie(std::shared_ptr<Data_Character_Valkyrie> valkyrie);
    void Redraw();
    void ReadyLevelUp(const Msg_UICharacter_Leveltem_Count& step);
    void RequestLevelUp();
    void StepResult();
    /// Takes the request `packet` out of those in flight: the heroine it was for, if it was one.
    std::optional<int32_t> TakeRequest(const std::shared_ptr<Network::Packet_Base>& packet);
    void Restore(int32_t heroineID);

    std::shared_ptr<Data_Character_Valkyrie> _currentValkyrie;
    bool _levelUpRequest = false;
    std::shared_ptr<Msg_UICharacter_Leveltem_Count> _selectionItem;
    int32_t _preLevel = 0;
    int32_t _itmeCount = 0;
    /// The on-device answer of the step just asked for has come.
    bool _stepAnswered = false;
    /// Each heroine's state before her potions were applied on the device, until the server
    /// has answered for them: the window can move on to another heroine meanwhile.
    std::map<int32_t, Snapshot> _snapshots;
    /// The real requests in flight and their heroines, to tell their errors from another
    /// screen's and to undo the right heroine's preview.
    std::vector<std::pair<std::shared_ptr<Network::Packet_Base>, int32_t>> _requests;
    engine::tween::Tween _levelUpNotice;
    engine::tween::Tween _maxLevelNotice;
};
