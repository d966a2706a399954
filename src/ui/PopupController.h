#pragma once
// The dialog service: message, error and currency dialogs, and toasts.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class Data_User;
class ObjectSpawnPool;
class PopupDialogBase;
class PopupToast;
struct Msg_Popup;

namespace engine
{
class GameObject;
}

/// Shows dialogs on request (the Call_Popup_ShowDialog_* messages) and answers through the
/// PopupResult of the request. Dialogs and toasts come from a pool of the templates under
/// "UI/SubUI/"; open dialogs stack as its last children above the dim background Window,
/// which is active exactly while a dialog is open, and each is registered with the back key
/// as "Popup". A dialog closes through its own buttons (then Call_Popup_HidePopup when its
/// hide animation has played), through HideAllPopup (no callbacks) or a force close (the
/// newest, on Call_Popup_HideLastPopup or the back key: callback (false, 0)). Only listed
/// dialogs are closed: a late Call_Popup_HidePopup of a dialog closed another way changes
/// nothing. Toasts, at most five, fade in, rise and fade out in real time; the newest takes
/// the toast's place and the older ones listed stand one above the other over it. The dialogs of
/// features (charge, instant completion, unlock) read their request record themselves
/// through PopupDialogBase::ShowRequest.
class PopupController : public MessageListener
{
public:
    /// The answer of a dialog: yes (the confirming button) and the button index (always 0
    /// for the dialogs of the service).
    using PopupResult = std::function<void(bool yes, int32_t index)>;

    static constexpr std::string_view Popup = "Popup";
    static constexpr int ToastMaxCount = 5;
    /// How far each older listed toast stands above the next newer one (a toast is 56 high).
    static constexpr float ToastStackStep = 64.0f;
    static constexpr std::string_view PopupObjectName_Dialog = "UIPopDialog";
    static constexpr std::string_view PopupObjectName_Dialog_Error = "UIPopDialog_Error";
    static constexpr std::string_view PopupObjectName_Dialog_ImmediatelyComplete = "UIPopDialog_ImmediatelyComplete";
    static constexpr std::string_view PopupObjectName_Dialog_ValkyrieProductionComplete =
        "UIPopDialog_ValkyrieProductionComplete";
    static constexpr std::string_view PopupObjectName_Dialog_SkillTrainingComplete =
        "UIPopDialog_SkillTrainingComplete";
    static constexpr std::string_view PopupObjectName_Dialog_SkillDetailView = "UIPopDialog_SkillDetailView";
    static constexpr std::string_view PopupObjectName_Dialog_GrindResult = "UIPopDialog_GrindResult";
    static constexpr std::string_view PopupObjectName_Dialog_Reward = "UIPopDialog_Reward";
    static constexpr std::string_view PopupObjectName_Dialog_Charge = "UIPopDialog_Charge";
    static constexpr std::string_view PopupObjectName_Dialog_GreetingChange = "UIPopDialog_GreetingChange";
    static constexpr std::string_view PopupObjectName_Toast = "UIPopToast";

    /// The dim background shown while a dialog is open.
    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// A dialog or toast instance of the template `name`; null when there is no such template.
    engine::GameObject* SpawnPopup(std::string_view name);
    void RegistPopup(engine::GameObject* dialog);
    void Show();
    void Hide();
    void RemoveToast(PopupToast* toast);

    int PopupCount() const { return _popupCount; }
    /// The open dialogs, oldest first.
    std::vector<engine::GameObject*> PopList() const;
    /// The listed toasts, oldest first.
    std::vector<PopupToast*> ToastList() const;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void ShowNormal(const std::shared_ptr<Msg_Popup>& request, bool okMode);
    void ShowError(const std::shared_ptr<Msg_Popup>& request);
    /// A plain dialog without title and with the text of `textKey`.
    void ShowLack(std::string_view textKey, bool okMode, PopupResult callBack);
    /// A dialog whose class reads the request record itself.
    void ShowFeature(std::string_view name, const engine::Payload& request);
    void ShowTicketPurchase(bool group);
    void ShowToast(const engine::Payload& data);
    void StackToasts();
    void HidePopup(engine::GameObject* dialog);
    void HideAllPopup();
    /// At a scene change: every dialog and toast goes back to the pool at once, without
    /// callbacks and without back-key messages (the back key empties its stack itself).
    void CloseScene();
    void HideLastPopup();
    /// Takes `dialog` off the list and lowers the count; false when it was not listed.
    bool Unlist(engine::GameObject* dialog);
    PopupDialogBase* DialogOf(engine::GameObject* dialog) const;

    engine::Ref<ObjectSpawnPool> _popupPool;
    int _popupCount = 0;
    std::vector<engine::Ref<engine::GameObject>> _popList;
    std::vector<engine::Ref<PopupToast>> _toastList;
    std::shared_ptr<Data_User> _userData;
};
