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

#define GC_LIST_UICollection_CharacterInfoTap_Tap(X) X(None, 0) X(Profile, 1) X(Skill, 2)

/// The tab switcher: shows the container of the chosen tab and creates its content once, one
/// frame after the tab is first shown.
class UICollection_CharacterInfoTap : public UIBase
{
public:
    GC_NESTED_ENUM(Tap, GC_LIST_UICollection_CharacterInfoTap_Tap);
    static constexpr const char* TapWindow1Name = "UICollection_CharacterInfo_TapWindow01";
    static constexpr const char* TapWindow2Name = "UICollection_CharacterInfo_TapWindow02";

    /// Element tap − 1 holds tab `tap`.
    std::vector<engine::Ref<engine::GameObject>> TapWindowList;

    Tap CurrentTap() const { return _currentTap; }
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void ChangeTap(Tap tap);
    engine::Routine CreateTapWindow(Tap tap);

    Tap _currentTap = Tap::None;
    std::map<Tap, bool> _checkTapWindow;
    std::shared_ptr<Data_Character_Valkyrie> _currentValkytireData;
};
