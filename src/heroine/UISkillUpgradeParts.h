#pragma once
// What the skill cards, the skill upgrade popup and the training-complete popup share.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "game/GameUtil.h"
#include "records/Msg_BattleSkill.h"
#include "resources/BundleAsset.h"
#include "ui/UISprite.h"

namespace skill_upgrade
{

/// The picture on `image`, the image hidden when there is none.
inline void SetSprite(const engine::Ref<engine::ui::Image>& image, const std::shared_ptr<const Sprite>& sprite)
{
    if (engine::ui::Image* target = image.Get())
    {
        ui_sprite::Apply(*target, sprite);
        target->GameObject().SetActive(sprite != nullptr);
    }
}

inline std::string LevelText(int32_t level)
{
    return "Lv" + GameUtil::NumberToText(level);
}

inline bool Trainable(const Data_Skill& skill)
{
    return skill.Type == Type_Skill::Active || skill.Type == Type_Skill::Awaken;
}

} // namespace skill_upgrade
