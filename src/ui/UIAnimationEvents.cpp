/*
 * Connects the events raised by UI clips to the components that take them. Each row of a constant
 * table pairs an event name with a small function, and binding registers one handler per row on
 * the animator. No component is looked up at that time: when an event fires, its handler walks
 * from the animator's object up through the parents and calls the first component of the row's
 * type.
 */
#include "ui/UIAnimationEvents.h"

#include "engine/GameObject.h"
#include "engine/skeleton/Animator.h"
#include "ui/UICommonGachaAnimationEvent.h"
#include "ui/UISpecialReward.h"
#include "ui/UIWorkshop_Trans_Animation_Checker.h"

namespace
{

using engine::skeleton::ClipEvent;

// The nearest component wins, the object's own before a parent's; a null object or a walk past the
// root gives null.
template <class T> T* Taker(const engine::Ref<engine::GameObject>& object)
{
    for (engine::GameObject* o = object.Get(); o != nullptr; o = o->Parent())
        if (T* component = o->GetComponent<T>())
            return component;
    return nullptr;
}

struct Binding
{
    const char* name;
    // A plain function pointer, so that the table can be constexpr. The lambdas below therefore
    // capture nothing and get the object as an argument.
    void (*fire)(const engine::Ref<engine::GameObject>& object, const ClipEvent& event);
};

constexpr Binding Bindings[] = {
    {"EndedShowAnimation",
     [](const engine::Ref<engine::GameObject>& object, const ClipEvent&)
     {
         if (auto* popup = Taker<UISpecialReward>(object))
             popup->EndedShowAnimation();
     }},
    {"GachaProductionEvent",
     [](const engine::Ref<engine::GameObject>& object, const ClipEvent& event)
     {
         if (auto* receiver = Taker<UICommonGachaAnimationEvent>(object))
             receiver->GachaProductionEvent(
                 static_cast<UICommonGachaAnimationEvent::AnimationEvent>(event.intParameter));
     }},
    {"CheckGrade",
     [](const engine::Ref<engine::GameObject>& object, const ClipEvent&)
     {
         if (auto* checker = Taker<UIWorkshop_Trans_Animation_Checker>(object))
             checker->CheckGrade();
     }},
    {"ShowItems",
     [](const engine::Ref<engine::GameObject>& object, const ClipEvent&)
     {
         if (auto* taker = Taker<UIAnimationShowItems>(object))
             taker->ShowItems();
     }},
    {"ShowDialog",
     [](const engine::Ref<engine::GameObject>& object, const ClipEvent&)
     {
         if (auto* taker = Taker<UIAnimationShowDialog>(object))
             taker->ShowDialog();
     }},
};

} // namespace

void BindUIAnimationEvents(engine::skeleton::Animator& animator)
{
    const engine::Ref<engine::GameObject> object(&animator.GameObject());
    for (const Binding& binding : Bindings)
    {
        auto fire = binding.fire;
        animator.SetEventHandler(binding.name, [object, fire](const ClipEvent& event) { fire(object, event); });
    }
}
