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
#include "team/UICollection_CharacterInfoTap.h"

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

/// A tab button: `Selection` while its tab is shown, `Unselection` otherwise.
class UICollection_CharacterInfo_Button_Tap : public UIButtonBase
{
public:
    UICollection_CharacterInfoTap::Tap Tap = UICollection_CharacterInfoTap::Tap::Profile;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::GameObject> Unselection;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};
