#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

/// The opponent refresh: free while the day's lists are fewer than two, then the matching
/// gold times the lists past the first; held off for `Delay` real seconds after a request.
class UIPvP3vs3_Button_ReflashButton : public UIButtonBase
{
public:
    static constexpr float Delay = 2.0f;

    engine::Ref<engine::GameObject> Free;
    engine::Ref<engine::GameObject> Gold;
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::ui::Text> GoldValue;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    int32_t Cost() const { return _cost; }

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;

private:
    void UpdateCost();

    int32_t _cost = 0;
};
