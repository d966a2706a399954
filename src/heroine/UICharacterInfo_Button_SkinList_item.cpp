/*
 * Draws one look in the skin popup and reports a click on it. The list's data reaches Set()
 * through UpdateInfo(), while the worn skin arrives as a message; both paths refresh the selection
 * mark, so it is right whichever comes last. A click sends the lock and then the choice, and the
 * lock message, heard by each entry, holds back further clicks until false is sent. The picture
 * can also fade out and in, in an endless loop that StartFade() keeps going by calling itself.
 */
#include "heroine/UICharacterInfo_Button_SkinList_item.h"

#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "ui/kit/Helpers.h"
#include "heroine/UICharacterInfo_SkinList.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "ui/UISprite.h"

void UICharacterInfo_Button_SkinList_item::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Call_SkinIndex);
    AddListener(MessageID::Event_CharacterInfo_SkinSelected);
}

void UICharacterInfo_Button_SkinList_item::OnDestroyImpl()
{
    // Stops the running fade or the pending delay before the base class tears the item down.
    _fade.Kill();
    UIListItemBase::OnDestroyImpl();
}

void UICharacterInfo_Button_SkinList_item::OnMessage(MessageID msgID, MessageListener* sender,
                                                     const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_Call_SkinIndex:
        if (const auto* skin = data.As<int32_t>())
        {
            _selectSkinIndex = *skin;
            // Compares with the skin this entry shows, so a new index also clears the mark on the
            // entry that had it.
            kit::Show(Select, _selectSkinIndex == _curSkinIndex);
        }
        break;
    case MessageID::Event_CharacterInfo_SkinSelected:
        if (const auto* selected = data.As<bool>())
            _isSelected = *selected;
        break;
    default:
        break;
    }
}

void UICharacterInfo_Button_SkinList_item::UpdateInfo()
{
    // Data of another type leaves the entry as it was.
    if (auto entry = _data.As<UICharacterInfo_SkinList::SkinData>())
        Set(entry->CurrentValkyrieTable, entry->ValkyrieSkinNum, entry->IsHas);
}

void UICharacterInfo_Button_SkinList_item::Set(const std::shared_ptr<const Table_Character>& currentValkyrieTable,
                                               int32_t valkyrieSkinNum, bool isHas)
{
    _character = currentValkyrieTable;
    _curSkinIndex = valkyrieSkinNum;
    if (engine::ui::Image* illust = Image_Illust.Get(); illust != nullptr && _character)
        ui_sprite::Apply(*illust, ResourceLoad::GetCharacterIllustImage(_character->image_key, valkyrieSkinNum));
    // Grades count from 1 and sprites from 0: grade 3 takes Sprites_Frame[2].
    if (_character)
        kit::SetSpriteEntry(Image_Frame, Sprites_Frame, _character->grade - 1, "skin frame",
                                     GameObject().Name());
    kit::Show(DisableCheck, !isHas);
    kit::Show(BuyBtn, !isHas);
    kit::Show(Select, _selectSkinIndex == _curSkinIndex);
}

void UICharacterInfo_Button_SkinList_item::OnClickImpl()
{
    // _isSelected is the shared lock, not the mark of the worn skin. An entry without a heroine
    // has no id to send.
    if (_isSelected || !_character)
        return;
    // The lock must go out before the choice: a refusal answers with the unlock, and in the other
    // order the lock would land last and leave the entries deaf to clicks.
    SendMessageImmediate(MessageID::Event_CharacterInfo_SkinSelected, true);
    SendMessageImmediate(MessageID::Event_CharacterInfo_Click_SkinChoice,
                         engine::Payload(std::make_shared<InfoSkinData>(_character->id, _curSkinIndex)));
}

void UICharacterInfo_Button_SkinList_item::StartFade(bool isOut)
{
    engine::ui::Image* illust = Image_Illust.Get();
    if (illust == nullptr)
        return;
    // The callbacks hold this reference instead of a bare pointer and check it, as they run later
    // than this call.
    engine::Ref<UICharacterInfo_Button_SkinList_item> self(this);
    // Ends an earlier loop, so that two loops do not pull at the same picture.
    _fade.Kill();
    // StartFade(true) fades to 0 in 0.5 s, waits 2 s and calls StartFade(false), which fades to 1
    // and waits again: one full round takes 5 s. _fade holds the fade first and the delay after
    // it, so one Kill() stops either.
    _fade = engine::ui::Fade(*illust, isOut ? 0.0f : 1.0f, 0.5f)
                .OnComplete(
                    [self, isOut]
                    {
                        if (auto* item = self.Get())
                            item->_fade = engine::tween::DelayedCall(2.0f, [self, isOut]
                                                                     {
                                                                         if (auto* again = self.Get())
                                                                             again->StartFade(!isOut);
                                                                     });
                    });
}
