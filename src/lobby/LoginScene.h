#pragma once
// The login scene's controls: a developer road to an account that the start-up road does not
// pass through.

#include <cstdint>
#include <string>

#include "core/MessageListener.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine
{
class Engine;
class Scene;
namespace ui
{
class InputField;
}
} // namespace engine

/// The scene's root participant; it has no behaviour of its own.
///
/// The scene "LoginScene": its root carries this component, a canvas, the guest button, the
/// name window with its input and send button, and the touch-to-start button.
class LoginScene : public MessageListener
{
public:
    /// Registers the scene's factory under its scene name, replacing the placeholder.
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};

/// Hidden when it starts. A click signs in as a guest with the device's guest id, the same one
/// the title's guest road sends.
class UILoginGuestButton : public MessageListener
{
public:
    void OnClick();

protected:
    void Start() override;
};

/// Sends the name typed in `InputText` when it is longer than one character.
class UILoginNameInputButton : public MessageListener
{
public:
    engine::Ref<engine::ui::InputField> InputText;

    void OnClick();
};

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

/// Hidden when it starts; a click, or the end of the login chain, loads the lobby scene.
class UILoginTouchToStartButton : public MessageListener
{
public:
    void OnClick();
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;
};
