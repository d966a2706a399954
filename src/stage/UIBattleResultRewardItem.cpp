#include "stage/UIBattleResultRewardItem.h"

#include "game/GameUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "stage/StageWidgets.h"

void UIBattleResultRewardItem::Set(const ResourceLoad::SpritePtr& sprite, int32_t amount, int32_t /*valkyriePiece*/)
{
    if (Icon)
        stage_widgets::ApplyOrKeep(*Icon, sprite);
    stage_widgets::SetText(Amount, GameUtil::NumberToText(amount));
}
