/*
 * Draws one heroine record on a card and turns a tap into a pick message. The pick goes out as a
 * message holding a reference to this card, and the card lifts itself only when that message comes
 * back to it. Placing or cancelling sends it down again. UpdateInfo must run after the list has
 * written the 3v3 marks, because Pick relies on the overlay that UpdateInfo shows or hides.
 */
#include "team/UITeamCharacterListSlot.h"

#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineView.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "ui/UISprite.h"

void UITeamCharacterListSlot::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_Team_SelectCharacter, MessageID::Event_Team_SelectionPlaceCharacter,
                         MessageID::Event_Team_UnselectionCharacter})
        AddListener(id);
}

void UITeamCharacterListSlot::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Team_SelectCharacter:
        // The message reaches the other cards too, so the reference is compared with this card and
        // only the picked one rises.
        if (auto item = data.As<engine::Ref<UITeamCharacterListSlot>>(); item && item->Get() == this)
            Lift(true);
        break;
    case MessageID::Event_Team_SelectionPlaceCharacter:
    case MessageID::Event_Team_UnselectionCharacter:
        // The Selection object doubles as the lifted flag, so cards that were not picked are left
        // alone.
        if (Selection && Selection->ActiveSelf())
            Lift(false);
        break;
    default:
        break;
    }
}

void UITeamCharacterListSlot::Lift(bool selected)
{
    if (auto* window = Window.Get())
        window->Transform().SetLocalPosition({0.0f, selected ? 16.0f : 0.0f, 0.0f});
    kit::Show(Selection, selected);
}

void UITeamCharacterListSlot::ResetImpl()
{
    // Without a record Pick does nothing, so a reset card cannot be picked until UpdateInfo fills
    // it again.
    _characterInfo.reset();
    Lift(false);
}

void UITeamCharacterListSlot::UpdateInfo()
{
    _characterInfo = _data.As<UITeamWindowRecords::CharacterInfo>();
    if (!_characterInfo || !_characterInfo->ValkyrieData)
        return;
    const Data_Character_Valkyrie& v = *_characterInfo->ValkyrieData;
    const std::string& owner = GameObject().Name();
    // Grades count from 1 and the sprite arrays from 0: grade 3 takes entry 2.
    const int grade = static_cast<int>(v.Grade());
    if (CharacterName)
        CharacterName->SetText(v.Name());
    if (CharacterLevel)
        CharacterLevel->SetText(std::to_string(v.Level));
    if (CharacterPower)
        CharacterPower->SetText(GameUtil::ToPowerText(v.Power));
    // Grade and awakening index their sprite arrays checked: a value past the end shows the last.
    kit::SetSpriteEntry(CharacterGradeMark, GradeMarkSprites, grade - 1, "grade mark", owner);
    kit::SetSpriteEntry(CharacterGradeFrame, GradeFrameSprites, grade - 1, "grade frame", owner);
    if (engine::ui::Image* photo = CharacterPhoto.Get())
        ui_sprite::Apply(*photo,
                         ResourceLoad::GetCharacterPotraitImage(v.ResourceKey().value_or(""), v.Skin));
    const int32_t faction = v.TableData() ? v.TableData()->affiliation : 0;
    if (engine::ui::Image* icon = CharacterAffiliation.Get())
        if (const std::string* name =
                ui_sprite::EntryOrLast(AffiliationSprites, faction - 1, "faction icon", owner))
            ui_sprite::Apply(*icon, ResourceLoad::GetIcon(*name));
    kit::Show(LeaderMark, _characterInfo->Leader);
    kit::Show(Equiped, _characterInfo->SlotIndex >= 0);
    heroine_view::SetRebirthAndAwaken(RebirthStars, CharacterAwaken, AwakenSprites, v, owner);
    const int32_t number = _characterInfo->PvP3vs3Number;
    // Number 0 means no other sub-team holds her. With number 2 the entry at index 1 is shown and
    // the rest are hidden, which also clears the figure of the heroine drawn here before.
    const bool marked = number >= 1 && !_characterInfo->Leader;
    kit::Show(PvP3vs3Number, marked);
    for (size_t i = 0; i < PvP3vs3Numbers.size(); ++i)
        kit::Show(PvP3vs3Numbers[i], marked && static_cast<int32_t>(i) == number - 1);
    kit::Show(PvP3vs3Disable, marked && _characterInfo->PvP3vs3Disable);
}

void UITeamCharacterListSlot::OnClickImpl()
{
    Pick();
}

void UITeamCharacterListSlot::Pick()
{
    // The visible overlay is itself the lock: it is active only for a marked heroine who is her
    // sub-team's last enabled member.
    if (!_characterInfo || (PvP3vs3Disable && PvP3vs3Disable->ActiveSelf()))
        return;
    // OnMessage asks the payload for this same Ref type, so the two must change together.
    SendMessage(MessageID::Event_Team_SelectCharacter,
                engine::Payload(std::make_shared<engine::Ref<UITeamCharacterListSlot>>(this)));
}
