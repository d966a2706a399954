/*
 * Reports the dismissal of the result panel and then hides its own object, either on a tap or from
 * a timed routine that starts afresh on each enable.
 */
#include "heroine/UICharacterInfo_Equipment_EnhanceDirectClose.h"

#include "engine/GameObject.h"

void UICharacterInfo_Equipment_EnhanceDirectClose::OnEnable()
{
    UIButtonBase::OnEnable();
    StopRoutine(_closing);
    _closing = StartRoutine(CloseLater());
}

engine::Routine UICharacterInfo_Equipment_EnhanceDirectClose::CloseLater()
{
    co_await engine::WaitSeconds(_delayTime);
    // `Auto` is read after the first wait, so a value set within 0.2 s of the showing still
    // counts.
    if (!Auto)
        co_return;
    co_await engine::WaitSeconds(_falseTime);
    Close();
}

void UICharacterInfo_Equipment_EnhanceDirectClose::OnClickImpl()
{
    StopRoutine(_closing);
    Close();
}

void UICharacterInfo_Equipment_EnhanceDirectClose::Close()
{
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_EnhanceDirectClose);
    GameObject().SetActive(false);
}
