#pragma once
// The tabs of the options window.

#include <string>
#include <vector>

#include "core/EnumName.h"
#include "core/MessageListener.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

// clang-format off
#define GC_LIST_UIOptionTab_Tap(X) X(None, 0) X(General, 1) X(Alarm, 2) X(Account, 3) X(Language, 4)
// clang-format on

/// Shows one tab window at a time and marks its button. Tab n uses window and button n − 1;
/// the second button has sprites of its own (2 unselected, 3 selected; 0 and 1 for the rest).
/// Opens on `General`; selecting the current tab again changes nothing. Also fills the
/// version label.
class UIOptionTab : public MessageListener
{
public:
    GC_NESTED_ENUM(Tap, GC_LIST_UIOptionTab_Tap);

    std::vector<engine::Ref<engine::GameObject>> TapWindowList;
    std::vector<engine::Ref<engine::ui::Image>> TapButtonImage;
    std::vector<std::string> TapButtonSprite;
    engine::Ref<engine::ui::Text> Version;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// A tab button's press: the tab sound, then the change for everyone.
    void OnClickTap(int index);

    Tap CurrentTap() const { return _currentTap; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

private:
    void ChangeTap(Tap tap);
    void ShowWindow(size_t index, bool shown);
    void UnselectAllButtons();

    Tap _currentTap = Tap::None;
};
