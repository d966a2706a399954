#pragma once
// The team editor's tab switcher.

#include <string>
#include <vector>

#include "core/EnumName.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

#define GC_LIST_UITeamTap_Tap(X) X(None, 0) X(TeamSetting, 1) X(FormationSetting, 2)

/// Shows the window and sub-window of the chosen tab (tab n at position n - 1) and marks its
/// button. Leaving the formation tab for the team tab, or closing the editor on it, empties
/// the list of new formations and refreshes the red-dot notices.
class UITeamTap : public UIBase
{
public:
    GC_NESTED_ENUM(Tap, GC_LIST_UITeamTap_Tap);

    std::vector<engine::Ref<engine::GameObject>> TapWindowList;
    std::vector<engine::Ref<engine::GameObject>> TapSubWindowList;
    std::vector<engine::Ref<engine::ui::Image>> TapButtonImage;
    std::vector<engine::Ref<engine::ui::Text>> TapButtonText;
    /// [0] selected, [1] normal.
    std::vector<std::string> TapButtonSprite;
    std::vector<engine::Color> TapButtonTextFontColor;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// The tab buttons' entry: a tab sound and Event_CharacterInfo_ChangedTap; it does not
    /// switch the editor's tabs.
    void OnClickTap(int index);
    Tap CurrentTap() const { return _currentTap; }

protected:
    void AddMessageListener() override;
    void OnDisable() override;

private:
    void Select(Tap tap);
    void ClearNewFormations();

    Tap _currentTap = Tap::None;
    Tap _lastTap = Tap::None;
};
