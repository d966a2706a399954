#pragma once
// The thirteen kinds of status condition, one per condition group.

#include "battle/CharacterCondition_Additive.h"
#include "battle/CharacterCondition_Attack.h"
#include "battle/CharacterCondition_Change.h"
#include "battle/CharacterCondition_Clear.h"
#include "battle/CharacterCondition_Control.h"
#include "battle/CharacterCondition_Dot.h"
#include "battle/CharacterCondition_Immun.h"
#include "battle/CharacterCondition_Mix.h"
#include "battle/CharacterCondition_Posture.h"
#include "battle/CharacterCondition_PvPDot.h"
#include "battle/CharacterCondition_Rule.h"
#include "battle/CharacterCondition_Shield.h"
#include "battle/CharacterCondition_Stat.h"
