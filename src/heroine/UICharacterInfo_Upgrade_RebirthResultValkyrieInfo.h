/*
 * The rebirth form of a shared result screen: it answers the base class's questions about name,
 * animator, star level and sound, and fills in the heroine's data itself when the result message
 * comes.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "game/Audio.h"
#include "heroine/UICharacterInfo_Upgrade_Rebirth.h"
#include "heroine/UICharacterInfo_Upgrade_ResultDirection.h"

class UICharacterInfo_Upgrade_RebirthStat;
class UICommonIllustImage;
namespace engine::skeleton
{
class Animator;
} // namespace engine::skeleton

/// The rebirth result screen: power, name, the stats before and after, the illustration,
/// then the star sequence.
class UICharacterInfo_Upgrade_RebirthResultValkyrieInfo : public UICharacterInfo_Upgrade_ResultDirection
{
public:
    // Inactive from AwakeImpl until a heroine arrives.
    engine::Ref<UICommonIllustImage> Illust;
    engine::Ref<engine::ui::Text> ValkyrieName;
    engine::Ref<engine::skeleton::Animator> RebirthAnimator;
    engine::Ref<engine::ui::Text> Power;
    // Filled by FillStats from the rebirth rows before and after.
    std::vector<engine::Ref<UICharacterInfo_Upgrade_RebirthStat>> Stats;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    // The rebirth tab opens the screen by this same constant, so the two names cannot drift apart.
    const char* ScreenName() const override { return UICharacterInfo_Upgrade_Rebirth::ResultName; }
    engine::skeleton::Animator* StarAnimator() const override;
    int32_t StarLevel() const override;
    Audio StarSound() const override;

private:
    // Null until the first result message with a heroine; StarLevel reads it afterwards.
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
};
