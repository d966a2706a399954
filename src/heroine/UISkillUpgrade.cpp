/*
 * Runs the skill upgrade by messages: a clicked card broadcasts its skill, the upgrade button
 * makes the card holding that pick push the popup, and the popup's parts fill themselves from the
 * one skill delivered to them. Confirming sends the research packet; its reply opens the complete
 * popup and repeats the set-up message, so the cards, costs and confirm button follow the new
 * level. The parts share one Data_Skill object and match it by pointer, so passing a copy along
 * would break the selection and the redraw. A card must be picked before an upgrade press does
 * anything.
 */
#include "heroine/UISkillUpgrade.h"

#include <string>

#include "records/Msg_BattleSkill.h"
#include "core/ID_Item.h"
#include "core/MessageManager.h"
#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "heroine/UICharacterInfo_SkillTab.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_ResearchSkill.h"
#include "resources/ResourceLoad.h"
#include "ui/UIAnimation_ShowHide.h"
#include "ui/UISprite.h"

namespace
{

constexpr const char* UpgradePopupName = "UIPopDialog_SkillDetailView_Reinforce";
const engine::Color Red(1.0f, 0.0f, 0.0f, 1.0f);

/// The picture on `image`, the image hidden when there is none.
void SetSprite(const engine::Ref<engine::ui::Image>& image, const std::shared_ptr<const Sprite>& sprite)
{
    if (engine::ui::Image* target = image.Get())
    {
        ui_sprite::Apply(*target, sprite);
        target->GameObject().SetActive(sprite != nullptr);
    }
}

// Level 7 gives "Lv7", with no space between the prefix and the number.
std::string LevelText(int32_t level)
{
    return "Lv" + GameUtil::NumberToText(level);
}

// The cost panel lays out whatever is not Active as an Awaken skill, so this check has to keep
// other types away from it.
bool Trainable(const Data_Skill& skill)
{
    return skill.Type == Type_Skill::Active || skill.Type == Type_Skill::Awaken;
}

/// Owned plain, " / ", needed with separators; red when short.
void ShowAmount(const engine::Ref<engine::ui::Text>& label, int32_t owned, int32_t need)
{
    engine::ui::Text* target = label.Get();
    // A label missing from the template is skipped, so one layout may leave out amounts another
    // shows.
    if (target == nullptr)
        return;
    // 12000 owned against 1500 needed reads "12000 / 1,500".
    target->SetText(std::to_string(owned) + " / " + GameUtil::NumberToText(need));
    // Owning exactly the need stays white. White is set explicitly because the label may still be
    // red from the skill shown before.
    target->SetColor(owned < need ? Red : engine::Color::White());
}

// Resets the colour as well as the text, or a dash could keep the red of an earlier shortage.
void ShowNone(const engine::Ref<engine::ui::Text>& label)
{
    if (engine::ui::Text* target = label.Get())
    {
        target->SetText("-");
        target->SetColor(engine::Color::White());
    }
}

// The heroine goes into the packet through its constructor and the skill's index through the
// request body, so both come from the one skill object.
void Request(MessageListener& sender, const Data_Skill& skill)
{
    auto packet = std::make_shared<Network::Packet_ResearchSkill>(skill.CharacterID);
    packet->RequestData()->skill_index = skill.SkillIndex();
    // The payload holds the packet under its base type, the type by which the popup below also
    // reads the reply.
    sender.SendMessageImmediate(MessageID::Request_Net_Packet,
                                engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
}

} // namespace

// Complete popup ----------------------------------------------------------------------------------

void UILabSkillTrainingComplete::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (engine::ui::Button* close = Button_Close.Get())
    {
        // The listener keeps a Ref and asks it at click time, so a click after the popup is gone
        // finds null and does nothing.
        engine::Ref<UILabSkillTrainingComplete> self(this);
        close->OnClick().AddListener([self] {
            if (auto* popup = self.Get())
                popup->Close();
        });
    }
}

void UILabSkillTrainingComplete::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Lab_SkillTraining_Complete_Popup);
}

void UILabSkillTrainingComplete::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Lab_SkillTraining_Complete_Popup)
        return;
    // A payload without a skill leaves the popup, and the skill kept for the detail button, as
    // they were.
    auto skill = skill_tab::SkillOf(data);
    if (!skill)
        return;
    _skill = skill;
    skill_tab::ShowIcon(Image_SkillIcon, skill.get());
    kit::SetText(TMP_SkillName, skill->Name().value_or(""));
    kit::SetText(TMP_SkillLevel, GameUtil::ToLevelText(skill->Level));
    if (engine::ui::Button* detail = Button_Detail.Get(); detail && !_detailBound)
    {
        // Bound once per popup object: a second listener would open the detail twice on one press.
        // The lambda reads _skill when clicked, so the single binding also serves skills that
        // arrive later.
        _detailBound = true;
        engine::Ref<UILabSkillTrainingComplete> self(this);
        detail->OnClick().AddListener([self] {
            if (auto* popup = self.Get(); popup && popup->_skill)
                skill_tab::OpenDetail(*popup, popup->_skill, false, false);
        });
    }
}

// Closes in one of two ways: with a hide animation below this object the pop is left to the
// animation's callback, without one the popup is hidden by message at once. Either way the close
// button is switched off at the end.
void UILabSkillTrainingComplete::Close()
{
    // A button already switched off means a close is under way, so a second call returns here
    // instead of popping twice. A popup without the button can still be closed.
    engine::ui::Button* close = Button_Close.Get();
    if (close != nullptr && !close->Interactable())
        return;
    if (auto* animation = GameObject().GetComponentInChildren<UIAnimation_ShowHide>(true))
    {
        engine::Ref<UILabSkillTrainingComplete> self(this);
        // The pop is handed over as the callback, since sending it here would take the popup away
        // before the animation could play.
        animation->Hide([self] {
            if (auto* popup = self.Get())
                popup->SendMessageImmediate(MessageID::Call_UI_Pop);
        });
    }
    else
        SendMessageImmediate(MessageID::Call_Popup_HidePopup, engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(&GameObject())));
    if (close != nullptr)
        close->SetInteractable(false);
}

// Skill cards -------------------------------------------------------------------------------------

void UICharacterInfo_Skill_SkillSlot::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_Skill_OnClickSkill);
    AddListener(MessageID::Event_CharacterInfo_Skill_OnClickSkillUpgrade);
    // The popup's set-up message reaches the cards too; that is how a card learns of a new level
    // after a training.
    AddListener(MessageID::Call_CharacterInfo_Skill_SetUpgradePopup);
}

// Heroine data redraws the card, a pick moves the selection mark, an upgrade press opens the popup
// from the picked card, and the popup's set-up message redraws the level.
void UICharacterInfo_Skill_SkillSlot::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_ValkyrieData:
    case MessageID::Event_CharacterInfo_SetValkyrieData:
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
        {
            // Kept so that a later redraw can look the heroine up when the message carries none.
            _valkyrieID = valkyrie->ID();
            Draw(valkyrie);
            // Card 0 acts as if clicked each time heroine data arrives, so the name, the materials
            // and the selection follow the new heroine without a press.
            if (SkillIndex == 0 && _skill)
                SendMessage(MessageID::Event_CharacterInfo_Skill_OnClickSkill, engine::Payload(_skill));
        }
        break;
    case MessageID::Event_CharacterInfo_Skill_OnClickSkill:
        // Each card stores the pick, its own or not, because the later upgrade press names no
        // skill and the card must decide by itself whether to answer.
        _picked = data.As<Data_Skill>();
        if (_skill)
            kit::Show(Selected, _picked == _skill);
        break;
    case MessageID::Event_CharacterInfo_Skill_OnClickSkillUpgrade:
        // The pointers are compared, not ids, so among cards with different skills just the picked
        // one pushes the popup. The null test matters: two empty pointers are equal, and an empty
        // card would otherwise answer before any pick.
        if (_skill && _picked == _skill)
        {
            // The push goes first and the skill follows wrapped in a delay message, because the
            // popup's parts must exist and be subscribed before the set-up message can reach them.
            SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(UpgradePopupName));
            SendMessageImmediate(MessageID::Call_Message_Delay,
                                 engine::Payload(std::make_shared<Msg_DeliveryData>(
                                     MessageID::Call_CharacterInfo_Skill_SetUpgradePopup, engine::Payload(_skill))));
        }
        break;
    case MessageID::Call_CharacterInfo_Skill_SetUpgradePopup:
        // With no heroine given, Draw finds her by the stored id and reads the level again.
        Draw(nullptr);
        break;
    default:
        break;
    }
}

// Draws from the given heroine, or else from the user data by the stored id. When neither yields a
// heroine the card keeps its last look.
void UICharacterInfo_Skill_SkillSlot::Draw(const std::shared_ptr<Data_Character_Valkyrie>& given)
{
    auto valkyrie = given ? given : (_userData ? _userData->GetValkyrie(_valkyrieID) : nullptr);
    if (!valkyrie)
        return;
    // An index without a skill leaves _skill empty, which also turns off this card's clicks and
    // its answer to the upgrade press.
    _skill = valkyrie->GetSkillDataByIndex(SkillIndex);
    if (!_skill)
        return;
    // The frame follows the card's position here, index 2 being the awaken card, while the upgrade
    // popup chooses its frame by the skill's Type. A change to one rule needs the other checked.
    kit::Show(AwakenFrame, SkillIndex == 2);
    kit::Show(SkillFrame, SkillIndex != 2);
    SetSprite(SkillImg, ResourceLoad::GetSkillImage(_skill->Image_Card().value_or("")));
    kit::SetText(Lv, LevelText(_skill->Level));
    // Pictures count from 0 and card ranks from 1: SmallSkillImg[0] takes the icon of rank 1,
    // SmallSkillImg[2] that of rank 3.
    for (size_t n = 0; n < SmallSkillImg.size(); ++n)
        SetSprite(SmallSkillImg[n],
                  ResourceLoad::GetIcon(_skill->GetSkillTypeLongIconName(static_cast<int32_t>(n) + 1).value_or("")));
}

// Broadcasts the pick without touching the mark; marks change in OnMessage, so a click and card
// 0's own pick take the same path.
void UICharacterInfo_Skill_SkillSlot::OnClickImpl()
{
    if (_skill)
        SendMessageImmediate(MessageID::Event_CharacterInfo_Skill_OnClickSkill, engine::Payload(_skill));
}

void UICharacterInfo_Skill_SkillName::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Skill_OnClickSkill);
}

void UICharacterInfo_Skill_SkillName::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_CharacterInfo_Skill_OnClickSkill)
        if (auto skill = data.As<Data_Skill>())
            kit::SetText(SkillName, skill->Name().value_or(""));
}

void UICharacterInfo_Skill_MyMaterial::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Skill_OnClickSkill);
    // Subscribed first, so that the answer reaches it.
    SendMessageImmediate(MessageID::Call_Info_EventUserData);
}

void UICharacterInfo_Skill_MyMaterial::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_Skill_OnClickSkill)
        return;
    if (auto skill = data.As<Data_Skill>())
    {
        _skill = std::move(skill);
        Draw();
    }
}

void UICharacterInfo_Skill_MyMaterial::SetUserData(std::shared_ptr<Data_User> userData)
{
    // The base goes first because Draw reads _userData.
    UIBase::SetUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Skill_MyMaterial::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(std::move(userData));
    Draw();
}

// Runs on a new pick and on new user data, in whichever order they come, and draws as much as the
// data at hand allows.
void UICharacterInfo_Skill_MyMaterial::Draw()
{
    if (!_skill)
        return;
    const bool max = _skill->IsMaxLevel();
    kit::Show(Ready, !max);
    kit::Show(MaxLevel, max);
    // The groups above need just the skill, the counts also need the user, so this check has to
    // stay below the switch.
    if (max || !_userData)
        return;
    kit::SetText(Material1, GameUtil::NumberToText(_userData->GetItemCount(ID_Item::Skill_Research_Kit)));
    kit::SetText(Material2, GameUtil::NumberToText(_userData->GetItemCount(ID_Item::Skill_Awaken_Kit)));
    kit::SetText(Material3, GameUtil::NumberToText(_userData->GetItemCount(ID_Item::Skill_Max_Kit)));
}

// Sends no skill along: the button does not know the pick, and the card that holds it answers.
void UICharacterInfo_Skill_UpgradeButton::OnClickImpl()
{
    SendMessageImmediate(MessageID::Event_CharacterInfo_Skill_OnClickSkillUpgrade);
}

// Upgrade popup ---------------------------------------------------------------------------------

void UICharacterInfo_Skill_Popup::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_CharacterInfo_Skill_SetUpgradePopup);
    AddListener(MessageID::Response_Net_Packet);
}

// Handles two messages: the set-up message draws the head and passes the skill on, and a research
// reply opens the complete popup and starts the redraw.
void UICharacterInfo_Skill_Popup::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_CharacterInfo_Skill_SetUpgradePopup)
    {
        auto skill = data.As<Data_Skill>();
        if (!skill)
            return;
        // Kept because the reply handling below takes the trained skill from here, not from the
        // packet.
        _skill = skill;
        kit::SetText(SkillName, skill->Name().value_or(""));
        const bool max = skill->IsMaxLevel();
        kit::Show(BeforeLvObj, !max);
        kit::Show(LvArrow, !max);
        // Below the maximum, level 5 reads "Lv5", arrow, "Lv6". At the maximum the first label and
        // the arrow are hidden and the second label alone shows the present level.
        if (max)
            kit::SetText(AfterSkillLv, LevelText(skill->Level));
        else
        {
            kit::SetText(BeforeSkillLv, LevelText(skill->Level));
            kit::SetText(AfterSkillLv, LevelText(skill->Level + 1));
        }
        SetSprite(SkillImg, ResourceLoad::GetSkillImage(skill->Image_Card().value_or("")));
        const bool awaken = skill->Type == Type_Skill::Awaken;
        kit::Show(AwakenSkill, awaken);
        kit::Show(AwakenFrame, awaken);
        kit::Show(DefaultFrame, !awaken);
        kit::Show(DefaultSkill, !awaken);
        // The explanation and the rank tabs wait for this second message rather than the set-up
        // one.
        SendMessage(MessageID::Call_CharacterInfo_Skill_SetUpgradePopup_Rank, engine::Payload(skill));
        return;
    }
    if (msgID != MessageID::Response_Net_Packet || !_skill)
        return;
    // Replies to different requests arrive under the same message, so the packet id has to pick
    // out the research one.
    const auto packet = data.As<Network::Packet_Base>();
    if (!packet || packet->PacketID != Network::PacketID::ResearchSkill)
        return;
    // Whoever trained, the reply has raised the kept skill object in place.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(UILabSkillTrainingComplete::PopupName));
    // Sent after the push and wrapped as a delivery, so that the complete popup is there to
    // receive its skill.
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         engine::Payload(std::make_shared<Msg_DeliveryData>(
                             MessageID::Event_Lab_SkillTraining_Complete_Popup, engine::Payload(_skill))));
    const auto valkyrie = _userData ? _userData->GetValkyrie(_skill->CharacterID) : nullptr;
    if (!valkyrie)
        return;
    // The redraw is sent when the heroine still holds this very object at one of the three card
    // indices; an equal skill in another object does not count.
    for (int32_t index : {0, 1, 2})
        if (auto slot = valkyrie->GetSkillDataByIndex(index); slot && slot == _skill)
        {
            // This popup handles the message too, in the branch above. That branch sends just the
            // rank message, so the redraw does not loop.
            SendMessage(MessageID::Call_CharacterInfo_Skill_SetUpgradePopup, engine::Payload(slot));
            return;
        }
}

void UICharacterInfo_Skill_Popup_Explain::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_CharacterInfo_Skill_SetUpgradePopup_Rank);
    AddListener(MessageID::Event_CharacterInfo_Skill_SetUpgradePopup_ClickRank);
}

void UICharacterInfo_Skill_Popup_Explain::OnMessage(MessageID msgID, MessageListener* sender,
                                                    const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_CharacterInfo_Skill_SetUpgradePopup_Rank)
    {
        if (auto skill = data.As<Data_Skill>())
        {
            _skill = std::move(skill);
            // A newly delivered skill starts with the text of rank 1.
            ShowRank(1);
        }
    }
    else if (msgID == MessageID::Event_CharacterInfo_Skill_SetUpgradePopup_ClickRank)
    {
        // Tabs send an index from 0 while explanations count ranks from 1: tab 2 shows rank 3.
        if (const int32_t* index = data.As<int32_t>())
            ShowRank(*index + 1);
    }
}

// Does not build the texts itself: it sends one request for each level, and the callback inside
// the request writes the answer to its label. At level 5, Before asks for level 5 and After for
// level 6.
void UICharacterInfo_Skill_Popup_Explain::ShowRank(int32_t rank)
{
    if (!_skill)
        return;
    const auto explication = _skill->GetSkillExplication(rank);
    engine::Ref<UICharacterInfo_Skill_Popup_Explain> self(this);
    // Capturing by reference is fine for this lambda, which runs only inside ShowRank. The
    // callback within it outlives the call, so it holds copies of self and after.
    auto ask = [&](int32_t level, bool after) {
        auto request = std::make_shared<Msg_BattleGetSkillValue>();
        if (explication)
            request->SkillExplicationInfo = *explication;
        request->CharacterID = _skill->CharacterID;
        request->SkillID = _skill->ID();
        request->SkillLevel = level;
        request->SkillRank = rank;
        request->Callback = [self, after](const std::string& text) {
            if (auto* explain = self.Get())
                kit::SetText(after ? explain->After : explain->Before, text);
        };
        SendMessage(MessageID::Call_Info_GetSkillValue, engine::Payload(request));
    };
    ask(_skill->Level, false);
    // There is no next level to ask for at the maximum, so the label takes a fixed text.
    if (_skill->IsMaxLevel())
        kit::SetText(After, TextManager::Instance().GetText("ui_skill_lv_max"));
    else
        ask(_skill->Level + 1, true);
}

void UICharacterInfo_Skill_Popup_Rank::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_CharacterInfo_Skill_SetUpgradePopup_Rank);
    AddListener(MessageID::Event_CharacterInfo_Skill_SetUpgradePopup_ClickRank);
}

void UICharacterInfo_Skill_Popup_Rank::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_CharacterInfo_Skill_SetUpgradePopup_Rank)
    {
        // SkillIndex is the tab's rank index here, not the skill's index on the heroine; tab 0
        // shows the icon of rank 1.
        if (auto skill = data.As<Data_Skill>())
            SetSprite(SkillTypeImg, ResourceLoad::GetIcon(skill->GetSkillTypeLongIconName(SkillIndex + 1).value_or("")));
    }
    else if (msgID == MessageID::Event_CharacterInfo_Skill_SetUpgradePopup_ClickRank)
    {
        if (const int32_t* index = data.As<int32_t>())
        {
            SelectedIndex = *index;
            // The tabs listen to each other's clicks, so the pressed one turns its mark on and the
            // others turn theirs off.
            kit::Show(Selected, SelectedIndex == SkillIndex);
        }
    }
}

void UICharacterInfo_Skill_Popup_Rank::OnClickImpl()
{
    SendMessage(MessageID::Event_CharacterInfo_Skill_SetUpgradePopup_ClickRank, SkillIndex);
}

void UICharacterInfo_Skill_Popup_NeedMaterial::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_CharacterInfo_Skill_SetUpgradePopup);
    // Subscribed first, so that the answer reaches it.
    SendMessageImmediate(MessageID::Call_Info_EventUserData);
}

// Rows 1 and 2 show the same cost item, row 1 for an Active skill and row 2 for an Awaken one,
// with a dash in the other. Row 3 shows the extra kits. At the maximum level the three rows are
// dashes.
void UICharacterInfo_Skill_Popup_NeedMaterial::OnMessage(MessageID msgID, MessageListener* sender,
                                                         const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_CharacterInfo_Skill_SetUpgradePopup)
        return;
    const auto skill = skill_tab::SkillOf(data);
    if (!skill || !Trainable(*skill) || !skill->HasLevelCost() || !_userData)
        return;
    const bool max = skill->IsMaxLevel();
    const int32_t kits = skill->NextLevel_RequiredKitCount();
    // Captures by reference, which holds because both helpers are used only before this method
    // returns.
    auto material = [&](const engine::Ref<engine::ui::Text>& label) {
        ShowAmount(label, _userData->GetItemCount(skill->NextLevel_RequiredItemID()),
                   skill->NextLevel_RequiredItemCount());
    };
    // A next level that asks for no kits gets a dash instead of "0" as its need.
    auto kit = [&](const engine::Ref<engine::ui::Text>& label) {
        if (kits != 0)
            ShowAmount(label, _userData->GetItemCount(ID_Item::Skill_Max_Kit), kits);
        else
            ShowNone(label);
    };
    // An Active skill needing 3 of its item and no kits, with 10 owned, reads "10 / 3", "-", "-".
    if (skill->Type == Type_Skill::Active)
    {
        ShowNone(NeedMaterial2_Amount);
        if (max)
        {
            ShowNone(NeedMaterial1_Amount);
            ShowNone(NeedMaterial3_Amount);
        }
        else
        {
            material(NeedMaterial1_Amount);
            kit(NeedMaterial3_Amount);
        }
    }
    else
    {
        ShowNone(NeedMaterial1_Amount);
        if (max)
        {
            ShowNone(NeedMaterial2_Amount);
            ShowNone(NeedMaterial3_Amount);
        }
        else
        {
            material(NeedMaterial2_Amount);
            kit(NeedMaterial3_Amount);
        }
    }
    const int32_t gold = skill->NextLevel_RequiredGold();
    if (engine::ui::Text* label = Gold.Get())
    {
        label->SetText(GameUtil::NumberToText(gold));
        // The label shows the price alone, so a shortage is told by the colour; gold equal to the
        // price stays white.
        label->SetColor(_userData->Gold() < gold ? Red : engine::Color::White());
    }
}

void UICharacterInfo_Skill_Popup_UpgradeButton::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_CharacterInfo_Skill_SetUpgradePopup);
    // Subscribed first, so that the answer reaches it.
    SendMessageImmediate(MessageID::Call_Info_EventUserData);
}

void UICharacterInfo_Skill_Popup_UpgradeButton::OnMessage(MessageID msgID, MessageListener* sender,
                                                          const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_CharacterInfo_Skill_SetUpgradePopup)
        return;
    const auto skill = skill_tab::SkillOf(data);
    if (!skill)
        return;
    // Stored before the cost is looked at, because a press needs the skill whatever the dimming
    // shows.
    _skill = skill;
    // Clears the dimming left by the skill shown before.
    kit::Show(Dim, false);
    if (skill->IsMaxLevel())
    {
        kit::Show(Dim, true);
        return;
    }
    if (!Trainable(*skill) || !skill->HasLevelCost() || !_userData)
        return;
    const int32_t kits = skill->NextLevel_RequiredKitCount();
    // Checks the figures the cost panel shows, each met by equality. With 3 items, no kits and
    // 1000 gold needed, 3 items and 1000 gold are enough, and 999 gold dims the button. Zero kits
    // skips the kit count.
    const bool enough = _userData->GetItemCount(skill->NextLevel_RequiredItemID()) >= skill->NextLevel_RequiredItemCount() &&
                        (kits <= 0 || _userData->GetItemCount(ID_Item::Skill_Max_Kit) >= kits) &&
                        _userData->Gold() >= skill->NextLevel_RequiredGold();
    kit::Show(Dim, !enough);
}

void UICharacterInfo_Skill_Popup_UpgradeButton::OnClickImpl()
{
    // Before the first set-up message there is no skill, and a press does nothing.
    if (_skill)
        Request(*this, *_skill);
}
