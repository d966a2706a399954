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

/// The pick button of the gacha's custom picker: hidden until the picker turns pick mode on.
class UICollection_CharacterInfo_Button_CustomGacha : public UIButtonBase
{
public:
    /// The visible button (the component's own object keeps listening while it is hidden).
    engine::Ref<engine::GameObject> Window;

    bool CustomGacha() const { return _customGacha; }
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrieData;
    bool _customGacha = false;
};
