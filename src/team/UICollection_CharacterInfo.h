#pragma once
// The collection detail "UICollection_CharacterInfo": one heroine, owned or not, with her
// profile and skill tabs and the buttons that step, preview skins, open her story and play
// her voices. It works on its own copy of her model and never changes the player's data.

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

/// The window: name, voice actor, faction, grade, figure and illustration (black while not
/// owned). It copies each heroine it is given with her default skin, clears her new mark and
/// redraws the whole detail at every model broadcast.
class UICollection_CharacterInfo : public UIBase
{
public:
    static constexpr float IllustFadeInDuration = 0.2f;

    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> CV;
    engine::Ref<engine::ui::Image> Grade;
    engine::Ref<engine::ui::Image> AffiliationBack;
    engine::Ref<UICommonIllustImage> Illust;
    engine::Ref<UICommonSDImage> CommonSDImage;
    std::vector<std::string> GradeMarkSprites;
    std::vector<std::string> AffiliationImages;

    const std::shared_ptr<Data_Character_Valkyrie>& Current() const { return _currentValkytireData; }

    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void SetValkyrieData(const Data_Character_Valkyrie& valkyrie);
    void SetBaseInfo();
    void SetGrade();
    engine::Routine IllustRoutine();

    std::shared_ptr<Data_Character_Valkyrie> _currentValkytireData;
    engine::RoutineHandle _illustRoutine;
    bool _isInit = false;
};

class UICollection_CharacterInfo_SkillListItem;

/// The previous (`Step` −1) and next (1) buttons; a picker count of 0 hides them.
class UICollection_CharacterInfo_Button_Step : public UIButtonBase
{
public:
    int Step = 1;
    /// The visible button (the component's own object keeps listening while it is hidden).
    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrieData;
};
