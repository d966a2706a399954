#pragma once
// Brings back the first-purchase offer for the four hours after it was first shown, with a
// countdown in real time; decided again on every model broadcast.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class InducementPurchaseChecker;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

/// Brings back the first-purchase offer for the four hours after it was first shown, with a
/// countdown in real time; decided again on every model broadcast.
class UILobby_FirstPurchase : public UIBase
{
public:
    engine::Ref<engine::GameObject> FirstButton;
    engine::Ref<engine::ui::Button> Button_First;
    engine::Ref<engine::ui::Text> TMP_Time;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    int32_t LeftTime() const { return _leftTime; }

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    void CheckInducement();
    void SetOn(bool on);

    std::shared_ptr<InducementPurchaseChecker> _info;
    float _deltaTime = 0.0f;
    int32_t _leftTime = 0;
};
