/*
 * Works as a switchboard whose input side stays while its output side changes. Unit callbacks and
 * cut-in messages come in through the handlers added to a BattleCharacter or through OnMessage,
 * pass the Call_ methods and leave by the five relay lists. BeginBolt and EndBolt change only
 * which graph's BoltMacro_Event is entered in those lists, so a unit is attached once and graphs
 * can come and go.
 */
#include "battle/cards/graph/BoltMacro_Listener.h"

#include "battle/BattleCharacter.h"
#include "battle/cards/graph/BoltMacro_Event.h"
#include "engine/GameObject.h"

void BoltMacro_Listener::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_CelAnimation_Begin);
    AddListener(MessageID::Event_Battle_CelAnimation_End);
}

void BoltMacro_Listener::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // A payload that holds no string gives null here; the cut-in is still relayed, with an empty
    // name.
    const std::string* name = data.As<std::string>();
    if (msgID == MessageID::Event_Battle_CelAnimation_Begin)
        Call_CelAnimationStart(name != nullptr ? *name : std::string());
    else if (msgID == MessageID::Event_Battle_CelAnimation_End)
        Call_CelAnimationEnd(name != nullptr ? *name : std::string());
}

void BoltMacro_Listener::SetBoltListener(BattleCharacter* character)
{
    if (character == nullptr)
        return;
    // The unit keeps the handlers and may outlive this component, so they hold a Ref and test it
    // at each call; a captured raw this would dangle.
    engine::Ref<BoltMacro_Listener> self(this);
    character->OnAnimationStart.Add(
        [self](const std::string& name)
        {
            if (self)
                self->Call_AnimationStart(name);
        });
    character->OnAnimationEvent.Add(
        [self](const std::string& name, const std::string& eventName)
        {
            if (self)
                self->Call_AnimationEvent(name, eventName);
        });
    character->OnAnimationEnd.Add(
        [self](const std::string& name)
        {
            if (self)
                self->Call_AnimationEnd(name);
        });
}

void BoltMacro_Listener::AddSubCharacterAnimationEvent(BattleCharacter* character)
{
    if (character == nullptr)
        return;
    engine::Ref<BoltMacro_Listener> self(this);
    // Joins the same SD event relay as the main unit, so the graph can tell the two apart only by
    // the names it receives.
    character->OnAnimationEvent.Add(
        [self](const std::string& name, const std::string& eventName)
        {
            if (self)
                self->Call_AnimationEvent(name, eventName);
        });
}

void BoltMacro_Listener::BeginBolt(engine::GameObject* boltObject)
{
    if (boltObject == nullptr)
        return;
    // An earlier graph still begun stops hearing the unit; the same object is linked once.
    if (engine::GameObject* previous = _boltObject.Get())
        UnlinkEvent(*previous);
    // The earlier graph has only been unlinked and stays active; deactivating is left to EndBolt,
    // which acts on the object stored here.
    _boltObject = boltObject;
    boltObject->SetActive(true);
    LinkEvent(*boltObject);
    // Runs last, so an override finds the object stored, active and linked.
    BeginBoltImpl();
}

// May be called with no graph begun: the unlinking is skipped, but EndBoltImpl still runs, so
// overrides must allow for that.
void BoltMacro_Listener::EndBolt()
{
    if (engine::GameObject* object = _boltObject.Get())
    {
        UnlinkEvent(*object);
        object->SetActive(false);
    }
    // Cleared before EndBoltImpl, so an override already sees BoltObject() as null.
    _boltObject = nullptr;
    EndBoltImpl();
}

// Enters the object's BoltMacro_Event in all five lists, with the component's address as the owner
// key that UnlinkEvent later removes by. An object without that component is still begun, but
// hears nothing and gets no LinkEventImpl call.
void BoltMacro_Listener::LinkEvent(engine::GameObject& boltObject)
{
    auto* boltEvent = boltObject.GetComponent<BoltMacro_Event>();
    if (boltEvent == nullptr)
        return;
    // Invoke runs over a copy of the entries, so a handler can still be called after its removal
    // in the same round; the Ref also covers a component destroyed without being unlinked.
    engine::Ref<BoltMacro_Event> target(boltEvent);
    EventOnCelAnimation_Start.Add(boltEvent,
                                  [target](const std::string& name)
                                  {
                                      if (target)
                                          target->OnCelAnimation_Start(name);
                                  });
    EventOnCelAnimation_End.Add(boltEvent,
                                [target](const std::string& name)
                                {
                                    if (target)
                                        target->OnCelAnimation_End(name);
                                });
    EventOnSDAnimation_Start.Add(boltEvent,
                                 [target](const std::string& name)
                                 {
                                     if (target)
                                         target->OnSDAnimation_Start(name);
                                 });
    EventOnSDAnimation_Event.Add(boltEvent,
                                 [target](const std::string& name, const std::string& eventName)
                                 {
                                     if (target)
                                         target->OnSDAnimation_Event(name, eventName);
                                 });
    EventOnSDAnimation_End.Add(boltEvent,
                               [target](const std::string& name)
                               {
                                   if (target)
                                       target->OnSDAnimation_End(name);
                               });
    LinkEventImpl(*boltEvent);
}

// Mirrors LinkEvent: a list added there must be removed from here as well, or its entry outlives
// the graph's turn, and beginning the same object again would make it hear that event twice.
void BoltMacro_Listener::UnlinkEvent(engine::GameObject& boltObject)
{
    auto* boltEvent = boltObject.GetComponent<BoltMacro_Event>();
    if (boltEvent == nullptr)
        return;
    EventOnCelAnimation_Start.Remove(boltEvent);
    EventOnCelAnimation_End.Remove(boltEvent);
    EventOnSDAnimation_Start.Remove(boltEvent);
    EventOnSDAnimation_Event.Remove(boltEvent);
    EventOnSDAnimation_End.Remove(boltEvent);
    UnlinkEventImpl(*boltEvent);
}

void BoltMacro_Listener::Call_AnimationStart(const std::string& animationName)
{
    EventOnSDAnimation_Start.Invoke(animationName);
}
void BoltMacro_Listener::Call_AnimationEvent(const std::string& animationName, const std::string& eventName)
{
    EventOnSDAnimation_Event.Invoke(animationName, eventName);
}
void BoltMacro_Listener::Call_AnimationEnd(const std::string& animationName)
{
    EventOnSDAnimation_End.Invoke(animationName);
}
void BoltMacro_Listener::Call_CelAnimationStart(const std::string& animationName)
{
    EventOnCelAnimation_Start.Invoke(animationName);
}
void BoltMacro_Listener::Call_CelAnimationEnd(const std::string& animationName)
{
    EventOnCelAnimation_End.Invoke(animationName);
}
