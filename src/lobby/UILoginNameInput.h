#pragma once
// The name window, hidden when created and when the login chain ends. A name that is taken
// is retried with a generated "Test" name, at most MaxGeneratedNames times; then the window
// stays open for a name of the player's own.

#include <cstdint>
#include <string>

#include "core/MessageListener.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

/// The name window, hidden when created and when the login chain ends. A name that is taken
/// is retried with a generated "Test" name, at most MaxGeneratedNames times; then the window
/// stays open for a name of the player's own.
class UILoginNameInput : public MessageListener
{
public:
    static constexpr int MaxGeneratedNames = 5;

    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// "Test" and `number` (0 to 999) in four digits with leading zeros.
    static std::string GeneratedName(int32_t number);

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    int _generated = 0;
};
