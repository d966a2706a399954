#pragma once
// The small panel that follows the heroine picked in the team editor's list.

#include <memory>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class Data_Character;
class UITeamCharacterListSlot;
namespace engine
{
class GameObject;
}

/// Follows the picked list item every frame, offers her detail screen and cancels the pick.
/// Picking asks the slots to show their targets (Event_Team_CharacterPlacement).
class UITeamCharacterInfoButton : public MessageListener
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> CloseButton;
    engine::Ref<engine::GameObject> CharacterDetailButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnClickClose();
    void OnClickDetail();

protected:
    void AddMessageListener() override;
    void Start() override;
    void Update() override;

private:
    void Forget();

    engine::Ref<UITeamCharacterListSlot> _target;
    std::shared_ptr<Data_Character> _selectionCharacterData;
    bool _moveReady = false;
};
