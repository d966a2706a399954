/*
 * Shows an album picture with its name and lock cover, and answers a click on it. The info given
 * by the book is kept as a copy, and the click reads that copy to decide between a toast with the
 * lock text and a message that reports the picture as chosen.
 */
#include "modes/UIPhotoBook_Item.h"

#include <memory>

#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Album.h"
#include "ui/UISprite.h"

void UIPhotoBook_Item::AddMessageListener()
{
    if (engine::ui::Button* button = Button_ECG.Get())
        button->OnClick().AddListener(
            [ref = engine::Ref<UIPhotoBook_Item>(this)]
            {
                // Resolved at click time, so a click that finds no item does nothing.
                if (UIPhotoBook_Item* item = ref.Get())
                    item->OnClickECG();
            });
}

void UIPhotoBook_Item::SetInfo(const UIPhotoBook_ECGInfo& info)
{
    // Stored before the check, so an entry without a table row also replaces the old one and a
    // later click cannot report the previous picture.
    _info = info;
    if (!_info.TableAlbum)
        return;
    if (engine::ui::Text* name = TMP_Name.Get())
        name->SetText(TextManager::Instance().GetText(_info.TableAlbum->string_name));
    if (engine::ui::Image* image = Image_ECG.Get())
        ui_sprite::Apply(*image, ResourceLoad::GetStoryBackgroundImage(_info.TableAlbum->resource_name));
    if (engine::GameObject* dim = Dim.Get())
        dim->SetActive(_info.IsLock);
}

void UIPhotoBook_Item::OnClickECG()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (!_info.TableAlbum)
        return;
    // The lock state decides here, so a locked picture is never reported as chosen. An open one is
    // sent as a fresh copy, independent of later changes to _info.
    if (_info.IsLock)
        SendMessage(MessageID::Call_Popup_ShowToast,
                    TextManager::Instance().GetText(_info.TableAlbum->string_lock));
    else
        SendMessage(MessageID::Event_PhothBook_Select_ECG,
                    engine::Payload(std::make_shared<UIPhotoBook_ECGInfo>(_info)));
}
