/*
 * Draws one stage slot as cleared, playable or locked and opens the popups behind it. UpdateInfo
 * takes the StageInfo record built by UIStage_List, fills the texts, resets the optional parts and
 * then switches on what the state needs. Clicks hand the same record, or its stage, to a popup
 * through OpenStageWindow and OpenFirstReward. User-data updates redraw just the team leader, and
 * the hard-contents tutorial message acts as a click on one fixed stage.
 */
#include "stage/UIStage_List_Item.h"

#include <string>

#include "resources/ResourceLoad.h"
#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "stage/StageWidgets.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"
#include "ui/kit/Theme.h"

namespace
{

// Toggles the whole object that carries the component; an unset reference is skipped.
template <class C> void ShowComponent(const engine::Ref<C>& c, bool on)
{
    if (c)
        c->GameObject().SetActive(on);
}

/// Puts the stage boss's figure on `sd`, mirrored and scaled by its enemy row.
void SetBoss(UICommonSDImage& sd, const Data_Stage& stage, const char* animation)
{
    // A stage without boss data leaves the figure as it was.
    const auto boss = stage.BossMonsterData();
    if (!boss)
        return;
    sd.SetSDCharacter(0, boss->SDResourceName().value_or(""), boss->SDSubResourceName1().value_or(""),
                      boss->SDSubResourceName2().value_or(""), boss->Skin);
    sd.SetAnimation(animation, true);
    if (const auto row = Table_Manager::Instance().GetData<Table_Enemy>(boss->ID()))
    {
        // The table stores the size in ten-thousandths: 8500 becomes 0.85, and the negative x
        // below mirrors the figure.
        const float scale = static_cast<float>(row->stage_enemy_size) * 0.0001f;
        sd.GameObject().Transform().SetLocalScale({-scale, scale, 1.0f});
    }
}

} // namespace

void UIStage_List_Item::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Call_Tutorial_ContentsHard);
}

void UIStage_List_Item::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    // Slots whose leader figure is not active skip the redraw; a payload without user data redraws
    // from the user already held.
    if (msgID == MessageID::Event_InfoUpdate_UserData && _info && SD_Character && SD_Character->GameObject().ActiveInHierarchy())
    {
        if (auto user = data.As<Data_User>())
            _info->DataUser = std::move(user);
        DrawLeader(_info->DataUser.get(), TMP_Level, TMP_Name, SD_Character);
    }
    else if (msgID == MessageID::Call_Tutorial_ContentsHard && _info && _info->DataStage &&
             _info->DataStage->StageID == TutorialStageID)
        OnClickEnter();
}

// Without a user, a last played team or a leader, the old texts and figure stay. Each target may
// be unset on its own.
void UIStage_List_Item::DrawLeader(const Data_User* user, const engine::Ref<engine::ui::Text>& level,
                                   const engine::Ref<engine::ui::Text>& name,
                                   const engine::Ref<UICommonSDImage>& figure)
{
    const auto team = user ? user->LastPlayedTeam() : nullptr;
    const auto leader = team ? team->Leader() : nullptr;
    if (!leader)
        return;
    if (level)
        level->SetText(GameUtil::ToLevelText(leader->Level));
    if (name)
        name->SetText(leader->Name());
    if (figure)
    {
        figure->SetSDCharacter(0, leader->SDResourceName().value_or(""), leader->SDSubResourceName1().value_or(""),
                               leader->SDSubResourceName2().value_or(""), leader->Skin);
        figure->SetAnimation("Idle", true);
    }
}

void UIStage_List_Item::OpenStageWindow(MessageListener& sender, std::shared_ptr<StageInfo> info)
{
    // The push has to come before the delivery, because Call_UI_MessageAfterPush wraps a message
    // meant for the popup just pushed.
    sender.SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIStage_Ready"));
    sender.SendMessage(MessageID::Call_UI_MessageAfterPush,
                       std::make_shared<Msg_DeliveryData>(MessageID::Event_Stage_Info, std::move(info)));
}

void UIStage_List_Item::OpenFirstReward(MessageListener& sender, std::shared_ptr<Data_Stage> stage)
{
    sender.SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIStageFirstReward"));
    sender.SendMessage(MessageID::Call_UI_MessageAfterPush,
                       std::make_shared<Msg_DeliveryData>(MessageID::Event_StageReward_StageInfo, std::move(stage)));
}

void UIStage_List_Item::UpdateInfo()
{
    _info = _data.As<StageInfo>();
    if (!_info || !_info->DataStage)
        return;
    const Data_Stage& stage = *_info->DataStage;
    TextManager& texts = TextManager::Instance();
    // World 100 shows the stage's own name; elsewhere the fifth slot of world 2 reads "2 - 5".
    if (TMP_StageName)
        TMP_StageName->SetText(stage.WorldID == 100 ? texts.GetText(stage.NameKey)
                                                    : std::to_string(stage.WorldID) + " - " +
                                                          std::to_string(_info->Index));
    // Degree 1 reads the key "ui_stage_difficulty0".
    if (TMP_Rareness)
        TMP_Rareness->SetText(texts.GetText("ui_stage_difficulty" + std::to_string(stage.Degree - 1)));
    DrawLeader(_info->DataUser.get(), TMP_Level, TMP_Name, SD_Character);

    // Visibility and the Enter button are put to a common start here, so a slot filled again
    // carries neither over from its earlier state.
    kit::Show(CharacterInfo, false);
    kit::Show(Clear, false);
    kit::Show(Box_Up, false);
    kit::Show(Box_Down, false);
    ShowComponent(SD_LockedMonster, false);
    ShowComponent(Image_Node, true);
    if (Button_Enter)
        Button_Enter->SetInteractable(true);
    for (const auto& box : Images_Box)
        if (box)
            stage_widgets::ApplyOrKeep(*box, ResourceLoad::GetIcon(stage.RewardBox));

    // Sprites_Node is read at 0 for cleared, 1 for playable, 2 for locked and 3 for a playable
    // boss stage.
    const auto node = [this](int sprite) {
        if (Image_Node)
            Image_Node->SetSprite(Sprites_Node[static_cast<size_t>(sprite)]);
    };
    // Cleared is tested first, so the stage before matters only for uncleared ones. With stages 1
    // to 3 cleared, slot 4 is playable and slot 5 locked, since stage 4 is not cleared.
    if (stage.IsCleared())
    {
        _state = SlotState::Cleared;
        kit::Show(Clear, true);
        node(0);
        if (SD_LockedMonster)
        {
            ShowComponent(SD_LockedMonster, true);
            SetBoss(*SD_LockedMonster, stage, "Condition");
            SD_LockedMonster->SetColor(Theme::TakenGrey);
        }
    }
    else if (!_info->DataPreStage || _info->DataPreStage->IsCleared())
    {
        _state = SlotState::Playable;
        node(_info->IsBossStage ? 3 : 1);
        ShowComponent(Image_Node, false);
        kit::Show(CharacterInfo, true);
        if (SD_Monster)
            SetBoss(*SD_Monster, stage, "Idle");
        kit::Show(Box_Down, true);
    }
    else
    {
        _state = SlotState::Locked;
        // Only the locked state disables the Enter button; a cleared stage can be entered again.
        if (Button_Enter)
            Button_Enter->SetInteractable(false);
        node(2);
        if (SD_LockedMonster)
        {
            ShowComponent(SD_LockedMonster, true);
            SetBoss(*SD_LockedMonster, stage, "Idle");
            // The cleared state greys this same figure, so the colour has to be restored here.
            SD_LockedMonster->ResetColor();
        }
        kit::Show(Box_Down, true);
    }
}

void UIStage_List_Item::OnClickEnter()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (_info)
        OpenStageWindow(*this, _info);
}

void UIStage_List_Item::OnClickFirstReward()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // This popup is given the stage itself, so a record without one opens nothing.
    if (_info && _info->DataStage)
        OpenFirstReward(*this, _info->DataStage);
}
