#pragma once
// One heroine of the summon reveal popup.

#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
namespace skeleton
{
class Animator;
}
namespace ui
{
class Image;
}
} // namespace engine
class Table_Character;

/// Draws a heroine (picture, grade frame and mark) and plays her reveal with the grade's
/// effects. A duplicate (`isPiece`) also holds her token picture, and after the reveal the
/// picture and the token take turns: a 0.5 s fade, then a 2 s hold, for as long as it lives.
class UIGachaReward_Slot : public MessageListener
{
public:
    static constexpr float FadeTime = 0.5f;
    static constexpr float HoldTime = 2.0f;
    /// The reveal clip's state name.
    static constexpr const char* IntroState = "GachaIntro";

    engine::Ref<engine::ui::Image> Image_Illust;
    engine::Ref<engine::ui::Image> Image_Frame;
    std::vector<std::string> Sprites_Frame;
    engine::Ref<engine::ui::Image> Image_Grade;
    std::vector<std::string> Sprites_Grade;
    engine::Ref<engine::ui::Image> Image_Token;
    engine::Ref<engine::skeleton::Animator> Animation_GachaIntro;
    engine::Ref<engine::GameObject> FX_R;
    engine::Ref<engine::GameObject> FX_SSR;
    engine::Ref<engine::GameObject> FX_UR;
    std::vector<engine::Ref<engine::GameObject>> FX_Once;

    void Set(std::shared_ptr<const Table_Character> character, bool isPiece);
    void PlayAimation();
    void StartFade(bool isOut);

    const std::shared_ptr<const Table_Character>& Character() const { return _character; }
    bool IsPiece() const { return _isPiece; }

private:
    std::shared_ptr<const Table_Character> _character;
    bool _isPiece = false;
};
