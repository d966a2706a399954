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

/// Plays the heroine's voice lines one after another, wrapping after the last.
class UICollection_CharacterInfo_Button_Voice : public UIButtonBase
{
public:
    /// The voice names of `id` in play order, each with whether it is a logo call.
    static std::vector<std::pair<std::string, bool>> VoicesOf(int32_t id);

    int Index() const { return _index; }
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _currentValkytireData;
    int _index = 0;
    std::vector<std::string> _voices;
    std::vector<bool> _voiceLogoCheck;
};
