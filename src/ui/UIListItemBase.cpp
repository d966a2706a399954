/*
 * Gives a pooled item its life cycle: Instantiate builds it, Set shows a payload, Reset hides it
 * and marks it free with index −1. The fade is separate and has an order: ReadyShow collects the
 * visible graphics, and Show and Hide act only on what it collected.
 */
#include "ui/UIListItemBase.h"

#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

void UIListItemBase::Set(int index, engine::Payload data)
{
    // The object is active and the index and data are stored before UpdateInfo runs, so a subclass
    // can read all of them while drawing.
    GameObject().SetActive(true);
    _index = index;
    _data = std::move(data);
    UpdateInfo();
}

UIListItemBase* UIListItemBase::Instantiate(const std::string& slotTemplate, engine::GameObject* parent,
                                            const std::string& list)
{
    if (parent == nullptr)
    {
        LogManager::LogError(list + ": no content window");
        return nullptr;
    }
    engine::GameObject* object = engine::Templates::Instantiate(slotTemplate, parent);
    UIListItemBase* item = object ? object->GetComponent<UIListItemBase>() : nullptr;
    if (item == nullptr)
    {
        LogManager::LogError(list + ": the slot template \"" + slotTemplate + "\" has no list item");
        engine::GameObject::Destroy(object);
    }
    return item;
}

void UIListItemBase::Reset()
{
    GameObject().SetActive(false);
    // Cleared before ResetImpl, which therefore already sees the item as free. `_data` keeps the
    // old payload until the next Set.
    _index = -1;
    ResetImpl();
}

namespace
{
template <class G>
void Collect(engine::GameObject& root, std::vector<engine::Ref<G>>& into)
{
    into.clear();
    // A graphic whose alpha is already 0 is not collected, so Show leaves it transparent.
    for (G* graphic : root.GetComponentsInChildren<G>(false))
        if (graphic->Alpha() > 0.0f)
        {
            graphic->SetAlpha(0.0f);
            into.emplace_back(graphic);
        }
}

template <class G>
void FadeAll(const std::vector<engine::Ref<G>>& graphics, float alpha, bool stopFirst)
{
    for (const auto& ref : graphics)
        if (G* graphic = ref.Get())
        {
            // Without this a fade-in still running would go on changing the same alpha as the
            // fade-out.
            if (stopFirst)
                engine::tween::KillTarget(graphic);
            engine::ui::Fade(*graphic, alpha, UIListItemBase::FadeInOutDuration);
        }
}
} // namespace

void UIListItemBase::ReadyShow()
{
    Collect(GameObject(), _fadeImages);
    Collect(GameObject(), _fadeTextMeshes);
}

void UIListItemBase::Show()
{
    FadeAll(_fadeImages, 1.0f, false);
    FadeAll(_fadeTextMeshes, 1.0f, false);
}

void UIListItemBase::Hide()
{
    FadeAll(_fadeImages, 0.0f, true);
    FadeAll(_fadeTextMeshes, 0.0f, true);
}
