#pragma once

#include <memory>
#include <vector>

#include "core/MessageListener.h"
#include "game/Tool_GameTestSaveData.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class BattleCharacter;
class Data_Team_Enemy;
class Data_Team_Monster;
class Data_Team_Valkyrie;
class Data_User;
class UserController;
namespace engine
{
class GameObject;
}

/// Signs the test scene in with the usual sign-in: asks the server settings, then signs in as
/// the title's touch does (a guest, or the stored account), which runs the login sequence.
class Test_Controller : public MessageListener
{
public:
    engine::Ref<UserController> UserControllerRef;

protected:
    void AddMessageListener() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void Start() override;

private:
    bool _signedIn = false;
};
