#pragma once
// The free stamina button of the result screens: a rewarded video for stamina.

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// Shows the advert stamina left, or, with none left, the time to the next one (refreshed
/// about every game second) over a disabled look. A click while enabled asks for the
/// rewarded video.
class UIBattleResultFreePotion : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Disable, PotionIcon, RemineTime;
    engine::Ref<engine::ui::Text> PotionCount, RemineTimeValue;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void Update() override;
    void OnClickImpl() override;

private:
    void Refresh();
    void WriteRemainingTime();

    float _checkSecond = 0.0f;
    bool _updateSecond = false;
};
