#pragma once
// Marks the lobby heroine while she owns a skin that was never picked.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

/// Marks the lobby heroine while she owns a skin that was never picked.
class UILobbyChange_NewSkinNotice : public UIBase
{
public:
    engine::Ref<engine::GameObject> Newmark;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Draw();

    int32_t _currentValkyrieID = 0;
};
