#include "boot/options/UIOption_Button_Logout.h"

#include "game/Audio.h"
#include "game/GameDefine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UIOption_Button_Logout::OnClickImpl() { SendMessageImmediate(MessageID::Call_GameService_Logout); }
