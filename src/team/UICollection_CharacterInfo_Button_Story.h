#pragma once

#include <memory>

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
namespace engine
{
class GameObject;
} // namespace engine

/// Opens the heroine's story chapters (dimmed and inert while she is not owned); acts on its
/// first tap only.
class UICollection_CharacterInfo_Button_Story : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Dim;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnFirstClickImpl() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _currentValkytireData;
};
