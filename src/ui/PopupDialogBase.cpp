/*
 * Carries a dialog from showing to its answer. A click handler bound through BindClick starts the
 * hide and passes the result to Answer, which calls the stored callback, and Show sets both
 * guarding flags again for the next round. Hide reports the closed dialog by message, while
 * ForceHide hands it back to a pool itself. Listeners and animation callbacks hold an engine::Ref
 * and test it, since the dialog may be gone when they run.
 */
#include "ui/PopupDialogBase.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "core/LogManager.h"
#include "game/Audio.h"
#include "game/ObjectSpawnPool.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIAnimation_ShowHide.h"

UIAnimation_ShowHide* PopupDialogBase::Animation() const
{
    return GameObject().GetComponentInChildren<UIAnimation_ShowHide>(true);
}

void PopupDialogBase::Show(std::function<void()> finish)
{
    _buttneEnable = true;
    _callBackEnable = true;
    if (UIAnimation_ShowHide* animation = Animation())
        animation->Show(std::move(finish));
    else if (finish)
        finish();
}

void PopupDialogBase::Hide()
{
    engine::Ref<engine::GameObject> self(&GameObject());
    const auto closed = [this, self]
    {
        if (self)
            SendMessageImmediate(MessageID::Call_Popup_HidePopup,
                                 engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(self)));
    };
    if (UIAnimation_ShowHide* animation = Animation())
    {
        // `closed` sends through the raw `this`, so the dialog itself is tested when the animation
        // ends, not just its game object.
        engine::Ref<PopupDialogBase> dialog(this);
        animation->Hide(
            [dialog, closed]
            {
                if (dialog)
                    closed();
            });
    }
    else
        closed();
}

void PopupDialogBase::Answer(bool yes)
{
    if (!_callBack || !_callBackEnable)
        return;
    // Cleared before the call: a callback that shows the dialog again sets the flag anew, and
    // clearing it afterwards would lose that show's answer.
    _callBackEnable = false;
    // A copy: the callback may show this dialog again, which replaces the stored one.
    PopupController::PopupResult callBack = _callBack;
    callBack(yes, 0);
}

void PopupDialogBase::OnClickYes()
{
    if (!_buttneEnable)
        return;
    // Used up before anything else runs, so a second click during the hide animation returns
    // above.
    _buttneEnable = false;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    Hide();
    OnClickYesImpl();
    Answer(true);
}

void PopupDialogBase::OnClickNo()
{
    if (!_buttneEnable)
        return;
    _buttneEnable = false;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    Hide();
    Answer(false);
}

void PopupDialogBase::OnClickHide()
{
    // Leaves the button flag alone; a repeated answer is stopped by the callback flag in Answer.
    Hide();
    Answer(false);
}

void PopupDialogBase::ForceHide(ObjectSpawnPool* pool)
{
    engine::Ref<ObjectSpawnPool> poolRef(pool);
    engine::Ref<PopupDialogBase> self(this);
    const auto done = [self, poolRef]
    {
        if (!self)
            return;
        self->Answer(false);
        // Tested again because the callback run by Answer may have destroyed the dialog.
        if (self && poolRef)
            poolRef->Despawn(&self->GameObject());
    };
    if (UIAnimation_ShowHide* animation = Animation())
        animation->Hide(done);
    else
        done();
}

void PopupDialogBase::PlayAudio()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_pop_open);
}

void PopupDialogBase::BindClick(const engine::Ref<engine::ui::Button>& button, void (PopupDialogBase::*click)())
{
    if (!button)
        return;
    engine::Ref<PopupDialogBase> self(this);
    button->OnClick().AddListener(
        [self, click]
        {
            if (self)
                (self.Get()->*click)();
        });
}

std::string PopupDialogBase::TextOr(const std::string& text, std::string_view key)
{
    return text.empty() ? TextManager::Instance().GetText(key) : text;
}

void PopupDialogBase::SetLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

void PopupDialogBase::SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

std::string PopupDialogBase::FormatValue(const std::string& text, int32_t value)
{
    try
    {
        // The pattern is only known at run time. With 300, "pay {0}" becomes "pay 300", "pay now?"
        // stays as it is because fmt ignores an unused argument, and "broken {" throws and comes
        // back unchanged.
        return fmt::format(fmt::runtime(text), value);
    }
    catch (const fmt::format_error& e)
    {
        LogManager::LogError("PopupDialogBase:FormatValue " + std::string(e.what()));
        return text;
    }
}
