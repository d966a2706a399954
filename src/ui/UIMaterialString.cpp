/*
 * Turns counts into label text and picks its colour by comparing them. The price setters share
 * Write, while SetCount picks grey itself and SetText leaves the colour alone. All of them do
 * nothing until Awake has found the label.
 */
#include "ui/UIMaterialString.h"

#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace
{
const engine::Color Red(1.0f, 0.0f, 0.0f, 1.0f);
const engine::Color Exhausted(0.2745f, 0.2745f, 0.2745f, 1.0f);
} // namespace

void UIMaterialString::Awake()
{
    _text = GetComponent<engine::ui::Text>();
    // Read before anything is tinted, so that later calls can restore it.
    if (_text)
        _originColor = _text->GetColor();
}

void UIMaterialString::SetText(std::string text)
{
    if (_text)
        _text->SetText(std::move(text));
}

void UIMaterialString::Write(const std::string& text, bool red)
{
    if (!_text)
        return;
    _text->SetText(text);
    _text->SetColor(red ? Red : _originColor);
}

void UIMaterialString::Set(int needCount) { Write(GameUtil::ToNumberText(needCount), needCount < 1); }

void UIMaterialString::Set(int needCount, int possessionCount)
{
    // Have comes before need: need 5 with 3 in hand puts 3 before the slash, in red; 5 in hand is
    // enough.
    Write(GameUtil::ToNumberText(possessionCount) + "/" + GameUtil::ToNumberText(needCount),
          possessionCount < needCount);
}

void UIMaterialString::SetCost(int needCount, int currentCost)
{
    Write(GameUtil::ToNumberText(needCount), currentCost < needCount);
}

void UIMaterialString::SetCount(int maxCount, int currentCount, bool IsAsc)
{
    if (!_text)
        return;
    _text->SetText(GameUtil::ToNumberText(currentCount) + "/" + GameUtil::ToNumberText(maxCount));
    // Counting up to 10, 10 is grey; counting down, 0 is grey and 10 is not.
    const bool exhausted = IsAsc ? currentCount >= maxCount : currentCount < 1;
    _text->SetColor(exhausted ? Exhausted : _originColor);
}

void UIMaterialString::SetMultiCount(int needCount) { Write("x" + GameUtil::ToNumberText(needCount), needCount < 1); }
