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

/// The opponent refresh: free for the day's first two lists, then the matching gold times the
/// lists past the first; a click is held off for 2 real seconds after each request.
class UIPvP_Button_ReflashButton : public UIButtonBase
{
public:
    static constexpr float DisableSeconds = 2.0f;

    engine::Ref<engine::GameObject> Free;
    engine::Ref<engine::GameObject> Gold;
    engine::Ref<engine::ui::Text> GoldValue;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    int32_t Cost() const { return _cost; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void UpdateCost();

    int32_t _cost = 0;
};
