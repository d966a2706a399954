#include "boot/options/UIOption_Button_Tab.h"

#include "game/Audio.h"
#include "game/GameDefine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UIOption_Button_Tab::OnClickImpl() { SendMessage(MessageID::Event_Option_ChangedTap, static_cast<int32_t>(Index)); }
