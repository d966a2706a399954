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
