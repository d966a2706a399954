/*
 * Pointer events only start or end a hold; the per-frame Update adds up its time and acts once the
 * limit is passed.
 */
#include "lobby/UITutorial_Button_Detail.h"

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

void UITutorial_Button_Detail::OnPointerDown()
{
    _press = true;
    _check = 0.0f;
}

void UITutorial_Button_Detail::OnPointerUp()
{
    _press = false;
    _check = 0.0f;
}

void UITutorial_Button_Detail::Update()
{
    MessageListener::Update();
    if (!_press)
        return;
    _check += engine::Time::UnscaledDeltaTime();
    // A sum of exactly 0.5 still waits.
    if (_check <= HoldSeconds)
        return;
    GameObject().SetActive(false);
    SendMessage(ID::Event_Tutorial_OnClick_Touch);
    // Left set, the next Update would find the sum still past the limit and report again.
    _press = false;
}
