/*
 * Passes alpha changes on to the UIAlpha components found from its object downwards, gathering
 * them anew on each call. The flag _slotShow makes a repeated Show or Hide do nothing.
 */
#include "ui/UIAlphaControl.h"

#include "engine/GameObject.h"
#include "ui/UIAlpha.h"

void UIAlphaControl::Collect()
{
    _uiList.clear();
    for (UIAlpha* alpha : GameObject().GetComponentsInChildren<UIAlpha>())
        _uiList.emplace_back(alpha);
}

void UIAlphaControl::SetAlpha(float value)
{
    Collect();
    for (const auto& alpha : _uiList)
        if (alpha)
            alpha->SetAlpha(value);
    // Only exactly 0 counts as hidden; after 0.5 the flag stays, and if it was set, Show is
    // skipped.
    if (value == 0.0f)
        _slotShow = false;
}

void UIAlphaControl::Show(float duration)
{
    Collect();
    if (_slotShow)
        return;
    _slotShow = true;
    for (const auto& alpha : _uiList)
        if (alpha)
            alpha->Show(duration);
}

void UIAlphaControl::Hide(float duration)
{
    Collect();
    if (!_slotShow)
        return;
    _slotShow = false;
    for (const auto& alpha : _uiList)
        if (alpha)
            alpha->Hide(duration);
}

void UIAlphaControl::Stop()
{
    Collect();
    for (const auto& alpha : _uiList)
        if (alpha)
            alpha->Stop();
}
