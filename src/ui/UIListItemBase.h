#pragma once
// The base of an item of a recycled list.

#include <string>
#include <vector>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// One pooled item of a recycled list: a button that shows data item `Index` (−1 while it
/// is free and its object inactive). A subclass draws its data in UpdateInfo and clears its
/// own state in ResetImpl.
class UIListItemBase : public UIButtonBase
{
public:
    static constexpr float FadeInOutDuration = 0.2f;
    static constexpr float FadeInDelay = 0.1f;

    int Index() const { return _index; }

    /// Activates the object, stores the index and the data, then draws it.
    void Set(int index, engine::Payload data);
    /// Deactivates the object and frees it.
    void Reset();

    /// Makes every visible image and label of the item and its active children transparent
    /// and remembers them for Show and Hide.
    virtual void ReadyShow();
    /// Fades the remembered graphics to opaque.
    virtual void Show();
    /// Stops their fades where they are and fades them out.
    virtual void Hide();
    virtual void UpdateInfo() {}

    const engine::Payload& Data() const { return _data; }

    /// A new item built from the template `slotTemplate` under `parent`; null, with one error
    /// line naming `list`, when there is no parent or the template is missing or carries no
    /// list item.
    static UIListItemBase* Instantiate(const std::string& slotTemplate, engine::GameObject* parent,
                                       const std::string& list);

protected:
    virtual void ResetImpl() {}

    engine::Payload _data;
    std::vector<engine::Ref<engine::ui::Image>> _fadeImages;
    std::vector<engine::Ref<engine::ui::Text>> _fadeTextMeshes;

private:
    int _index = -1;
};
