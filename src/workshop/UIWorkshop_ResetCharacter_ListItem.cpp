/*
 * Fills one card of the reset list from its slot entry and reports a tap on it. The fill starts by
 * clearing the selection frame, then writes the texts, sprites and stars for the heroine. A tap
 * turns the frame on and posts the heroine together with a reference to this card, which the
 * refund preview uses to turn the frame off when another heroine is chosen.
 */
#include "workshop/UIWorkshop_ResetCharacter_ListItem.h"

#include "core/Msg_Workshop_Reset.h"
#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineView.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"

void UIWorkshop_ResetCharacter_ListItem::AwakeImpl()
{
    // ClickButton stands in only when the base has no Button of its own. This comes before the
    // base's AwakeImpl so that the base already finds it there.
    if (!Button && ClickButton)
        Button = ClickButton;
    UIListItemBase::AwakeImpl();
    kit::Show(Dim, false);
    kit::Show(Selection, false);
}

void UIWorkshop_ResetCharacter_ListItem::SetSelection(bool shown)
{
    kit::Show(Selection, shown);
}

void UIWorkshop_ResetCharacter_ListItem::UpdateInfo()
{
    _itemInfo = _data.As<SlotInfo>();
    // Done before the data check, so a card given a new or empty entry does not keep the frame of
    // the heroine it showed before.
    SetSelection(false);
    if (!_itemInfo || !_itemInfo->valkyrie)
        return;
    const Data_Character_Valkyrie& v = *_itemInfo->valkyrie;
    const std::string& owner = GameObject().Name();
    const int grade = static_cast<int>(v.Grade());
    if (CharacterLevel)
        CharacterLevel->SetText(std::to_string(v.Level));
    if (CharacterPower)
        CharacterPower->SetText(GameUtil::ToPowerText(v.Power));
    if (CharacterName)
        CharacterName->SetText(v.Name());
    // Grades count from 1 and the sprite lists from 0, so grade 3 reads entry 2. The frame below
    // uses the same index.
    kit::SetSpriteEntry(CharacterGradeMark, GradeMarkSprites, grade - 1, "grade mark", owner);
    kit::SetSpriteEntry(CharacterGradeFrame, GradeFrameSprites, grade - 1, "grade frame", owner);
    if (engine::ui::Image* photo = CharacterPhoto.Get())
        ui_sprite::Apply(*photo, ResourceLoad::GetCharacterPotraitImage(v.ResourceKey().value_or(""), v.Skin));
    // Both the image and the icon name can be missing; the old sprite then stays.
    if (engine::ui::Image* icon = CharacterAffiliation.Get())
        if (const auto name = GameUtil::GetContentIconName(Type_ContentResources::Affiliation,
                                                           static_cast<int32_t>(v.AffiliationType())))
            ui_sprite::Apply(*icon, ResourceLoad::GetIcon(*name));
    heroine_view::SetRebirthAndAwaken(RebirthStars, CharacterAwaken, AwakenSprites, v, owner);
}

void UIWorkshop_ResetCharacter_ListItem::OnClickImpl()
{
    if (!_itemInfo || !_itemInfo->valkyrie)
        return;
    // The card only turns its own frame on. Turning off the previous card's frame is left to the
    // receiver of the message.
    SetSelection(true);
    auto message = std::make_shared<Msg_Workshop_Reset>();
    message->valkyrie = _itemInfo->valkyrie;
    message->Item = engine::Ref<UIWorkshop_ResetCharacter_ListItem>(this);
    SendMessage(MessageID::Event_Workshop_Reset_OnClick_Character, engine::Payload(message));
}
