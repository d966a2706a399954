/*
 * Draws one heroine from the card's payload and opens the info window on her. `UpdateInfo` takes
 * the heroine into `_valkyrieData`, on which the mark, the click and the window all depend.
 * Opening takes two steps: the click starts the screen change and arms `_moveReady`, and the event
 * that the change has covered the screen does the push.
 */
#include "heroine/UICharacterManagement_ListItem.h"

#include <string>

#include "analytics/GameAnalyticsManager.h"
#include "core/EnumName.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "core/Type_Contents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "heroine/HeroineView.h"
#include "model/Data_Character_Valkyrie.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "ui/UICommonContentNotice.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

void UICharacterManagement_ListItem::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Call_ContentNotice_Update);
    AddListener(MessageID::Event_ChangeAction_Showed);
}

void UICharacterManagement_ListItem::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_ContentNotice_Update:
        UpdateMark();
        break;
    case MessageID::Event_ChangeAction_Showed:
        // Only the card that was tapped opens the window.
        if (_moveReady && _valkyrieData)
        {
            // Disarmed before the push, so that a later screen change started elsewhere does not
            // open the window again.
            _moveReady = false;
            SendMessage(MessageID::Call_UI_Push, std::string("UICharacterInfo_01"));
            // Sent after the push, because this message carries the heroine for the window that
            // the push opens.
            SendMessage(MessageID::Call_UI_MessageAfterPush,
                        engine::Payload(std::make_shared<Msg_DeliveryData>(MessageID::Event_CharacterInfo_ValkyrieData,
                                                                           engine::Payload(_valkyrieData))));
        }
        break;
    default:
        break;
    }
}

void UICharacterManagement_ListItem::ResetImpl()
{
    _valkyrieData.reset();
    // A reset between the tap and the end of the animation cancels the pending opening.
    _moveReady = false;
}

void UICharacterManagement_ListItem::UpdateInfo()
{
    _valkyrieData = _data.As<Data_Character_Valkyrie>();
    // A payload without a heroine leaves the visuals as they were, but the card no longer reacts
    // to taps or mark updates.
    if (!_valkyrieData)
        return;
    const Data_Character_Valkyrie& v = *_valkyrieData;
    // Grades count from 1 and the sprite lists from 0, hence the `grade - 1` below.
    const int grade = static_cast<int>(v.Grade());
    const std::string& owner = GameObject().Name();
    kit::SetSpriteEntry(Back, BackSprites, grade - 1, "card back", owner);
    kit::SetSpriteEntry(Grade, GradeSprites, grade - 1, "grade mark", owner);
    // Grades beyond the list take the last colour: with three colours, grade 5 gives min(4, 2) =
    // 2. The empty check is needed because `size() - 1` would wrap around, and grade 0 would
    // likewise turn into a huge index.
    if (Name && grade >= 1 && !NameColors.empty())
        Name->SetColor(NameColors[std::min<size_t>(static_cast<size_t>(grade - 1), NameColors.size() - 1)]);
    const bool ur = v.Grade() == Type_ValkyrieGrade::UR;
    // Exactly one of the two covers is visible: the first for UR, the second for all other grades.
    kit::Show(PotraitCover1, ur);
    kit::Show(PotraitCover2, !ur);
    if (engine::ui::Image* portrait = Potrait.Get())
        ui_sprite::Apply(*portrait, ResourceLoad::GetCharacterPotraitImage(v.ResourceKey().value_or(""), v.Skin));
    if (Level)
        Level->SetText(std::to_string(v.Level));
    if (Name)
        Name->SetText(v.Name());
    // A heroine without a table row counts as faction 0, which makes the icon index below -1.
    const int32_t faction = v.TableData() ? v.TableData()->affiliation : 0;
    if (AffiliationName)
        AffiliationName->SetText(GameUtil::GetContentName(Type_ContentResources::Affiliation, faction).value_or(""));
    // The faction icons live in the icon bundle: the entries name them there.
    if (engine::ui::Image* icon = AffiliationIcon.Get())
        if (const std::string* name = ui_sprite::EntryOrLast(AffiliationSprites, faction - 1, "faction icon", owner))
            ui_sprite::Apply(*icon, ResourceLoad::GetIcon(*name));
    kit::Show(Bookmark, heroine_view::IsFavorite(v.ID()));
    heroine_view::SetRebirthAndAwaken(Rebirth, Awaken, AwakenSprites, v, owner);
    UpdateMark();
}

void UICharacterManagement_ListItem::UpdateMark()
{
    // Runs from `UpdateInfo` as well as from the notice message, which can reach a card that holds
    // no heroine yet.
    UICommonContentNotice* mark = NoticeMark.Get();
    if (mark == nullptr || !_valkyrieData)
        return;
    // The saved lists hold ids as text, so the number is converted once for all three lookups.
    const std::string id = std::to_string(_valkyrieData->ID());
    mark->SetForceVisible(true);
    // New, awaken-ready and rebirth-ready heroines share the one warning mark.
    mark->SetVisibleWarning(SaveManager::ContainsStringListItem(SaveManager::Key::ReadyAwakeValkyries, id) ||
                            SaveManager::ContainsStringListItem(SaveManager::Key::ReadyRebirthValkyries, id) ||
                            SaveManager::ContainsStringListItem(SaveManager::Key::NewValkyries, id));
}

void UICharacterManagement_ListItem::OnClickImpl()
{
    // An empty card must neither log a choice nor start a screen change that would lead nowhere.
    if (!_valkyrieData)
        return;
    GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Management,
                                                 GameAnalyticsManager::Event2::Choice,
                                                 "CharacterID" + std::to_string(_valkyrieData->ID()));
    SendMessage(MessageID::Call_ChangeAction_Show);
    _moveReady = true;
}
