/*
 * Fills the window from the heroine a message carries. OnMessage hands her to SetValkyrieData,
 * which keeps her, has her skill values prepared, then draws the texts through SetBaseInfo and the
 * marks through SetMarks. The figure and the illustration follow in two delayed calls, held as
 * tweens so that a newer heroine or the window's end can cancel them. UpdateUserData takes the
 * player model's current object for the same id and redraws only power, level and marks. A
 * level-up message plays pooled effects and changes no data.
 */
#include "heroine/UICharacterInfo.h"

#include <string>

#include "analytics/GameAnalyticsManager.h"
#include "core/SaveManager.h"
#include "game/GameUtil.h"
#include "game/ObjectSpawnPool.h"
#include "game/TextManager.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineView.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Manager.h"
#include "ui/NavigationTabs.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonSDImage.h"

using kit::Show;

void UICharacterInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Stays hidden until the delayed call in SetBaseInfo has an illustration to show.
    Show(Illust, false);
}

void UICharacterInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_ValkyrieDataLevelUp);
}

void UICharacterInfo::OnDestroyImpl()
{
    // Both delayed calls may still be pending here; killing them keeps either from running after
    // the window is gone.
    _sdTween.Kill();
    _illustTween.Kill();
    UIBase::OnDestroyImpl();
}

void UICharacterInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_ValkyrieData:
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
            SetValkyrieData(std::move(valkyrie));
        break;
    case MessageID::Event_CharacterInfo_ValkyrieDataLevelUp:
        PlayLevelUpFx();
        break;
    default:
        break;
    }
}

void UICharacterInfo::SetUserData(std::shared_ptr<Data_User> /*userData*/) {}

void UICharacterInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    // A reply about her (an enhancement, an enchantment, a level) changed her numbers: the
    // header shows them from the model at once.
    if (userData && _valkyrieData)
        if (auto current = userData->GetValkyrie(_valkyrieData->ID()))
        {
            // The model's object replaces the kept one, so later reads see the new numbers too. If
            // the model has no heroine of this id, the old object stays.
            _valkyrieData = std::move(current);
            if (Power)
                Power->SetText(GameUtil::ToPowerText(_valkyrieData->Power));
            if (Lv)
                Lv->SetText("Lv." + std::to_string(_valkyrieData->Level));
        }
    // Runs even when no heroine was found; SetMarks itself returns while none is kept.
    SetMarks();
}

void UICharacterInfo::SetValkyrieData(std::shared_ptr<Data_Character_Valkyrie> valkyrie)
{
    _valkyrieData = std::move(valkyrie);
    const std::string id = std::to_string(_valkyrieData->ID());
    // The notice is refreshed only when the removal reports true, not each time a heroine is
    // shown.
    if (SaveManager::RemoveStringFromList(SaveManager::Key::NewValkyries, id))
        SendMessage(MessageID::Call_ContentNotice_Update);
    // The skill tab reads her skill texts as soon as it is built: they are prepared first.
    SendMessageImmediate(MessageID::Call_Info_SetCharcterSkillValue,
                         engine::Payload(std::static_pointer_cast<Data_Character>(_valkyrieData)));
    SetBaseInfo();
    SetMarks();
    // Effects still playing for the heroine shown before must not run on over the new one.
    if (ObjectSpawnPool* pool = LevelUpFxPool.Get())
        pool->DespawnAll();
    // Later heroines skip this, so changing the heroine leaves the chosen tab as it is.
    if (!_init)
    {
        _init = true;
        SendMessage(MessageID::Event_CharacterInfo_ChangedTap, UICharacterInfoTap::Stat);
    }
    GameAnalyticsManager::Instance().CharacterInfoID = _valkyrieData->ID();
}

void UICharacterInfo::SetBaseInfo()
{
    const Data_Character_Valkyrie& valkyrie = *_valkyrieData;
    if (Name)
        Name->SetText(valkyrie.Name());
    if (Power)
        Power->SetText(GameUtil::ToPowerText(valkyrie.Power));
    if (Lv)
        Lv->SetText("Lv." + std::to_string(valkyrie.Level));
    if (valkyrie.Skin != 0)
    {
        Show(SkinName, true);
        // The name of the skin she wears; a skin without a row keeps the text as it was.
        const auto row = Table_Manager::Instance().GetData<Table_Character_skin>(valkyrie.Skin);
        if (row && SkinName)
            SkinName->SetText(TextManager::Instance().GetText(row->skin_name));
    }
    else
        Show(SkinName, false);

    // The delayed calls take copies of these strings and of the skin, because _valkyrieData may be
    // another heroine by the time they run.
    const std::string resource = valkyrie.SDResourceName().value_or("");
    const std::string sub1 = valkyrie.SDSubResourceName1().value_or("");
    const std::string sub2 = valkyrie.SDSubResourceName2().value_or("");
    const int skin = valkyrie.Skin;
    // The pending call is killed before the figure is removed, so the previous heroine's figure
    // cannot appear afterwards.
    _sdTween.Kill();
    if (UICommonSDImage* sd = CommonSDImage.Get())
        sd->RemoveSDCharacter();
    // The reference is captured and resolved only when the call fires; a figure object that is
    // gone by then is skipped.
    engine::Ref<UICommonSDImage> sdRef = CommonSDImage;
    _sdTween = engine::tween::DelayedCall(
        ShowDelay_SD,
        [sdRef, resource, sub1, sub2, skin]
        {
            if (UICommonSDImage* sd = sdRef.Get())
                sd->SetSDCharacter(0, resource, sub1, sub2, skin);
        },
        true);

    if (UICommonIllustImage* illust = Illust.Get())
        illust->RemoveSpine();
    Show(Illust, false);
    // Example: if a second heroine comes 0.1 s after the first, both of the first one's calls are
    // still pending and are dropped. If she comes after 0.25 s, the first illustration is already
    // up and RemoveSpine clears it, while the first figure, due at 0.3 s, is never loaded.
    _illustTween.Kill();
    const std::string key = valkyrie.ResourceKey().value_or("");
    engine::Ref<UICommonIllustImage> illustRef = Illust;
    _illustTween = engine::tween::DelayedCall(
        ShowDelay_Illust,
        [illustRef, key, skin]
        {
            UICommonIllustImage* illust = illustRef.Get();
            if (illust == nullptr)
                return;
            illust->GameObject().SetActive(true);
            illust->SetIllustraion(key, skin, false, false, false);
            illust->StandOnStage();
            // Alpha starts at 0 once the illustration is set, so it fades in from invisible:
            // loaded after 0.2 s, fully visible after about 0.4 s.
            illust->SetAlpha(0.0f);
            illust->SetAlphaByTween(1.0f, IllustFadeInDuration, engine::tween::Ease::Linear, nullptr);
        },
        true);
}

void UICharacterInfo::SetMarks()
{
    // UpdateUserData can get here before the first heroine message.
    if (!_valkyrieData)
        return;
    const Data_Character_Valkyrie& valkyrie = *_valkyrieData;
    // Grades count from 1 and sprites from 0: grade 3 takes entry 2.
    kit::SetSpriteEntry(Grade, GradeMarkSprites, static_cast<int>(valkyrie.Grade()) - 1, "grade mark",
                                 GameObject().Name());
    if (Lv)
        Lv->SetText("Lv." + std::to_string(valkyrie.Level));
    heroine_view::SetRebirthAndAwaken(Rebirth, AwakeMark, AwakeSprites, valkyrie, GameObject().Name());
}

void UICharacterInfo::PlayLevelUpFx()
{
    SpawnLevelUpFx(LevelUpFxName_Back, LevelUpEffect1);
    SpawnLevelUpFx(LevelUpFxName_Front, LevelUpEffect2);
}

void UICharacterInfo::SpawnLevelUpFx(const char* name, const engine::Ref<engine::GameObject>& parent)
{
    ObjectSpawnPool* pool = LevelUpFxPool.Get();
    if (pool == nullptr)
        return;
    engine::GameObject* fx = pool->Spawn(name);
    if (fx == nullptr)
        return;
    // Without a holder the effect still plays where the pool put it, and it still goes back to the
    // pool after LevelUpFxDuration.
    if (engine::GameObject* holder = parent.Get())
        fx->SetParent(holder, false);
    pool->Despawn(fx, LevelUpFxDuration);
}
