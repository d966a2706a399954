/*
 * Shows dialogs and toasts in answer to bus messages. OnMessage checks the payload, SpawnPopup
 * takes an object from the pool, the dialog's component is filled, and RegistPopup then lists it,
 * shows the shared Window and registers a back-key entry. _popList and _popupCount describe the
 * same open dialogs and have to change together, since Window is hidden when the count reaches
 * zero. Toasts have a list of their own and touch neither Window nor the back key. AwakeImpl has
 * to run first, because nothing can be spawned without the pool.
 */
#include "ui/PopupController.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "resources/ResourceLoad.h"
#include "core/LogManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Navigation.h"
#include "core/Msg_Popup.h"
#include "core/Msg_Popup_Charge.h"
#include "core/Msg_Popup_DetailView.h"
#include "core/Msg_Popup_Reward.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/ObjectSpawnPool.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_User.h"
#include "net/Packet_ArenaTicket.h"
#include "net/Packet_GroupArenaTicket.h"
#include "ui/PopupDialogBase.h"
#include "ui/PopupDialog_Error.h"
#include "ui/PopupDialog_GrindResult.h"
#include "ui/PopupDialog_Normal.h"
#include "ui/PayloadText.h"
#include "ui/PopupToast.h"
#include "ui/PopupDialog_SkillTrainingComplete.h"
#include "ui/UIWorkshopValkyriePieceSlot.h"

namespace
{

// Handed to the pool together with a popup's name when that popup is added on first use.
constexpr std::string_view SubUIPath = "UI/SubUI/";
// The navigation target of the diamond shop (Type_Navigation::Shop_Comet).
constexpr int32_t NavigationShopComet = 4;
// The stamina page of the exchange window (UILobby_TradePopup::PopupType::Active).
constexpr int32_t TradePopupActive = 1;
// The currency type of diamonds.
constexpr int32_t CurrencyDiamond = 1;

using ui_payload::PayloadText;

std::string Text(std::string_view key)
{
    return TextManager::Instance().GetText(key);
}

// The text of `key` with its places {0}, {1}... filled; a text whose places cannot be
// filled is shown as it stands, with one error line.
template <typename... Args> std::string FormatText(std::string_view key, const Args&... args)
{
    // Looked up at run time, so the compiler cannot check its places against the arguments;
    // fmt::runtime allows that and reports a mismatch by throwing. "{0}/{1}" with 2 and 5 gives
    // "2/5", while a "{2}" with the same two arguments throws and the raw text is returned.
    const std::string text = Text(key);
    try
    {
        return fmt::format(fmt::runtime(text), args...);
    }
    catch (const fmt::format_error& e)
    {
        LogManager::LogError("PopupController:" + std::string(key) + " " + e.what());
        return text;
    }
}

} // namespace

// Takes the pool already on this object, or adds one, and starts with Window hidden until the
// first dialog is registered.
void PopupController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    ObjectSpawnPool* pool = GameObject().GetComponent<ObjectSpawnPool>();
    if (pool == nullptr)
        pool = GameObject().AddComponent<ObjectSpawnPool>();
    _popupPool = pool;
    if (Window)
        Window->SetActive(false);
}

// An id needs an entry here as well as a case in OnMessage; with only one of the two, the message
// has no effect in this class.
void PopupController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (MessageID id : {MessageID::Call_Popup_ShowDialog_OK, MessageID::Call_Popup_ShowDialog_YesNo,
                         MessageID::Call_Popup_ShowDialog_Error, MessageID::Call_Popup_ShowToast,
                         MessageID::Call_Popup_HidePopup, MessageID::Call_Popup_HideAllPopup,
                         MessageID::Call_Popup_HideLastPopup, MessageID::Call_BackKey_Back,
                         MessageID::Call_Popup_ToPopuppCanvas, MessageID::Call_Popup_ShowDialog_LackGold,
                         MessageID::Call_Popup_ShowDialog_LackDiamond, MessageID::Call_Popup_ShowDialog_LackKey,
                         MessageID::Call_Popup_ShowDialog_LackPDiamond, MessageID::Call_Popup_ShowDialog_LackHeart,
                         MessageID::Call_Popup_ShowDialog_LackPvPTicket,
                         MessageID::Call_Popup_ShowDialog_LackPvP3vs3Ticket, MessageID::Call_Popup_ShowDialog_Charge,
                         MessageID::Call_Popup_ShowDialog_ImmediatelyComplete, MessageID::Call_Popup_ShowDialog_Unlock,
                         MessageID::Call_Popup_ShowDialog_Reward, MessageID::Call_Popup_ShowDialog_GreetingChange,
                         MessageID::Call_Popup_ShowDialog_GrindResult, MessageID::Call_Popup_ShowDialog_SkillDetailView,
                         MessageID::Call_Popup_ShowDialog_ValkyrieProductionComplete,
                         MessageID::Call_Popup_ShowDialog_SkillTrainingComplete, MessageID::Event_Info_UserData,
                         MessageID::Event_SceneChange_Start_ActionEnd})
        AddListener(id);
}

// Routes a message to its popup. Cases that need a certain payload test its type first, so a
// message with another payload opens nothing.
void PopupController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Popup_ShowDialog_OK:
    case MessageID::Call_Popup_ShowDialog_YesNo:
        if (auto request = data.As<Msg_Popup>())
            ShowNormal(request, msgID == MessageID::Call_Popup_ShowDialog_OK);
        break;
    case MessageID::Call_Popup_ShowDialog_Error:
        if (auto request = data.As<Msg_Popup>())
            ShowError(request);
        break;
    case MessageID::Call_Popup_ShowToast:
        ShowToast(data);
        break;
    case MessageID::Call_Popup_HidePopup:
        // The reference may have lost its object by the time the message arrives; Unlist turns a
        // null dialog away.
        if (auto dialog = data.As<engine::Ref<engine::GameObject>>())
            HidePopup(dialog->Get());
        break;
    case MessageID::Call_Popup_HideAllPopup:
        HideAllPopup();
        break;
    case MessageID::Event_SceneChange_Start_ActionEnd:
        CloseScene();
        break;
    case MessageID::Call_Popup_HideLastPopup:
        HideLastPopup();
        break;
    case MessageID::Call_BackKey_Back:
        // RegistPopup registers its back-key entries under this same name, so a back press meant
        // for another window's entry leaves the dialogs open.
        if (data.ValueOr<std::string>({}) == Popup)
            HideLastPopup();
        break;
    case MessageID::Call_Popup_ToPopuppCanvas:
        // The element only moves under this object, in front of its siblings. It does not enter
        // _popList, so the hide methods leave it alone and its owner has to remove it.
        if (auto element = data.As<engine::Ref<engine::GameObject>>(); element && *element)
        {
            (*element)->SetParent(&GameObject(), false);
            (*element)->SetAsLastSibling();
        }
        break;
    case MessageID::Call_Popup_ShowDialog_LackGold:
        // A notice with a single button: there is no choice to act on, so the callback does
        // nothing.
        ShowLack("ui_popup_lackgold", true, [](bool, int32_t) {});
        break;
    case MessageID::Call_Popup_ShowDialog_LackDiamond:
        ShowLack("ui_popup_lackdia", true, [](bool, int32_t) {});
        break;
    case MessageID::Call_Popup_ShowDialog_LackKey:
        ShowLack("ui_popup_lackkey", true, [](bool, int32_t) {});
        break;
    case MessageID::Call_Popup_ShowDialog_LackPDiamond:
    {
        // The answer comes later, when this controller may be gone. The callback holds a Ref and
        // tests it before sending anything.
        engine::Ref<PopupController> self(this);
        ShowLack("ui_popup_lackpdia_buy", false,
                 [self](bool yes, int32_t)
                 {
                     // Only a yes leads to the shop. Target 4 is the one that the navigation table
                     // opens as "UIShop_01" on its Generic tab.
                     if (yes && self)
                         self->SendMessage(MessageID::Call_Navigation_Goto,
                                           std::make_shared<Msg_Navigation>(
                                               static_cast<Type_Navigation>(NavigationShopComet), 0));
                 });
        break;
    }
    case MessageID::Call_Popup_ShowDialog_LackHeart:
        // Missing stamina shows no dialog of this class. The exchange window is pushed first, and
        // the record sent after it carries the page that window should open on.
        SendMessage(MessageID::Call_UI_Push_Popup, std::string("UILobby_Trade"));
        SendMessage(MessageID::Call_UI_MessageAfterPush,
                    std::make_shared<Msg_DeliveryData>(MessageID::Event_Lobby_TradePopUp_Enter,
                                                       engine::Payload(TradePopupActive)));
        break;
    case MessageID::Call_Popup_ShowDialog_LackPvPTicket:
        ShowTicketPurchase(false);
        break;
    case MessageID::Call_Popup_ShowDialog_LackPvP3vs3Ticket:
        ShowTicketPurchase(true);
        break;
    case MessageID::Call_Popup_ShowDialog_Charge:
        // Only the type is tested here. The payload goes on unchanged, and the dialog reads its
        // fields in ShowRequest.
        if (data.Is<Msg_Popup_Charge>())
            ShowFeature(PopupObjectName_Dialog_Charge, data);
        break;
    case MessageID::Call_Popup_ShowDialog_ImmediatelyComplete:
    case MessageID::Call_Popup_ShowDialog_Unlock:
        if (auto request = data.As<Msg_Popup>())
        {
            // The dialog gets a copy with the service's title, button texts and, to unlock,
            // its own text; the cost stays in CurrenchID, ItemID and Value1.
            auto shown = std::make_shared<Msg_Popup>(*request);
            // These writes go to the copy, so the sender's request keeps its own texts. Callback
            // and cost come along with the copy.
            shown->Title = Text("ui_information");
            // For ImmediatelyComplete the sender's Text stays in place.
            if (msgID == MessageID::Call_Popup_ShowDialog_Unlock)
                shown->Text = Text("ui_popup_unlock_dia");
            shown->YesText = Text(PopupDialogBase::String_OK);
            shown->NoText = Text(PopupDialogBase::String_Cancel);
            ShowFeature(PopupObjectName_Dialog_ImmediatelyComplete, engine::Payload(shown));
        }
        break;
    case MessageID::Call_Popup_ShowDialog_Reward:
        if (data.Is<Msg_Popup_Reward>())
        {
            // Sent before the dialog is spawned, so the sound is requested even if no dialog can
            // be shown.
            SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_get);
            ShowFeature(PopupObjectName_Dialog_Reward, data);
        }
        break;
    case MessageID::Call_Popup_ShowDialog_GreetingChange:
        if (data.Is<Msg_Popup>())
            ShowFeature(PopupObjectName_Dialog_GreetingChange, data);
        break;
    case MessageID::Call_Popup_ShowDialog_GrindResult:
        if (data.Is<PopupDialog_GrindResult::ResultInfos>())
            ShowFeature(PopupObjectName_Dialog_GrindResult, data);
        break;
    case MessageID::Call_Popup_ShowDialog_SkillDetailView:
        // A request without SkillData would give the dialog nothing to show, so it is dropped.
        if (auto detail = data.As<Msg_Popup_DetailView>(); detail && detail->SkillData)
            ShowFeature(PopupObjectName_Dialog_SkillDetailView, data);
        break;
    case MessageID::Call_Popup_ShowDialog_ValkyrieProductionComplete:
        if (data.Is<UIWorkshopValkyriePieceSlot::SlotInfoList>())
            ShowFeature(PopupObjectName_Dialog_ValkyrieProductionComplete, data);
        break;
    case MessageID::Call_Popup_ShowDialog_SkillTrainingComplete:
        // An empty list opens no dialog.
        if (auto list = data.As<PopupDialog_SkillTrainingComplete::SkillList>(); list && !list->empty())
            ShowFeature(PopupObjectName_Dialog_SkillTrainingComplete, data);
        break;
    case MessageID::Event_Info_UserData:
        // A payload of another type sets this to null. ShowTicketPurchase then counts 0 purchases,
        // and a yes ends in the lack-of-diamonds notice.
        _userData = data.As<Data_User>();
        break;
    default:
        break;
    }
}

// Returns null when there is no pool or no resource of that name, so callers have to test the
// result.
engine::GameObject* PopupController::SpawnPopup(std::string_view name)
{
    if (!_popupPool)
        return nullptr;
    engine::GameObject* popup = _popupPool->Spawn(name);
    // On first use the pool has no object to give. If the resource exists it is added to the pool
    // and spawned with a second call; later requests are served by the first Spawn.
    if (popup == nullptr && ResourceLoad::GetSubUI(name))
    {
        _popupPool->AddObject(name, SubUIPath);
        popup = _popupPool->Spawn(name);
    }
    return popup;
}

// Called once a dialog is filled. It puts the dialog in front, lists it as the newest and
// registers one back-key entry, which HidePopup gives back with one Unregister.
void PopupController::RegistPopup(engine::GameObject* dialog)
{
    if (dialog == nullptr)
        return;
    Show();
    dialog->SetAsLastSibling();
    _popList.emplace_back(dialog);
    SendMessage(MessageID::Call_BackKey_Register, std::string(Popup));
    ++_popupCount;
}

void PopupController::Show()
{
    if (Window && !Window->ActiveSelf())
        Window->SetActive(true);
}

void PopupController::Hide()
{
    if (Window && Window->ActiveSelf())
        Window->SetActive(false);
}

// Accepts null, so the result of SpawnPopup can be passed in directly and a single test covers
// both a failed spawn and a missing component.
PopupDialogBase* PopupController::DialogOf(engine::GameObject* dialog) const
{
    return dialog != nullptr ? dialog->GetComponent<PopupDialogBase>() : nullptr;
}

// Fills the dialog before registering it. If the spawn fails or the component is missing, it
// returns early and leaves no list entry, visible Window or back-key entry behind.
void PopupController::ShowNormal(const std::shared_ptr<Msg_Popup>& request, bool okMode)
{
    engine::GameObject* dialog = SpawnPopup(PopupObjectName_Dialog);
    auto* normal = dialog != nullptr ? dialog->GetComponent<PopupDialog_Normal>() : nullptr;
    if (normal == nullptr)
        return;
    normal->Show(request->Title, request->Text, request->YesText, request->NoText, okMode, request->CallBack);
    RegistPopup(dialog);
}

void PopupController::ShowError(const std::shared_ptr<Msg_Popup>& request)
{
    engine::GameObject* dialog = SpawnPopup(PopupObjectName_Dialog_Error);
    auto* error = dialog != nullptr ? dialog->GetComponent<PopupDialog_Error>() : nullptr;
    if (error == nullptr)
        return;
    // Value1 can hold a text or a number: an int32_t 12 is shown as "12", and a type PayloadText
    // does not know as an empty text. NoText is not passed on, as this dialog gets only the one
    // button text.
    error->Show(request->Title, request->Text, PayloadText(request->Value1), request->YesText, request->CallBack);
    RegistPopup(dialog);
}

// Builds the request here and calls ShowNormal directly instead of going over the bus. Title is
// left at its default, and okMode decides between the notice and the yes/no form.
void PopupController::ShowLack(std::string_view textKey, bool okMode, PopupResult callBack)
{
    auto request = std::make_shared<Msg_Popup>();
    request->Text = Text(textKey);
    request->YesText = Text(PopupDialogBase::String_OK);
    request->NoText = Text(PopupDialogBase::String_Cancel);
    request->CallBack = std::move(callBack);
    ShowNormal(request, okMode);
}

// Common path for dialogs that read their own kind of request through ShowRequest. The caller must
// have checked that the payload suits the dialog named.
void PopupController::ShowFeature(std::string_view name, const engine::Payload& request)
{
    engine::GameObject* dialog = SpawnPopup(name);
    PopupDialogBase* feature = DialogOf(dialog);
    if (feature == nullptr)
        return;
    feature->ShowRequest(request);
    RegistPopup(dialog);
}

// Offers one arena ticket for diamonds, for the group arena when group is true. The limit and the
// price are checked only after a yes, in the callback.
void PopupController::ShowTicketPurchase(bool group)
{
    const Network::ServerSetting& setting = GameDefine::Instance().ServerSetting;
    // Used twice, for the text now and for the limit when the answer comes, so the second call
    // sees tickets bought in between. Missing user data or 3vs3 data counts as 0. The lambda names
    // no return type, so its return statements must all give the same type.
    const auto purchased = [this, group]
    {
        if (!_userData)
            return 0;
        if (!group)
            return _userData->DailyArenaTicketPurchase();
        return _userData->PvP3vs3Data() ? _userData->PvP3vs3Data()->PvPDailyTicketPurchaseCount : 0;
    };
    auto request = std::make_shared<Msg_Popup_Charge>();
    request->Title = Text("ui_information");
    request->Text = FormatText("ui_pvpticket_purchase", purchased(), setting.ticket_purchasable_count);
    request->CurrencyID = CurrencyDiamond;
    request->Cost = setting.ticket_price_cash;
    engine::Ref<PopupController> self(this);
    // The callback tests self before it calls purchased(), because purchased reaches the user data
    // through a plain this.
    request->CallBack = [self, group, purchased](bool yes, int32_t)
    {
        if (!yes || !self)
            return;
        // Read again because the settings may have changed since the dialog opened.
        const Network::ServerSetting& now = GameDefine::Instance().ServerSetting;
        // The order decides which notice appears: the daily limit first, then diamonds, then the
        // request packet. With a limit of 5, four purchases pass and the fifth reaches the limit
        // for the next try. With a price of 50, 50 diamonds are enough and 49 are not. Neither the
        // count nor the diamonds change here; the packet only asks for the purchase.
        if (purchased() >= now.ticket_purchasable_count)
        {
            auto limit = std::make_shared<Msg_Popup>();
            limit->Text = FormatText("ui_exceeded_daily_purchases", now.ticket_purchasable_count);
            self->SendMessageImmediate(MessageID::Call_Popup_ShowDialog_OK, limit);
        }
        else if (!self->_userData || self->_userData->Diamond() < now.ticket_price_cash)
            self->SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackDiamond);
        else if (group)
            self->SendMessage(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_GroupArenaTicket>());
        else
            self->SendMessage(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_ArenaTicket>());
    };
    ShowFeature(PopupObjectName_Dialog_Charge, engine::Payload(request));
}

// Makes room, then spawns, lists and shows the new toast. The payload is turned into text by
// PayloadText, so a plain number can be sent as well.
void PopupController::ShowToast(const engine::Payload& data)
{
    // Dead references go first, because the code below calls front() without testing it and counts
    // the size against ToastMaxCount.
    std::erase_if(_toastList, [](const engine::Ref<PopupToast>& toast) { return !toast; });
    if (static_cast<int>(_toastList.size()) >= ToastMaxCount)
    {
        // The copy keeps the toast reachable after its entry is erased. Erasing before ForceHide
        // means that a RemoveToast call made while it hides finds the entry gone already.
        engine::Ref<PopupToast> oldest = _toastList.front();
        _toastList.erase(_toastList.begin());
        oldest->ForceHide(true);
    }
    else if (!_toastList.empty())
        _toastList.front()->ForceHide(false);

    engine::GameObject* object = SpawnPopup(PopupObjectName_Toast);
    auto* toast = object != nullptr ? object->GetComponent<PopupToast>() : nullptr;
    if (toast == nullptr)
        return;
    object->SetAsLastSibling();
    // Listed before StackToasts runs, so the new toast is the last entry and gets offset 0.
    _toastList.emplace_back(toast);
    toast->Show(PayloadText(data), this);
    StackToasts();
}

void PopupController::StackToasts()
{
    // The newest toast takes the toast's own place and every older one still listed moves
    // one step up, so toasts sent together read one above the other instead of on one spot.
    // Only an arrival moves them: a toast that leaves takes nothing from under the others.
    float offset = 0.0f;
    // Runs from the newest entry back to the oldest. With a step of 40, three toasts stand at 0,
    // 40 and 80.
    for (auto it = _toastList.rbegin(); it != _toastList.rend(); ++it)
    {
        if (*it)
            engine::ui::RectTransform::Of((*it)->GameObject()).SetAnchoredPosition({0.0f, offset});
        // Advances for a dead entry too, so the toasts above it keep the height their place in the
        // list gives them.
        offset += ToastStackStep;
    }
}

// Returns the toast to the pool and drops its entry together with dead ones. The remaining toasts
// stay where they are until the next arrival stacks them again.
void PopupController::RemoveToast(PopupToast* toast)
{
    if (toast == nullptr)
        return;
    if (_popupPool)
        _popupPool->Despawn(&toast->GameObject());
    std::erase_if(_toastList, [toast](const engine::Ref<PopupToast>& t) { return !t || t.Get() == toast; });
}

// Takes a dialog off the list and hides Window with the last one. The result tells the caller
// whether it was still listed, which keeps a second close from lowering the count again.
bool PopupController::Unlist(engine::GameObject* dialog)
{
    auto it = std::find_if(_popList.begin(), _popList.end(),
                           [dialog](const engine::Ref<engine::GameObject>& d) { return d.Get() == dialog; });
    // Null is refused even if the search found something, since a listed reference whose object is
    // gone could compare equal to it.
    if (dialog == nullptr || it == _popList.end())
        return false;
    _popList.erase(it);
    --_popupCount;
    if (_popupCount <= 0)
        Hide();
    return true;
}

// Closes one dialog at once: off the list, back to the pool, then one Unregister for the entry
// made by RegistPopup.
void PopupController::HidePopup(engine::GameObject* dialog)
{
    // A dialog closed already (by HideAllPopup or a force close while it played its hide
    // animation) is no longer listed: its late report must not close another dialog's
    // back-key entry or the background.
    if (!Unlist(dialog))
        return;
    if (_popupPool)
        _popupPool->Despawn(dialog);
    SendMessage(MessageID::Call_BackKey_Unregister, std::string(Popup));
}

void PopupController::HideAllPopup()
{
    // A copy, because HidePopup erases from _popList during the loop.
    const std::vector<engine::Ref<engine::GameObject>> dialogs = _popList;
    for (const auto& dialog : dialogs)
    {
        if (!dialog)
            continue;
        HidePopup(dialog.Get());
    }
    // Dialogs destroyed outside the pool leave nothing behind either.
    _popList.clear();
    // Dialogs skipped above as destroyed were still counted, so the count is set to zero by hand.
    _popupCount = 0;
    Hide();
}

// Clears everything for a scene change. Dialogs go straight back to the pool without HidePopup,
// and the toasts, which HideAllPopup leaves running, end here as well.
void PopupController::CloseScene()
{
    const std::vector<engine::Ref<engine::GameObject>> dialogs = _popList;
    for (const auto& dialog : dialogs)
        if (dialog && _popupPool)
            _popupPool->Despawn(dialog.Get());
    _popList.clear();
    _popupCount = 0;
    Hide();
    // RemoveToast erases from _toastList, so the loop needs a copy to walk.
    const std::vector<engine::Ref<PopupToast>> toasts = _toastList;
    for (const auto& toast : toasts)
        if (toast)
        {
            // Called while the toast is still spawned; RemoveToast then hands it back to the pool.
            toast->StopAll();
            RemoveToast(toast.Get());
        }
    _toastList.clear();
}

void PopupController::HideLastPopup()
{
    // A dialog destroyed outside the pool no longer counts as open.
    std::erase_if(_popList, [](const engine::Ref<engine::GameObject>& d) { return !d; });
    // The purge above may have removed entries without counting them, so the count is taken anew
    // from the list.
    _popupCount = static_cast<int>(_popList.size());
    if (_popList.empty())
    {
        Hide();
        return;
    }
    // The purge left only live entries, and the list is known not to be empty, so this is the
    // newest open dialog.
    engine::GameObject* newest = _popList.back().Get();
    // A dialog component closes itself and gets the pool for that; an object without one is
    // returned to the pool directly.
    if (PopupDialogBase* dialog = DialogOf(newest))
        dialog->ForceHide(_popupPool.Get());
    else if (_popupPool)
        _popupPool->Despawn(newest);
    // Does nothing if the forced close has already led to HidePopup, so the count drops only once.
    // The pointer is only compared, not followed.
    Unlist(newest);
}

// A snapshot from oldest to newest. Destroyed dialogs are left out, so it can be shorter than
// _popupCount; the pointers own nothing.
std::vector<engine::GameObject*> PopupController::PopList() const
{
    std::vector<engine::GameObject*> out;
    for (const auto& dialog : _popList)
        if (dialog)
            out.push_back(dialog.Get());
    return out;
}

// The same kind of snapshot for toasts, with the oldest first.
std::vector<PopupToast*> PopupController::ToastList() const
{
    std::vector<PopupToast*> out;
    for (const auto& toast : _toastList)
        if (toast)
            out.push_back(toast.Get());
    return out;
}
