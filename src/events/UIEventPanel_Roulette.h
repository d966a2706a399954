#pragma once
// The roulette: one or five draws of event points from the random box, each won row shown by
// a run of the reel, then one reward dialog listing everything won.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "events/UIEventPanelBase.h"
#include "events/UIEventPanel_Roulette_Slot.h"
#include "game/PointDrawPrice.h"
#include "net/RewardInfo.h"
#include "core/MessageListener.h"

class Table_Random_box;
class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace skeleton
{
class Animator;
}
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

class UIEventPanel_Roulette : public UIEventPanelBase
{
public:
    static constexpr int32_t SingleCount = 1;
    static constexpr int32_t MultiCount = 5;
    static constexpr int32_t _dailyMaxPoint = 2000;
    static constexpr int32_t _pvePoint = 1;
    static constexpr int32_t _pvpPoint = 20;
    static constexpr int32_t _singleCost = gacha_price::PointDrawPrice(SingleCount);
    static constexpr int32_t _multyCost = gacha_price::PointDrawPrice(MultiCount);
    /// The slot where the reel stops.
    static constexpr size_t StopSlot = 7;
    static constexpr float Pause = 0.5f;
    /// The reel's state on `Ani_Slot`.
    static constexpr const char* ReelState = "Roulette";

    std::vector<engine::Ref<UIEventPanel_Roulette_Slot>> SlotList;
    engine::Ref<engine::ui::Text> TMP_DailyPoint;
    engine::Ref<engine::ui::Text> TMP_HasPoint;
    engine::Ref<engine::ui::Text> TMP_DailyPvEPoint;
    engine::Ref<engine::ui::Text> TMP_NormalPvEPoint;
    engine::Ref<engine::ui::Text> TMP_PvPPoint;
    engine::Ref<engine::ui::Text> TMP_SingleCost;
    engine::Ref<engine::ui::Text> TMP_MultyCost;
    engine::Ref<engine::GameObject> SingleDisable;
    engine::Ref<engine::GameObject> MultyDisable;
    engine::Ref<engine::ui::Button> Button_Single;
    engine::Ref<engine::ui::Button> Button_Multy;
    engine::Color Color_Ori = engine::Color::White();
    engine::Ref<engine::skeleton::Animator> Ani_Slot;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void SetUserDataPanel(std::shared_ptr<Data_User> userData) override;

    void SetPointInfo();
    void OnClickSingle();
    void OnClickMulty();
    /// Fills the reel with random rows, none twice while the table has enough; with
    /// `isRandom`, none is the row `id`, which then shows in the stop slot.
    void SetRandomSlotList(bool isRandom, int32_t id);
    void SetTargetSlot();

    const std::vector<int32_t>& WonIDs() const { return listID; }
    int32_t CurrentIndex() const { return curIndex; }
    bool Running() const;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void Draw(int32_t count);
    void OnReply(const engine::Payload& data);
    void PlayReel();
    void Finish();

    std::vector<int32_t> listID;
    std::vector<Network::RewardInfo> listREward;
    int32_t curIndex = 0;
    bool isDelay = false;
    float deltaTime = 0.0f;
    std::vector<std::shared_ptr<const Table_Random_box>> tableRandom;
    bool _subscribed = false;
};
