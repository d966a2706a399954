#pragma once
// The base of the dialogs of the dialog service.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "ui/PopupController.h"

class ObjectSpawnPool;
class UIAnimation_ShowHide;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

/// A dialog: Show arms the buttons and the callback, each at most once per show. A button
/// hides the dialog and answers; the hide animation (a UIAnimation_ShowHide on the dialog
/// or a child), when it has played, sends Call_Popup_HidePopup with the dialog. Without
/// that animation everything happens at once, the finish callback of Show included.
class PopupDialogBase : public MessageListener
{
public:
    static constexpr std::string_view String_OK = "ui_ok";
    static constexpr std::string_view String_Cancel = "ui_cancel";

    /// Arms the dialog and plays its show animation; `finish` runs when it has played.
    void Show(std::function<void()> finish = {});
    void Hide();
    void OnClickYes();
    void OnClickNo();
    void OnClickHide();
    /// Closes without Call_Popup_HidePopup: after the hide animation the callback gets
    /// (false, 0) unless it was called, and the dialog goes back to `pool`.
    void ForceHide(ObjectSpawnPool* pool);
    virtual void PlayAudio();
    /// Dialogs of a feature read their own request record (the payload of the message that
    /// asked for them) and show themselves; the plain dialogs are shown by their own Show.
    virtual void ShowRequest(const engine::Payload& /*request*/) {}

    bool ButtonEnable() const { return _buttneEnable; }

protected:
    virtual void OnClickYesImpl() {}
    /// Calls the callback with (`yes`, 0) unless it was called since the last Show.
    void Answer(bool yes);
    UIAnimation_ShowHide* Animation() const;

    // Helpers of the dialogs' Show and their button bindings.
    /// Runs `click` on this dialog when `button` is clicked; nothing without a button.
    void BindClick(const engine::Ref<engine::ui::Button>& button, void (PopupDialogBase::*click)());
    /// `text`, or the text of `key` when it is empty.
    static std::string TextOr(const std::string& text, std::string_view key);
    static void SetLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text);
    /// `text` with {0} filled by `value`; a text whose places cannot be filled stays as it
    /// is, with one error line.
    static std::string FormatValue(const std::string& text, int32_t value);
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);

    PopupController::PopupResult _callBack;
    bool _buttneEnable = true;
    bool _callBackEnable = true;
};
