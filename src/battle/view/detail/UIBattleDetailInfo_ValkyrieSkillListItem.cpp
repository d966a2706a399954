#include "battle/view/detail/UIBattleDetailInfo_ValkyrieSkillListItem.h"

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/BattleCharacterValkyrie.h"
#include "battle/cards/UISkillCard.h"
#include "records/Msg_BattleSkill.h"
#include "resources/ResourceLoad.h"
#include "game/GameUtil.h"
#include "battle/view/detail/DetailParts.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "model/Data_Skill_Valkyrie.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/UISprite.h"

using detail_parts::Show;
using detail_parts::SetText;

