/*
 * Declares the result screen as a specialisation of the shared result sequence. The public
 * references are the parts it fills, and the protected overrides tell the base class which screen,
 * animator, level and sound to use.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "game/Audio.h"
#include "heroine/UICharacterInfo_Upgrade.h"
#include "heroine/UICharacterInfo_Upgrade_ResultDirection.h"

class Data_Character_Valkyrie;
class UICommonIllustImage;
namespace engine::skeleton
{
class Animator;
} // namespace engine::skeleton
namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// The awakening result screen: name, illustration, abilities and mark of the awakened
/// heroine, then the star sequence.
class UICharacterInfo_Upgrade_AwakeResultValkyrieInfo : public UICharacterInfo_Upgrade_ResultDirection
{
public:
    engine::Ref<UICommonIllustImage> Illust;
    engine::Ref<engine::ui::Text> ValkyrieName;
    // Entry 0 belongs to the second awakening row; both lists receive the same texts and may
    // differ in length.
    std::vector<engine::Ref<engine::ui::Text>> AwakeInfos1;
    std::vector<engine::Ref<engine::ui::Text>> AwakeInfos2;
    engine::Ref<engine::ui::Image> AwakeMark;
    engine::Ref<engine::skeleton::Animator> AwakeAnimator;
    // Indexed by awakening level minus one, so the order must follow the levels.
    std::vector<std::string> AwakeSprites;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    // Must be the name the awakening tab pushes and later compares with the hidden screen, hence
    // the shared constant.
    const char* ScreenName() const override { return UICharacterInfo_Upgrade::ResultName; }
    engine::skeleton::Animator* StarAnimator() const override;
    int32_t StarLevel() const override;
    Audio StarSound() const override;

private:
    // Empty until the result message arrives; shared with the sender, not a copy.
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
};
