/*
 * Turns the box's burst into a message instead of playing it here. UIClearTicket calls SetBombFx
 * from its animation event, and the posted message leads back to that screen, which plays the
 * particles and sound and hands out the run's rewards.
 */
#include "stage/UIClearTicket_Box.h"

#include <string>
#include <utility>

#include "records/Msg_BattleStageReady.h"
#include "core/ClampedSum.h"
#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/skeleton/Animator.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_StageQuick.h"
#include "resources/ResourceLoad.h"
#include "stage/StageWidgets.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

// Needs no reward data: the screen keeps the run's list and sends it itself.
void UIClearTicket_Box::SetBombFx()
{
    SendMessage(MessageID::Call_ClearTicket_PlayBombFx);
}
