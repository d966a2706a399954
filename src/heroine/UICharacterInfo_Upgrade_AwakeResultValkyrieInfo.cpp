/*
 * Fills the awakening result screen once the heroine is delivered to it by message. Until then the
 * illustration stays hidden and the star level is 0. StarAnimator, StarLevel and StarSound supply
 * the base class with what is specific to awakening, while the heroine stored in OnMessage feeds
 * both the visible details and the level.
 */
#include "heroine/UICharacterInfo_Upgrade_AwakeResultValkyrieInfo.h"

#include <charconv>
#include <utility>

#include "core/EnumName.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroine/UICharacterInfo_UpgradeParts.h"
#include "model/Data_Character_Valkyrie.h"
#include "ui/UICommonIllustImage.h"
#include "ui/kit/Helpers.h"

namespace
{

using upgrade_tab::TakeHeroine;

} // namespace

void UICharacterInfo_Upgrade_AwakeResultValkyrieInfo::AwakeImpl()
{
    UICharacterInfo_Upgrade_ResultDirection::AwakeImpl();
    // Hidden until OnMessage has a heroine to show, so no placeholder picture appears before.
    kit::Show(Illust, false);
}

void UICharacterInfo_Upgrade_AwakeResultValkyrieInfo::AddMessageListener()
{
    UICharacterInfo_Upgrade_ResultDirection::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Updage_AwakenResult_ValkyrieInfo);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UICharacterInfo_Upgrade_AwakeResultValkyrieInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                                const engine::Payload& data)
{
    UICharacterInfo_Upgrade_ResultDirection::OnMessage(msgID, sender, data);
    // The ability texts were resolved when they were set, so a language change has to fetch them
    // again; before a heroine arrives there is nothing to refresh.
    if (msgID == MessageID::Event_TextManager_ChangedLanguage && _valkyrie)
        upgrade_tab::FillAwakenInfos(AwakeInfos1, AwakeInfos2);
    if (msgID != MessageID::Event_CharacterInfo_Updage_AwakenResult_ValkyrieInfo)
        return;
    auto valkyrie = data.As<Data_Character_Valkyrie>();
    // A payload without a heroine leaves the screen as it was.
    if (!valkyrie)
        return;
    _valkyrie = std::move(valkyrie);
    if (engine::ui::Text* name = ValkyrieName.Get())
        name->SetText(_valkyrie->Name());
    if (UICommonIllustImage* illust = Illust.Get())
    {
        // Undoes the hiding done in AwakeImpl.
        illust->GameObject().SetActive(true);
        illust->SetIllustraion(_valkyrie->ResourceKey().value_or(""), _valkyrie->Skin, false, false, true);
    }
    upgrade_tab::FillAwakenInfos(AwakeInfos1, AwakeInfos2);
    // Levels count from 1 and sprites from 0: awakening 3 takes entry 2.
    kit::SetSpriteEntry(AwakeMark, AwakeSprites, _valkyrie->Awaken - 1, "AwakeSprites",
                                 "UICharacterInfo_Upgrade_AwakeResultValkyrieInfo");
}

engine::skeleton::Animator* UICharacterInfo_Upgrade_AwakeResultValkyrieInfo::StarAnimator() const
{
    return AwakeAnimator.Get();
}

int32_t UICharacterInfo_Upgrade_AwakeResultValkyrieInfo::StarLevel() const
{
    // Reads the level at the time of the call, so it follows the shared heroine object if that
    // changes.
    return _valkyrie ? _valkyrie->Awaken : 0;
}

Audio UICharacterInfo_Upgrade_AwakeResultValkyrieInfo::StarSound() const { return Audio::ui_effect_up_promotion; }
