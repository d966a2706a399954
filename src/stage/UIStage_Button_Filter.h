#pragma once
// A difficulty button of the stage screen.

#include "core/Type_Stage.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

/// Shows one difficulty's row (Event_Stage_Filter). It is locked while the last stage of the
/// difficulty below it in the world is uncleared; a locked button ignores clicks and filters.
class UIStage_Button_Filter : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> On, Off, Lock;
    Type_Stage Type = Type_Stage::Beginner;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void CheckLock(int32_t worldID);
    bool IsLock() const { return _isLock; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Light(Type_Stage shown);

    bool _isLock = false;
};
