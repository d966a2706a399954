#pragma once
// The lobby heroine: chosen in the lobby customisation, placed where the player put her.

#include <cstdint>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Component.h"
#include "engine/Routine.h"

class UICommonIllustImage;
class UILobby_SpeechBalloon;

namespace engine
{
class GameObject;
}

/// Places CharacterRoot at the stored size, position and rotation when it is made (a stored
/// text that cannot be read keeps the template's value, with one warning) and keeps the
/// balloon on the heroine's anchor every frame. The first showing of the lobby loads the
/// stored heroine (1 and skin 0 without settings), as does every choice of the
/// customisation screen; loading her starts her greeting in the balloon and fades her in.
class UILobbyCharacter : public MessageListener
{
public:
    static constexpr const char* LobbyWindow = "UILobby_01";
    static constexpr const char* LobbyChangeWindow = "UILobby_Change_01";

    engine::Ref<UILobby_SpeechBalloon> SpeechBalloon;
    engine::Ref<UICommonIllustImage> CharacterImage;
    engine::Ref<engine::GameObject> CharacterRoot;
    engine::Ref<engine::GameObject> SpeechCharacterPos;
    engine::Ref<engine::GameObject> SpeechRoot;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void LateUpdate() override;

    void StartChangeCharacter(int32_t id, int32_t skin);
    bool MultiTouch() const { return _multiTouch; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    engine::Routine ChangeCharacter(int32_t id, int32_t skin, bool force, bool async);
    engine::Routine ShowCharacter();

    bool _multiTouch = false;
    engine::RoutineHandle _showRoutine{};
};
