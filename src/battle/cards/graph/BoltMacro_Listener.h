#pragma once
// Begins and ends one graph object at a time and relays a unit's animation callbacks and the
// battle's cut-in messages into it.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class BattleCharacter;
class BoltMacro_Event;
namespace engine
{
class GameObject;
}

/// A callback list whose entries are removed by the component that added them.
template <typename... Args> class BoltRelayList
{
public:
    using Handler = std::function<void(Args...)>;

    void Add(const void* owner, Handler handler) { _entries.push_back({owner, std::move(handler)}); }
    void Remove(const void* owner)
    {
        std::erase_if(_entries, [owner](const Entry& e) { return e.owner == owner; });
    }
    bool Empty() const { return _entries.empty(); }
    size_t Count() const { return _entries.size(); }
    void Invoke(Args... args) const
    {
        const std::vector<Entry> entries = _entries; // a handler may end the graph
        for (const Entry& e : entries)
            e.handler(args...);
    }

private:
    struct Entry
    {
        const void* owner;
        Handler handler;
    };
    std::vector<Entry> _entries;
};

/// The base of the skill host and of the entrance staging: a graph object is begun (activated
/// and linked to the relays) and ended (unlinked and deactivated).
class BoltMacro_Listener : public MessageListener
{
public:
    BoltRelayList<const std::string&> EventOnCelAnimation_Start;
    BoltRelayList<const std::string&> EventOnCelAnimation_End;
    BoltRelayList<const std::string&> EventOnSDAnimation_Start;
    BoltRelayList<const std::string&, const std::string&> EventOnSDAnimation_Event;
    BoltRelayList<const std::string&> EventOnSDAnimation_End;

    /// Relays the unit's animation starts, events and ends.
    void SetBoltListener(BattleCharacter* character);
    /// Relays a sub-character's animation events (not its starts and ends).
    void AddSubCharacterAnimationEvent(BattleCharacter* character);
    /// Begins `boltObject`; a graph begun before and not ended is unlinked first.
    void BeginBolt(engine::GameObject* boltObject);
    void EndBolt();
    engine::GameObject* BoltObject() const { return _boltObject.Get(); }

    void Call_AnimationStart(const std::string& animationName);
    void Call_AnimationEvent(const std::string& animationName, const std::string& eventName);
    void Call_AnimationEnd(const std::string& animationName);
    void Call_CelAnimationStart(const std::string& animationName);
    void Call_CelAnimationEnd(const std::string& animationName);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    virtual void BeginBoltImpl() {}
    virtual void EndBoltImpl() {}
    virtual void LinkEventImpl(BoltMacro_Event& /*boltEvent*/) {}
    virtual void UnlinkEventImpl(BoltMacro_Event& /*boltEvent*/) {}

private:
    void LinkEvent(engine::GameObject& boltObject);
    void UnlinkEvent(engine::GameObject& boltObject);

    engine::Ref<engine::GameObject> _boltObject;
};
