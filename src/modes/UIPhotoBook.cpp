/*
 * Builds a list of album pictures with their lock states, shows it a page at a time and opens the
 * viewer for a chosen picture. The page is a window on the list that starts at _curIndex, and the
 * two arrow buttons move that start by whole pages. Item widgets report a chosen picture by
 * message, which ends in OpenViewer. The player model must be set before the screen wakes, since
 * the lock states are worked out then and kept.
 */
#include "modes/UIPhotoBook.h"

#include <algorithm>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "modes/UIPhotoBook_Item.h"
#include "tables/Table_Album.h"
#include "tables/Table_Manager.h"

void UIPhotoBook::SetUserInfo(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
}

void UIPhotoBook::SetUserData(std::shared_ptr<Data_User> userData)
{
    // The base gets a copy of the pointer first, because the move on the next line empties the
    // parameter.
    UIBase::SetUserData(userData);
    SetUserInfo(std::move(userData));
}

void UIPhotoBook::AwakeImpl()
{
    UIBase::AwakeImpl();
    BuildAlbum();
}

void UIPhotoBook::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_PhothBook_Select_ECG);
    const auto bind = [this](const engine::Ref<engine::ui::Button>& button, void (UIPhotoBook::*click)())
    {
        // The handler holds a Ref and resolves it at click time, so a click that finds no book is
        // dropped rather than reaching through a raw pointer.
        if (engine::ui::Button* b = button.Get())
            b->OnClick().AddListener(
                [ref = engine::Ref<UIPhotoBook>(this), click]
                {
                    if (UIPhotoBook* book = ref.Get())
                        (book->*click)();
                });
    };
    bind(Button_Pre, &UIPhotoBook::OnClickPre);
    bind(Button_Next, &UIPhotoBook::OnClickNext);
}

void UIPhotoBook::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_PhothBook_Select_ECG)
        return;
    if (const auto chosen = data.As<ECGInfo>())
        OpenViewer(*chosen);
}

void UIPhotoBook::BuildAlbum()
{
    // Keeps a second call from appending all the pictures again.
    if (_built)
        return;
    _built = true;
    int unlocked = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Album>())
    {
        if (!row)
            continue;
        ECGInfo info;
        info.TableAlbum = row;
        // A condition of 0 means open to everyone. Any other value needs the model to confirm that
        // the story's reward was taken, so without a model such pictures are locked.
        info.IsLock =
            row->open_condition != 0 && (!_userData || !_userData->CheckRewardedStory(row->open_condition));
        if (!info.IsLock)
            ++unlocked;
        _listECG.push_back(std::move(info));
    }
    _curIndex = 0;
    DrawPage();
    if (engine::ui::Text* count = TMP_Count.Get())
        count->SetText(std::to_string(unlocked) + "/" + std::to_string(_listECG.size()));
}

void UIPhotoBook::DrawPage()
{
    const int total = static_cast<int>(_listECG.size());
    // Bounded by the number of widgets as well, since Items may hold fewer than a full page.
    for (int i = 0; i < PageSize && i < static_cast<int>(Items.size()); ++i)
    {
        UIPhotoBook_Item* item = Items[static_cast<size_t>(i)].Get();
        if (item == nullptr)
            continue;
        // With 10 pictures and a page starting at 8, indexes 8 and 9 are shown and the widgets for
        // 10 and 11 are switched off.
        const int index = _curIndex + i;
        item->GameObject().SetActive(index < total);
        if (index < total)
            item->SetInfo(_listECG[static_cast<size_t>(index)]);
    }
    // The pictures of the page left stay in the image store: built-in pictures are small and
    // the engine keeps no use count to unload them by.
}

void UIPhotoBook::OnClickNext()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // With 10 pictures the start runs 0, 4, 8 and then 12, which is past the end and wraps to 0.
    _curIndex += PageSize;
    if (_curIndex >= static_cast<int>(_listECG.size()))
        _curIndex = 0;
    DrawPage();
}

void UIPhotoBook::OnClickPre()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    _curIndex -= PageSize;
    // Rounds the last index down to a page start: 10 pictures give 9 / 4 * 4 = 8. Taking 1 off
    // first matters for full pages, as 8 pictures give 4 and not an empty page at 8.
    if (_curIndex < 0)
        _curIndex = _listECG.empty() ? 0 : (static_cast<int>(_listECG.size()) - 1) / PageSize * PageSize;
    DrawPage();
}

void UIPhotoBook::OpenViewer(const ECGInfo& chosen)
{
    auto info = std::make_shared<UIECGViewer::ECGInfo>();
    for (const ECGInfo& entry : _listECG)
    {
        if (entry.IsLock)
            continue;
        // The index is taken before the push, when the size equals the position the entry is about
        // to get. If the first picture is open, the second locked and the third chosen, the index
        // is 1, not 2.
        if (entry.TableAlbum == chosen.TableAlbum)
            info->Index = static_cast<int32_t>(info->ListECG.size());
        info->ListECG.push_back(entry);
    }
    // With nothing unlocked there is nothing to view, so no window is pushed.
    if (info->ListECG.empty())
        return;
    // Both messages go out immediately and in this order: the viewer window first, then the list
    // it is to show.
    SendMessageImmediate(MessageID::Call_UI_Push, std::string("UIECGViewer"));
    SendMessageImmediate(
        MessageID::Call_UI_MessageAfterPush,
        std::make_shared<Msg_DeliveryData>(MessageID::Event_ECGViewer_Enter, engine::Payload(info)));
}
