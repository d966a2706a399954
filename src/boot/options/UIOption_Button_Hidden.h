#pragma once

#include "core/MessageListener.h"
#include "engine/Input.h"

class Data_Option;

/// The hidden press area: held for more than ten unscaled seconds it switches the language
/// between Korean and English (any other stays), saves and closes the window. Releasing the
/// pointer earlier starts the count again.
class UIOption_Button_Hidden : public MessageListener, public engine::PointerHandler
{
public:
    static constexpr float CheckTime = 10.0f;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnPress();
    bool OnPointerDown(const engine::PointerEvent& event) override;

protected:
    void AddMessageListener() override;
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Data_Option> _dataOption;
    float _checkTime = 0.0f;
    bool _check = false;
};
