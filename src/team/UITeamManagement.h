#pragma once

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
} // namespace engine

/// The left panel: the slots of the normal teams, or the arena's, by the mode the editor was
/// opened in. It takes the arena keys away when it goes, so the next opening edits normal
/// teams unless its opener sets a key again.
class UITeamManagement : public UIBase
{
public:
    engine::Ref<engine::GameObject> StageTeamLeftSlots;
    engine::Ref<engine::GameObject> PvPTeamLeftSlots;
    engine::Ref<engine::GameObject> PvP3vs3TeamLeftSlots;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;
};
