#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
class Data_Team_Valkyrie;
class UICommonContentNotice;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class InputField;
class Text;
} // namespace ui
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
