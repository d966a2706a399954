#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
class Data_Skill;
class Table_Character_skin;
class UICommonAbnormalStateButton;
class UICommonIllustImage;
class UICommonSDImage;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace ui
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
