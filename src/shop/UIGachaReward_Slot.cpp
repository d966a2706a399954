/*
 * Set prepares the pictures and hides the intro object, PlayAimation shows that object and plays
 * its clip with the grade's effects, and StartFade keeps picture and token alternating by calling
 * itself after each hold. Set has to come first, since it stores the character and `_isPiece` that
 * the other two read.
 */
#include "shop/UIGachaReward_Slot.h"

#include "engine/GameObject.h"
#include "shop/GachaShared.h"
#include "engine/skeleton/Animator.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{


void ApplyEntry(const engine::Ref<engine::ui::Image>& image, const std::vector<std::string>& sprites,
                int index)
{
    auto* target = image.Get();
    if (target == nullptr)
        return;
    if (const std::string* sprite = ui_sprite::EntryOrLast(sprites, index, "sprite", "UIGachaReward_Slot"))
        target->SetSprite(*sprite);
}

} // namespace

void UIGachaReward_Slot::Set(std::shared_ptr<const Table_Character> character, bool isPiece)
{
    if (!character)
        return;
    if (auto* illust = Image_Illust.Get())
        ui_sprite::Apply(*illust, ResourceLoad::GetCharacterIllustImage(character->image_key, 0));
    // Grades count from 1 and the sprite lists from 0, so grade 3 asks for entry 2.
    ApplyEntry(Image_Frame, Sprites_Frame, character->grade - 1);
    ApplyEntry(Image_Grade, Sprites_Grade, character->grade - 1);
    _character = std::move(character);
    if (auto* animator = Animation_GachaIntro.Get())
        animator->GameObject().SetActive(false);
    _isPiece = isPiece;
    if (auto* token = Image_Token.Get())
    {
        // The parameter was moved from above and is empty by now, so the key has to come from
        // `_character`.
        if (isPiece)
            ui_sprite::Apply(*token, ResourceLoad::GetValkyrieTokenImage(_character->image_key));
        token->GameObject().SetActive(isPiece);
        // The token shows only by fading in after the reveal.
        engine::Color c = token->GetColor();
        c.a = 0.0f;
        token->SetColor(c);
    }
}

void UIGachaReward_Slot::PlayAimation()
{
    if (auto* animator = Animation_GachaIntro.Get())
    {
        animator->GameObject().SetActive(true);
        animator->Play(IntroState, 0, 0.0f);
    }
    const int32_t grade = _character ? _character->grade : 0;
    const auto once = [this](size_t i)
    {
        if (i < FX_Once.size())
            kit::Show(FX_Once[i], true);
    };
    // Grade 5 or more shows FX_UR with one-shot entry 2, grade 4 FX_SSR with entry 1 and grade 3
    // FX_R with entry 0. Lower grades, or a slot without a character, get no effect but still the
    // clip and the sound.
    if (grade >= 5)
    {
        kit::Show(FX_UR, true);
        once(2);
    }
    else if (grade == 4)
    {
        kit::Show(FX_SSR, true);
        once(1);
    }
    else if (grade == 3)
    {
        kit::Show(FX_R, true);
        once(0);
    }
    SendMessage(MessageID::Call_Audio_PlayFX, std::string("ui_gacha_get_last"));
}

void UIGachaReward_Slot::StartFade(bool isOut)
{
    if (!_isPiece)
        return;
    auto* token = Image_Token.Get();
    if (token == nullptr)
        return;
    token->GameObject().SetActive(true);
    engine::ui::Fade(*token, isOut ? 1.0f : 0.0f, FadeTime);
    engine::Ref<UIGachaReward_Slot> self(this);
    const auto next = [self, isOut]
    {
        engine::tween::DelayedCall(
            HoldTime,
            [self, isOut]
            {
                if (auto* s = self.Get())
                    s->StartFade(!isOut);
            },
            true);
    };
    // The picture's fade drives the cycle: it ends at 0.5 s, the hold at 2.5 s, and then the
    // opposite fade starts. Without a picture a plain delay of the same length keeps that rhythm
    // for the token.
    if (auto* illust = Image_Illust.Get())
        engine::ui::Fade(*illust, isOut ? 0.0f : 1.0f, FadeTime).OnComplete(next);
    else
        engine::tween::DelayedCall(FadeTime, next);
}
