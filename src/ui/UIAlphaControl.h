#pragma once
// Drives the UIAlpha components under it as one group.

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class UIAlpha;

/// Each operation first collects the UIAlpha components of its object and its active
/// children. Show while shown and Hide while hidden do nothing; SetAlpha(0) marks the group
/// hidden, so that the next Show fades it in.
class UIAlphaControl : public engine::Component
{
public:
    bool IsSlotShow() const { return _slotShow; }
    void SetAlpha(float value);
    void Show(float duration);
    void Hide(float duration);
    void Stop();

private:
    void Collect();

    bool _slotShow = true;
    std::vector<engine::Ref<UIAlpha>> _uiList;
};
