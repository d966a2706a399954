/*
 * Runs enchanting from the equipment tab, where a button opens the popup and hands it the piece,
 * to the shown result. The popup's widgets share no object: most keep their own EnchantChoice and
 * feed it the same messages through Follow, so each must hear the full list to stay in step. A
 * scroll button posts a proposed count, the rate widget checks the gold and posts it again as
 * accepted, and then the choices count it. Applying moves the counts aside for the request, and a
 * success changes the rows, stats and name once the result popup has ended.
 */
#include "heroine/EnchantWidgets.h"

#include <string>

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_CharacterInfoEquipmentSelectionItem.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_EnhanceDirection.h"
#include "core/Type_Attribution.h"
#include "core/Type_ValkyrieGrade.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "model/Data_User.h"
#include "net/Packet_HeroEquipmentEnchant.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Enchant.h"
#include "tables/Table_Equipment.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{

using M = MessageID;
using SelectionItem = Msg_CharacterInfoEquipmentSelectionItem;

void Toast(MessageListener& sender, const std::string& text)
{
    sender.SendMessage(M::Call_Popup_ShowToast, text);
}

// The lock belongs to the heroine who owns the piece, not to the piece itself. A piece without an
// owner counts as locked.
bool EnchantingOpen(const Data_Equipment& equipment)
{
    const Data_Character_Valkyrie* owner = equipment.ValkyrieData();
    return owner != nullptr && owner->IsEnableAbility(Type_OpenAbility_Awake::EquipmentEnchant);
}

/// The picked row of a list item's message; the enhancement popup posts the same message
/// with a piece, which reads as none here.
std::shared_ptr<const Table_Enchant> PickedRow(const engine::Payload& data)
{
    return data.As<const Table_Enchant>();
}

// The image is active only when the sprite could be applied, so a failed icon is hidden instead of
// leaving the previous one on view.
void ShowIcon(engine::ui::Image* icon, const std::string& name)
{
    if (icon != nullptr)
        icon->GameObject().SetActive(ui_sprite::Apply(*icon, ResourceLoad::GetIcon(name)));
}

} // namespace

// The tab's names and lock ---------------------------------------------------------------------

void UICharacterInfo_Equipment_Enchant::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(M::Event_CharacterInfo_Equipment_Click_Equipment);
}

void UICharacterInfo_Equipment_Enchant::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // A payload that is not a piece is ignored, and the piece shown before stays.
    if (msgID == M::Event_CharacterInfo_Equipment_Click_Equipment)
        if (auto equipment = data.As<Data_Equipment>())
        {
            _equipment = std::move(equipment);
            Redraw();
        }
}

void UICharacterInfo_Equipment_Enchant::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    // Null keeps the user data held so far. The redraw follows in either case, because the names
    // are read afresh from the piece.
    if (userData)
        _userData = std::move(userData);
    Redraw();
}

void UICharacterInfo_Equipment_Enchant::Redraw()
{
    if (!_equipment)
        return;
    const bool open = EnchantingOpen(*_equipment);
    // Hidden first and shown again by the first slot that has a name. With an empty first slot and
    // a named second one, the prefix is hidden while the suffix and the space around both are
    // shown.
    kit::Show(EquipmentNameSpace, false);
    const std::pair<engine::ui::Text*, const engine::Ref<engine::GameObject>*> names[] = {{Prefix.Get(), &PrefixObj},
                                                                                         {Suffix.Get(), &SuffixObj}};
    // The slot number is also the index into the array above, which has two entries, so
    // MaxEnchantCount must not exceed two unless the array grows with it.
    for (int32_t i = 0; i < Data_Equipment::MaxEnchantCount; ++i)
    {
        const std::string name = _equipment->GetEnchantName(i);
        kit::Show(*names[i].second, !name.empty());
        if (name.empty())
            continue;
        if (engine::ui::Text* text = names[i].first)
            text->SetText(name);
        kit::Show(EquipmentNameSpace, true);
    }
    if (engine::ui::Text* limit = AwakenLimitInfoText.Get(); limit && !open)
        limit->SetText(enchant_rules::LockText());
    if (AwakenLimitInfoText)
        AwakenLimitInfoText->GameObject().SetActive(!open);
    // Posted at each redraw, as the enchant button takes its enabled state from this message and
    // doesn't check the owner itself.
    SendMessageImmediate(M::Event_CharacterInfo_Equipment_EnchantAppear, open);
}

void UICharacterInfo_Equipment_Button_Enchant::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(M::Event_CharacterInfo_Equipment_Click_Equipment);
    AddListener(M::Event_CharacterInfo_Equipment_EnchantAppear);
}

void UICharacterInfo_Equipment_Button_Enchant::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // The piece and the open flag arrive in separate messages and are stored separately. It
    // therefore doesn't matter whether this button or the names component hears the click on a
    // piece first.
    if (msgID == M::Event_CharacterInfo_Equipment_Click_Equipment)
    {
        if (auto equipment = data.As<Data_Equipment>())
            _equipment = std::move(equipment);
    }
    else if (msgID == M::Event_CharacterInfo_Equipment_EnchantAppear)
    {
        if (const bool* open = data.As<bool>())
        {
            _enable = *open;
            kit::Show(Disable, !_enable);
        }
    }
}

void UICharacterInfo_Equipment_Button_Enchant::OnClickImpl()
{
    // The locked button still takes clicks, so that it can tell the player what unlocks it.
    if (!_enable)
    {
        Toast(*this, enchant_rules::LockText());
        return;
    }
    if (!_equipment)
        return;
    GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Management,
                                                 GameAnalyticsManager::Event2::EnchantScroll, "In");
    // The popup's widgets exist only once it has been pushed, so the piece can't be sent to them
    // directly. It is wrapped with the message that should carry it, and that is delivered after
    // the push.
    SendMessage(M::Call_UI_Push_Popup, std::string(PopupName));
    SendMessage(M::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(M::Call_CharacterInfo_Equipment_SetEnchantWindow,
                                                   engine::Payload(_equipment)));
}

// The popup's shared choice ---------------------------------------------------------------------

EnchantChoice::Change EnchantChoice::Follow(MessageID msgID, const engine::Payload& data)
{
    // Brings the choice up to date and returns what changed, so the owner redraws just what
    // depends on it. A payload of the wrong type leaves the choice untouched and gives None.
    switch (msgID)
    {
    case M::Call_CharacterInfo_Equipment_SetEnchantWindow:
        if (auto piece = data.As<Data_Equipment>())
        {
            equipment = std::move(piece);
            return Change::Piece;
        }
        break;
    case M::Event_CharacterInfo_Equipment_SelectedEnchantItem:
        if (auto row = PickedRow(data))
        {
            // Scroll rates and cost depend on the row, so the counts chosen for the previous row
            // are dropped. This happens only for a real row: a piece sent by the enhancement popup
            // leaves them alone.
            selected = std::move(row);
            counts.clear();
            return Change::Row;
        }
        break;
    case M::Event_CharacterInfo_Equipment_Click_EnchantCancel:
        // Only the scrolls are given back. The piece and the picked row stay.
        counts.clear();
        return Change::Cancel;
    case M::Event_CharacterInfo_Equipment_SelectedEnchantEnhanceItem:
        if (auto item = data.As<SelectionItem>())
        {
            // Count is the new total for the item, not a step, so it is assigned. Going from 1 to
            // 2 posts Count 2, and adding it would give 3.
            counts[item->ItemID] = item->Count;
            return Change::Scroll;
        }
        break;
    case M::Event_CharacterInfo_Equipment_Click_Enchant:
        // The counts are kept in sent for the request while the choice itself goes back to none.
        // The clear is needed because a moved-from map is not guaranteed to be empty.
        sent = std::move(counts);
        counts.clear();
        return Change::Apply;
    case M::Event_CharacterInfo_Equipment_Enchant_Result:
        if (const bool* succeed = data.As<bool>())
        {
            // The result is held back here until the result popup ends, so that rows and stats
            // don't give it away early.
            success = *succeed;
            return Change::Outcome;
        }
        break;
    case M::Event_EnhanceDirection_End:
        // The result is handed over once and then reset. An end message with no new result before
        // it thus reads as no success, and a past success isn't applied twice.
        shownSuccess = success;
        success = false;
        return Change::Shown;
    default:
        break;
    }
    return Change::None;
}

// True when the picked row is already in either slot of the piece, compared by id. With no piece
// or no row it is false, so callers who need both must check for them separately.
bool EnchantChoice::Carried() const
{
    return equipment && selected && (equipment->Enchant1 == selected->id || equipment->Enchant2 == selected->id);
}

// Adds up the scrolls of all kinds: 2 of one and 1 of another give 3.
int32_t EnchantChoice::ScrollCount() const
{
    int32_t chosen = 0;
    for (const auto& [item, count] : counts)
        chosen += count;
    return chosen;
}

int32_t EnchantChoice::CountOf(int32_t item) const
{
    // Looks the item up with find, because the index operator would insert a missing item and
    // can't be used in a const method.
    const auto entry = counts.find(item);
    return entry == counts.end() ? 0 : entry->second;
}

// The popup's window and request ----------------------------------------------------------------

void UICharacterInfo_Equipment_Enchant_Window::AddMessageListener()
{
    UIBase::AddMessageListener();
    // Subscribes to the full list that Follow works from. Leaving one out would let this choice
    // drift from those of the other widgets.
    for (MessageID id : EnchantChoice::Messages)
        AddListener(id);
}

void UICharacterInfo_Equipment_Enchant_Window::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    const Data_Equipment* piece = nullptr;
    switch (_choice.Follow(msgID, data))
    {
    case EnchantChoice::Change::Piece:
        // Never null here, since Follow returns Piece only after storing one. Its table row can
        // still be missing, and then the icon is left as it was.
        piece = _choice.equipment.get();
        if (piece->TableData())
            ShowIcon(EquipmentIcon.Get(), piece->TableData()->equip_image_name);
        if (engine::ui::Text* name = EquipmentName.Get())
            name->SetText(piece->Name());
        break;
    case EnchantChoice::Change::Apply:
        // Follow has just moved the counts into sent, which is where the request takes them from.
        Send();
        break;
    case EnchantChoice::Change::Outcome:
        if (_choice.equipment)
        {
            auto play = std::make_shared<Msg_EnhanceDirection>();
            play->EnhanceType = Msg_EnhanceDirection::Type::Enchant;
            play->Equipment = _choice.equipment;
            play->Succeed = _choice.success;
            // The push goes first and the play message after it, because the latter is meant for
            // the popup being pushed. Both are sent immediately to keep that order.
            SendMessageImmediate(M::Call_UI_Push_Popup, std::string(ResultPopupName));
            SendMessageImmediate(M::Call_UI_MessageAfterPush,
                                 std::make_shared<Msg_DeliveryData>(M::Call_EnhanceDirection_Play, engine::Payload(play)));
        }
        break;
    case EnchantChoice::Change::Shown:
        // A success renames the piece with its new enchantment.
        if (engine::ui::Text* name = EquipmentName.Get(); name && _choice.equipment)
            name->SetText(_choice.equipment->Name());
        break;
    default:
        break;
    }
}

// Builds and posts the request from the piece, the picked row and the counts in sent. The server
// is told which heroine owns the piece, so without an owner nothing is sent.
void UICharacterInfo_Equipment_Enchant_Window::Send()
{
    if (!_choice.equipment || !_choice.selected)
        return;
    const Data_Character_Valkyrie* owner = _choice.equipment->ValkyrieData();
    if (owner == nullptr)
        return;
    GameAnalyticsManager::Instance().EquipmentCharacterID = owner->ID();
    auto packet = enchant_rules::Request(owner->ID(), *_choice.equipment, *_choice.selected, _choice.sent);
    // The packet travels as a pointer to its base type, so the receiver needn't know this
    // particular packet.
    SendMessage(M::Request_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
}

// The lists --------------------------------------------------------------------------------------

void UICharacterInfo_Equipment_Enchant_ListItem::UpdateInfo()
{
    // The data is the Info object that the list holds as well. When the list changes a flag in it,
    // calling this method again is enough to show the change.
    auto info = _data.As<Info>();
    if (!info || !info->EnchantTableData)
        return;
    const Table_Enchant& row = *info->EnchantTableData;
    const std::string name = row.enchant_name.empty() ? std::string() : TextManager::Instance().GetText(row.enchant_name);
    for (const auto& text : EncantNames)
        if (engine::ui::Text* t = text.Get())
            t->SetText(name);
    ShowIcon(Icon.Get(), row.enchant_image_name);
    kit::Show(Unacquired, info->Unacquired);
    // Not being owned overrides the other states: the row shows neither frame nor badge, even if
    // its info says selected or applied.
    if (info->Unacquired)
    {
        kit::Show(Normal, false);
        kit::Show(Applied, false);
        kit::Show(Selected, false);
        return;
    }
    // Normal and Selected are opposites, while Applied is independent of both. A carried row that
    // is also picked shows the picked frame and the badge together.
    kit::Show(Normal, !info->Selected);
    kit::Show(Applied, info->Applied);
    kit::Show(Selected, info->Selected);
}

void UICharacterInfo_Equipment_Enchant_ListItem::OnClickImpl()
{
    auto info = _data.As<Info>();
    if (!info || !info->EnchantTableData)
        return;
    // For a row not owned, the click explains how to get it and picks nothing.
    if (Unacquired && Unacquired->ActiveSelf())
    {
        Toast(*this, TextManager::Instance().GetText(info->EnchantTableData->open_condition_txt));
        return;
    }
    // A picked row that isn't applied has neither of these active, so clicking it again posts
    // nothing. That keeps the chosen scrolls, which a new row message would clear.
    if ((Applied && Applied->ActiveSelf()) || (Normal && Normal->ActiveSelf()))
        SendMessage(M::Event_CharacterInfo_Equipment_SelectedEnchantItem, info->EnchantTableData);
}

void UICharacterInfo_Equipment_Enchant_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    for (MessageID id : EnchantChoice::Messages)
        AddListener(id);
    AddListener(M::Event_TextManager_ChangedLanguage);
}

void UICharacterInfo_Equipment_Enchant_List::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    // Handled before the choice, which has no part in it. The redraw makes the rows look their
    // names up again in the new language.
    if (msgID == M::Event_TextManager_ChangedLanguage)
    {
        Redraw();
        return;
    }
    // A reference, not a copy: it is bound before Follow runs and so shows the row that Follow
    // stores.
    const auto& picked = _choice.selected;
    switch (_choice.Follow(msgID, data))
    {
    case EnchantChoice::Change::Piece:
        Build(*_choice.equipment);
        break;
    case EnchantChoice::Change::Row:
        // Both lists hear the pick. In the list without that row no id matches, so a row selected
        // there earlier is unselected.
        for (const auto& info : _slotInfos)
            info->Selected = info->EnchantTableData->id == picked->id;
        Redraw();
        break;
    case EnchantChoice::Change::Shown:
        // After a failure the badges stay as they are. After a success, with row 12 picked and row
        // 11 applied, both of type 1, row 12 gains the badge and row 11 loses it, while rows of
        // type 2 are untouched. A picked type below 1 takes no badge away.
        if (!_choice.shownSuccess || !picked)
            break;
        // The picked row is applied in place of any other of its type.
        for (const auto& info : _slotInfos)
            if (info->EnchantTableData->id == picked->id)
                info->Applied = true;
            else if (picked->enchant_type >= 1 && info->EnchantTableData->enchant_type == picked->enchant_type)
                info->Applied = false;
        Redraw();
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Enchant_List::Build(const Data_Equipment& equipment)
{
    // The user data must be there before the piece arrives, because what the list offers depends
    // on both.
    if (!_userData)
        return;
    _slotInfos.clear();
    DataList data;
    for (auto& info : enchant_rules::ListFor(equipment, *_userData, EnchantType))
    {
        // The list view and _slotInfos share each Info object. The flags changed later in
        // OnMessage reach the rows this way, without building the list again.
        _slotInfos.push_back(std::make_shared<enchant_rules::Info>(std::move(info)));
        data.emplace_back(_slotInfos.back());
    }
    kit::Show(EmptyNotice, _slotInfos.empty());
    // The old rows are cleared before the new data is set, so a second piece doesn't add to the
    // list of the first.
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
}

void UICharacterInfo_Equipment_Enchant_List::Redraw()
{
    ForEachItem([](UIListItemBase& item) {
        // Items with a negative index are passed over and the others read their shared info again.
        if (item.Index() >= 0)
            item.UpdateInfo();
    });
}

// Stat lines -------------------------------------------------------------------------------------

void UICharacterInfo_Equipment_Enchant_StatInfo::Set(int32_t stat, int32_t value)
{
    // Stat 0 stands for no stat. Both texts are then emptied, which wipes what the line showed for
    // an earlier row.
    const bool shown = stat != 0;
    const auto attribution = static_cast<Type_Attribution>(stat);
    if (engine::ui::Text* name = StatName.Get())
        name->SetText(shown ? GameUtil::GetStatName(attribution) : std::string());
    // Zero and positive values get a plus in front. For a negative value nothing is added, as the
    // formatted number is left to carry its own sign.
    if (engine::ui::Text* text = StatValue.Get())
        text->SetText(shown ? (value < 0 ? "" : "+") + GameUtil::ToStatValueString(attribution, value, true)
                            : std::string());
}

void ShowEnchantStats(const std::vector<engine::Ref<UICharacterInfo_Equipment_Enchant_StatInfo>>& lines,
                      const Table_Enchant* row)
{
    // Without a row all four pairs are zero, so passing null is the way to clear a panel.
    const std::pair<int32_t, int32_t> stats[] = {
        row ? std::pair{row->attribution1, row->attribution1_value} : std::pair{0, 0},
        row ? std::pair{row->attribution2, row->attribution2_value} : std::pair{0, 0},
        row ? std::pair{row->attribution3, row->attribution3_value} : std::pair{0, 0},
        row ? std::pair{row->attribution4, row->attribution4_value} : std::pair{0, 0}};
    // Runs over the lines rather than the stats, so that no line keeps old text. A fifth line
    // would have index 4, past the four stats, and be blanked.
    for (size_t i = 0; i < lines.size(); ++i)
        if (UICharacterInfo_Equipment_Enchant_StatInfo* line = lines[i].Get())
        {
            const auto [stat, value] = i < std::size(stats) ? stats[i] : std::pair{0, 0};
            line->Set(stat, value);
        }
}

void UICharacterInfo_Equipment_Enchant_SelectedInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(M::Event_CharacterInfo_Equipment_SelectedEnchantItem);
}

void UICharacterInfo_Equipment_Enchant_SelectedInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                              const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // The picked row is all this panel needs, so it keeps no choice and listens to one message. A
    // payload that holds no row leaves the stats as they are.
    if (msgID == M::Event_CharacterInfo_Equipment_SelectedEnchantItem)
        if (auto row = PickedRow(data))
            ShowEnchantStats(StatInfos, row.get());
}

void UICharacterInfo_Equipment_Enchant_AppliedInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (MessageID id : EnchantChoice::Messages)
        AddListener(id);
}

void UICharacterInfo_Equipment_Enchant_AppliedInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                             const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (_choice.Follow(msgID, data))
    {
    case EnchantChoice::Change::Row:
        if (_choice.equipment)
        {
            // The piece's enchantment of the picked row's type, the second slot's last.
            std::shared_ptr<const Table_Enchant> shown;
            // Looks for what the new enchantment would replace. With type 1 in the first slot,
            // type 2 in the second and a picked row of type 2, the second is shown. If no slot has
            // that type, the result stays null and the panel is cleared.
            for (int32_t i = 0; i < Data_Equipment::MaxEnchantCount; ++i)
                if (auto carried = _choice.equipment->GetEnchant(i);
                    carried && carried->enchant_type == _choice.selected->enchant_type)
                    shown = std::move(carried);
            ShowEnchantStats(StatInfos, shown.get());
        }
        break;
    case EnchantChoice::Change::Shown:
        // The picked row is shown directly instead of being read back from the piece, so the panel
        // doesn't depend on when the piece is updated.
        if (_choice.shownSuccess && _choice.selected)
            ShowEnchantStats(StatInfos, _choice.selected.get());
        break;
    default:
        break;
    }
}

// The rate ---------------------------------------------------------------------------------------

void UICharacterInfo_Equipment_EnchantInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
    if (engine::ui::Text* total = TotalRate.Get())
        total->SetText({});
}

void UICharacterInfo_Equipment_EnchantInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    // This widget has its own list because it judges the scrolls. It hears the proposed scroll
    // from the button, which comes before the accepted message that the other widgets count.
    for (MessageID id : {M::Event_CharacterInfo_Equipment_SelectedEnchantItem, M::Event_CharacterInfo_Equipment_Click_EnchantCancel,
                         M::Event_CharacterInfo_Equipment_Click_Enchant, M::Event_CharacterInfo_Equipment_Click_EnchantItem,
                         M::Event_EnhanceDirection_End})
        AddListener(id);
}

void UICharacterInfo_Equipment_EnchantInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                     const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case M::Event_CharacterInfo_Equipment_SelectedEnchantItem:
        // Unlike the choice, this takes a payload without a row as no row at all, and the rate
        // then goes blank.
        _selected = PickedRow(data);
        _addCount.clear();
        _addRates.clear();
        Redraw();
        break;
    case M::Event_CharacterInfo_Equipment_Click_EnchantCancel:
        _addCount.clear();
        _addRates.clear();
        Redraw();
        break;
    case M::Event_CharacterInfo_Equipment_Click_Enchant:
        // No redraw here: the rate the player applied with stays on view until the result has
        // ended, and is then worked out again without scrolls.
        _addCount.clear();
        _addRates.clear();
        break;
    case M::Event_CharacterInfo_Equipment_Click_EnchantItem:
        Accept(data.As<SelectionItem>());
        break;
    case M::Event_EnhanceDirection_End:
        Redraw();
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_EnchantInfo::Redraw()
{
    engine::ui::Text* text = TotalRate.Get();
    // Emptied first, so that returning early for want of a row leaves no old rate behind.
    if (text != nullptr)
        text->SetText({});
    if (!_selected)
        return;
    enchant_rules::Chosen chosen;
    // Joins each count with the rate of its scroll. Accept fills both maps under the same id and
    // they are cleared together, so each count finds its rate.
    for (const auto& [item, count] : _addCount)
        chosen[item] = {count, _addRates[item]};
    bool capped = false;
    const float total = enchant_rules::TotalRate(*_selected, chosen, &capped);
    // Tells the scroll buttons at once that the cap is reached, so that a button still held stops
    // adding.
    if (capped)
        SendMessageImmediate(M::Event_CharacterInfo_Equipment_Enchant_MaxRate);
    // The cast cuts off the fraction, so 37.9 is recorded as 37, while the text is made from the
    // full value.
    GameAnalyticsManager::Instance().EquipmentPercent = static_cast<int32_t>(total);
    if (text != nullptr)
        text->SetText(enchant_rules::RateText(total));
}

void UICharacterInfo_Equipment_EnchantInfo::Accept(const std::shared_ptr<SelectionItem>& item)
{
    if (!item || !_selected || !_userData)
        return;
    // The cost is tried on a copy, so a refusal changes nothing. With 2 of a scroll accepted and a
    // third proposed, the copy holds 3. If the gold doesn't cover that, the player is told and the
    // stored count stays 2. Gold equal to the cost is enough.
    auto counts = _addCount;
    counts[item->ItemID] = item->Count;
    if (_userData->Gold() < enchant_rules::Cost(*_selected, counts))
    {
        Toast(*this, TextManager::Instance().GetText("ui_equipment_enhance_check_gold"));
        return;
    }
    _addCount[item->ItemID] = item->Count;
    _addRates[item->ItemID] = item->Rate;
    // Sent immediately, so the button's own count is up to date before the next step of a hold
    // proposes one more.
    SendMessageImmediate(M::Event_CharacterInfo_Equipment_SelectedEnchantEnhanceItem, item);
    Redraw();
}

// Scroll buttons ---------------------------------------------------------------------------------

void UICharacterInfo_Equipment_Button_EnchantItem::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    ShowScroll();
    // Starts blocked, because there is neither a piece nor a picked row yet.
    kit::Show(Disable, true);
}

void UICharacterInfo_Equipment_Button_EnchantItem::ShowScroll()
{
    // The item's table row is looked up once and kept while the id stays the same. If none was
    // found, the next call tries again.
    if (_row && _row->id == ItemID)
        return;
    _row = Table_Manager::Instance().GetData<Table_Item>(ItemID);
    if (_row)
        ShowIcon(Icon.Get(), _row->item_image_name);
}

void UICharacterInfo_Equipment_Button_EnchantItem::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : EnchantChoice::Messages)
        AddListener(id);
    AddListener(M::Event_CharacterInfo_Equipment_Enchant_MaxRate);
}

void UICharacterInfo_Equipment_Button_EnchantItem::SetUserData(std::shared_ptr<Data_User> userData)
{
    // Replaces the user data even with null, whereas UpdateUserData keeps what it has when given
    // null.
    _userData = std::move(userData);
    RedrawRate();
}

void UICharacterInfo_Equipment_Button_EnchantItem::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    if (userData)
        _userData = std::move(userData);
    RedrawRate();
}

int32_t UICharacterInfo_Equipment_Button_EnchantItem::Held() const
{
    return _userData ? _userData->GetItemCount(ItemID) : 0;
}

void UICharacterInfo_Equipment_Button_EnchantItem::OnMessage(MessageID msgID, MessageListener* sender,
                                                            const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == M::Event_CharacterInfo_Equipment_Enchant_MaxRate)
    {
        // The cap isn't part of the choice, so it is kept here. It stays set until a new row, a
        // cancel or an apply clears the chosen scrolls.
        _maxRate = true;
        return;
    }
    switch (_choice.Follow(msgID, data))
    {
    case EnchantChoice::Change::Piece:
        RedrawDisable();
        break;
    case EnchantChoice::Change::Row:
        _maxRate = false;
        RedrawDisable();
        RedrawRate();
        break;
    case EnchantChoice::Change::Cancel:
        // Whether the button is blocked depends on the piece and the row, not on the counts, so a
        // cancel needs only the rate and count redrawn.
        _maxRate = false;
        RedrawRate();
        break;
    case EnchantChoice::Change::Apply:
        // The count isn't redrawn here, so applying doesn't by itself make the chosen scrolls
        // appear to come back while the reply is awaited.
        _maxRate = false;
        break;
    case EnchantChoice::Change::Scroll:
        RedrawRate();
        break;
    case EnchantChoice::Change::Shown:
        // After the result the piece may carry the picked row; the counts follow the reply.
        RedrawDisable();
        RedrawRate();
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Button_EnchantItem::RedrawDisable()
{
    // Scrolls can be added only for a piece and a row that the piece doesn't carry already.
    const bool blocked = !_choice.equipment || !_choice.selected || _choice.Carried();
    kit::Show(Disable, blocked);
    SetButtonEnable(!blocked);
    // Ends a hold in progress, which would otherwise go on adding scrolls after the button is
    // blocked.
    if (blocked)
        _hold.Reset();
}

void UICharacterInfo_Equipment_Button_EnchantItem::RedrawRate()
{
    ShowScroll();
    // The rate goes back to zero first, so without a row or an item no rate of an earlier choice
    // is left for AddOne to send.
    _rate = 0.0f;
    if (engine::ui::Text* rate = Rate.Get())
        rate->SetText({});
    if (_userData)
        if (UIMaterialString* count = Count.Get())
            count->Set(Held() - Chosen());
    if (!_choice.selected || !_row)
        return;
    _rate = enchant_rules::ScrollRate(_row->value1, *_choice.selected);
    if (engine::ui::Text* rate = Rate.Get())
        rate->SetText(enchant_rules::ScrollRateText(_rate));
}

void UICharacterInfo_Equipment_Button_EnchantItem::AddOne()
{
    // Stops at the cap, or when all held scrolls are chosen: 3 held and 3 chosen leave 0.
    if (_maxRate || Held() - Chosen() <= 0)
        return;
    auto item = std::make_shared<SelectionItem>();
    item->ItemID = ItemID;
    // Proposes the new total without changing the choice here. The count moves only when the rate
    // widget has accepted it, so a refusal for lack of gold needs no undoing.
    item->Count = Chosen() + 1;
    item->Rate = _rate;
    SendMessageImmediate(M::Event_CharacterInfo_Equipment_Click_EnchantItem, item);
}

void UICharacterInfo_Equipment_Button_EnchantItem::OnPress()
{
    if (Disable && Disable->ActiveSelf())
        return;
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    // Pressing only starts the hold. Scrolls are added on release or as the hold runs on.
    _hold.Press();
}

void UICharacterInfo_Equipment_Button_EnchantItem::OnRelease()
{
    // A release without a press that counted, such as one on a blocked button, is ignored.
    // Otherwise a positive result adds one scroll, whatever its size.
    if (!_hold.Pressed())
        return;
    if (_hold.Release() > 0)
        AddOne();
}

void UICharacterInfo_Equipment_Button_EnchantItem::Update()
{
    UIButtonBase::Update();
    // Held past the first delay, one scroll at each interval whatever the hold's step size.
    if (_hold.Update(engine::Time::DeltaTime()) > 0)
        AddOne();
}

// Apply, cancel and close ------------------------------------------------------------------------

void UICharacterInfo_Equipment_Button_EnchantApply::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : EnchantChoice::Messages)
        AddListener(id);
    // Gold isn't part of the choice, so the user data is heard separately to keep the cost look
    // current.
    AddListener(M::Event_CharacterInfo_UserData);
}

void UICharacterInfo_Equipment_Button_EnchantApply::OnMessage(MessageID msgID, MessageListener* sender,
                                                             const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == M::Event_CharacterInfo_UserData)
    {
        if (auto user = data.As<Data_User>())
            _userData = std::move(user);
    }
    else if (_choice.Follow(msgID, data) == EnchantChoice::Change::None)
        return;
    // Reached after user data or a real change of the choice, as cost, look and cover depend on
    // both.
    Redraw();
}

void UICharacterInfo_Equipment_Button_EnchantApply::Redraw()
{
    const int32_t gold = _userData ? _userData->Gold() : 0;
    const int64_t cost = _choice.selected ? enchant_rules::Cost(*_choice.selected, _choice.counts) : 0;
    if (UIMaterialString* value = GoldValue.Get())
        value->Set(static_cast<int>(cost));
    // Gold equal to the cost counts as enough. Too little gold changes this look but not the cover
    // below, which depends on the scrolls and on whether the piece carries the row.
    if (UIMaterialImage* image = GoldButtonImage.Get())
        image->Set(gold >= cost);
    kit::Show(Disable, _choice.Carried() || _choice.ScrollCount() < 1);
}

void UICharacterInfo_Equipment_Button_EnchantApply::OnClickImpl()
{
    if (!_choice.equipment || !_choice.selected)
    {
        Toast(*this, TextManager::Instance().GetText("EquipmentEnchant_rate_0percent_msg"));
        return;
    }
    // Nothing is said for a row already carried, while a missing choice or missing scrolls get a
    // toast. Gold isn't compared here, as Accept does that when each scroll is added.
    if (_choice.Carried())
        return;
    if (_choice.ScrollCount() < 1)
    {
        Toast(*this, TextManager::Instance().GetText("EquipmentEnchant_rate_0percent_msg"));
        return;
    }
    // Carries no data, because each listener has its own choice. The window answers by sending the
    // request, and the other widgets drop their counts.
    SendMessage(M::Event_CharacterInfo_Equipment_Click_Enchant);
}

void UICharacterInfo_Equipment_Button_EnchantCancel::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::Show(Window, false);
}

void UICharacterInfo_Equipment_Button_EnchantCancel::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    // Listens for the accepted scroll, not the proposed one, so a scroll refused for lack of gold
    // doesn't make the cancel button appear.
    for (MessageID id : {M::Event_CharacterInfo_Equipment_SelectedEnchantItem, M::Event_CharacterInfo_Equipment_Click_EnchantCancel,
                         M::Event_CharacterInfo_Equipment_Click_Enchant, M::Event_CharacterInfo_Equipment_SelectedEnchantEnhanceItem})
        AddListener(id);
}

void UICharacterInfo_Equipment_Button_EnchantCancel::OnMessage(MessageID msgID, MessageListener* sender,
                                                              const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == M::Event_CharacterInfo_Equipment_SelectedEnchantEnhanceItem)
        kit::Show(Window, true);
    else if (msgID == M::Event_CharacterInfo_Equipment_SelectedEnchantItem || msgID == M::Event_CharacterInfo_Equipment_Click_EnchantCancel ||
             msgID == M::Event_CharacterInfo_Equipment_Click_Enchant)
        kit::Show(Window, false);
}

void UICharacterInfo_Equipment_Button_EnchantCancel::OnClickImpl()
{
    // The button's own object stays active when its face is hidden, so the click has to check that
    // there is something to cancel.
    if (Window && Window->ActiveSelf())
        SendMessage(M::Event_CharacterInfo_Equipment_Click_EnchantCancel);
}

void UICharacterInfo_Equipment_Button_EnchantWindowClose::OnClickImpl()
{
    // Posts no cancel first: until they are applied, the chosen scrolls are mere counts in the
    // widgets and nothing has been spent.
    SendMessage(M::Call_UI_Pop);
}
