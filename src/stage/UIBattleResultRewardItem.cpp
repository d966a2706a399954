/*
 * Fills one reward cell; a missing icon object skips the picture, while the amount is formatted
 * and set in either case.
 */
#include "stage/UIBattleResultRewardItem.h"

#include "game/GameUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "stage/StageWidgets.h"
#include "ui/kit/Helpers.h"

void UIBattleResultRewardItem::Set(const ResourceLoad::SpritePtr& sprite, int32_t amount, int32_t /*valkyriePiece*/)
{
    if (Icon)
        stage_widgets::ApplyOrKeep(*Icon, sprite);
    kit::SetText(Amount, GameUtil::NumberToText(amount));
}
