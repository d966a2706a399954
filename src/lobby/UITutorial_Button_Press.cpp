/*
 * Forwards a pointer press as a message at once, with no timing or state of its own.
 */
#include "lobby/UITutorial_Button_Press.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/TextManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tables/Table_Tutorial.h"

namespace
{

using ID = MessageID;

} // namespace

// Nothing here limits repeats: two calls send two messages.
void UITutorial_Button_Press::OnPress()
{
    OnClickAudio();
    SendMessage(ID::Event_Tutorial_Press_Touch);
}
