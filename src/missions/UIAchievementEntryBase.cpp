/*
 * Draws the parts that achievement window entries have in common: texts, progress gauge, reward
 * slot and state object. The gauge is scaled from a full width that is read once from the widget
 * itself, and widgets that are not set are skipped.
 */
#include "missions/UIAchievementEntryBase.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "resources/ResourceLoad.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UISprite.h"

void UIAchievementEntryBase::AwakeImpl()
{
    UIListItemBase::AwakeImpl();
    ReadGageMaxWidth();
}

void UIAchievementEntryBase::ReadGageMaxWidth()
{
    // An entry built inside a shown list wakes as its component is added, before its template
    // has given it the gauge: the full width is read at the first draw instead.
    if (_gageMaxWidthRead || !Gage)
        return;
    _gageMaxWidth = Gage->SizeDelta().x;
    _gageMaxWidthRead = true;
}

void UIAchievementEntryBase::DrawGauge(int32_t curGage, int32_t maxGage)
{
    if (GageValue)
        GageValue->SetText(std::to_string(curGage) + "/" + std::to_string(maxGage));
    if (!Gage)
        return;
    // The width has to be captured before the first resize below; read later, it would be an
    // already scaled value and the gauge would shrink with repeated draws.
    ReadGageMaxWidth();
    // A full width of 200 at 3 of 4 gives 150. The rate is not clamped, so the fill stays within
    // the full width only while `curGage` does not exceed `maxGage`.
    const float rate = maxGage == 0 ? 0.0f : static_cast<float>(curGage) / static_cast<float>(maxGage);
    Gage->SetSizeDelta({_gageMaxWidth * rate, Gage->SizeDelta().y});
}

void UIAchievementEntryBase::DrawReward(int32_t currencyID, int32_t rewardID, int32_t count)
{
    if (RewardInfo)
        RewardInfo->Set(currencyID, rewardID, count, false, true);
}

void UIAchievementEntryBase::DrawEntry(const std::string& name, const std::string& explanation, int32_t curGage,
                                       int32_t maxGage, int32_t currencyID, int32_t rewardID, int32_t count)
{
    if (Name)
        Name->SetText(name);
    if (Explanation)
        Explanation->SetText(explanation);
    DrawGauge(curGage, maxGage);
    DrawReward(currencyID, rewardID, count);
}

void UIAchievementEntryBase::DrawState(bool finish, bool complete)
{
    // Hiding all three first clears whatever an earlier draw left visible when the entry is reused
    // or changes state.
    for (const auto& state : {Complete, Receive, Shortcut})
        if (state)
            state->SetActive(false);
    // `finish` wins over `complete`, so a claimed mission shows the done mark even though its
    // target is also reached.
    const engine::Ref<engine::GameObject>& shown = finish ? Complete : complete ? Receive : Shortcut;
    if (shown)
        shown->SetActive(true);
    if (GageImage)
        GageImage->SetSprite(finish || complete ? GageSprite_Complete : GageSprite_Normal);
}

void ShowMissionIcon(engine::ui::Image* image, const std::string& name)
{
    if (image != nullptr)
        ui_sprite::Apply(*image, name.empty() ? nullptr : ResourceLoad::GetIcon(name));
}
