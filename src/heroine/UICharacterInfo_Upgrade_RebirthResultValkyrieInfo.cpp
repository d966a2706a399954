/*
 * Shows the outcome of a rebirth and supplies the star sequence of its base class. The result
 * message brings the heroine, who is kept in _valkyrie, and the texts, stats and illustration are
 * drawn from her at once. The base class gets the animator, star level and sound through the
 * overrides at the end.
 */
#include "heroine/UICharacterInfo_Upgrade_RebirthResultValkyrieInfo.h"

#include <charconv>
#include <utility>

#include "core/EnumName.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "heroine/UICharacterInfo_UpgradeParts.h"
#include "model/Data_Character_Valkyrie.h"
#include "ui/UICommonIllustImage.h"
#include "ui/kit/Helpers.h"

namespace
{

using upgrade_tab::FillStats;
using upgrade_tab::TakeHeroine;

} // namespace

void UICharacterInfo_Upgrade_RebirthResultValkyrieInfo::AwakeImpl()
{
    UICharacterInfo_Upgrade_ResultDirection::AwakeImpl();
    // Hidden until the message handler has a heroine to draw, so the template's own picture is not
    // seen first.
    kit::Show(Illust, false);
}

void UICharacterInfo_Upgrade_RebirthResultValkyrieInfo::AddMessageListener()
{
    UICharacterInfo_Upgrade_ResultDirection::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Updage_RebirthResult_ValkyrieInfo);
}

void UICharacterInfo_Upgrade_RebirthResultValkyrieInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                                  const engine::Payload& data)
{
    UICharacterInfo_Upgrade_ResultDirection::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_Updage_RebirthResult_ValkyrieInfo)
        return;
    auto valkyrie = data.As<Data_Character_Valkyrie>();
    // A message without a heroine leaves the earlier one and her display in place.
    if (!valkyrie)
        return;
    _valkyrie = std::move(valkyrie);
    if (engine::ui::Text* power = Power.Get())
        power->SetText(GameUtil::ToPowerText(_valkyrie->Power));
    if (engine::ui::Text* name = ValkyrieName.Get())
        name->SetText(_valkyrie->Name());
    const int32_t grade = static_cast<int32_t>(_valkyrie->Grade());
    const auto after = upgrade_tab::RebirthRowOf(grade, _valkyrie->Rebirth);
    // Her Rebirth is read as the count already reached, so the state before lies one below:
    // Rebirth 3 compares row 2 with row 3.
    const auto before = upgrade_tab::RebirthRowOf(grade, _valkyrie->Rebirth - 1);
    // Only the row after is required; a missing row before is passed on as null.
    if (after && _valkyrie->GetCurrentStatTable())
        FillStats(Stats, *_valkyrie, before.get(), after.get());
    if (UICommonIllustImage* illust = Illust.Get())
    {
        // Undoes the hiding done in AwakeImpl.
        illust->GameObject().SetActive(true);
        illust->SetIllustraion(_valkyrie->ResourceKey().value_or(""), _valkyrie->Skin, false, false, true);
    }
}

engine::skeleton::Animator* UICharacterInfo_Upgrade_RebirthResultValkyrieInfo::StarAnimator() const
{
    return RebirthAnimator.Get();
}

int32_t UICharacterInfo_Upgrade_RebirthResultValkyrieInfo::StarLevel() const
{
    // Gives 0 until a heroine has arrived, so it can be asked before the result message.
    return _valkyrie ? _valkyrie->Rebirth : 0;
}

Audio UICharacterInfo_Upgrade_RebirthResultValkyrieInfo::StarSound() const { return Audio::ui_effect_up_awaken; }
