#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
namespace engine
{
class GameObject;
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
