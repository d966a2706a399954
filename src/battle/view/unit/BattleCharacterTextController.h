#pragma once
// Releases the floating texts over the units, one after another per unit.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "records/Type_Text.h"
#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class BattleCharacter;
class BattleCharacterInfoBarController;
class BattleCharacterText;
class Msg_BattleCharacterText;
class ObjectSpawnPool;

namespace engine
{
class GameObject;
}

/// Gathers the text requests of a frame per unit and releases them on its next update: a
/// unit's requests start 0.6 game seconds apart, each kind from its own template
/// ("UIInGameText_" + the kind's name) in its own layer. At the end of every frame the texts
/// showing are kept clear of the units' bars and of one another: each, in the order shown,
/// rises from its place just over what it would cover, so a condition name stands above its
/// unit's bar and a text shown while another still shows stacks over it.
class BattleCharacterTextController : public MessageListener
{
public:
    using Type_Text = ::Type_Text;

    static constexpr const char* ObjectName = "UIInGameText_";
    static constexpr float TextInterval = 0.6f;
    static constexpr size_t LayerCount = 5;

    /// The parents of the texts, in drawing order.
    std::vector<engine::Ref<engine::GameObject>> SortTrasnforms;
    /// The units' bars the texts keep clear of (none: only of one another).
    engine::Ref<BattleCharacterInfoBarController> InfoBars;

    /// The layer index of a kind (-1 for None).
    static int LayerOf(Type_Text type);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;
    /// The texts shown lifted clear of the bars and of each other, once the bars and the
    /// texts that trace their units were placed.
    void LatePrepareDraw() override;

private:
    void Release(BattleCharacter* unit, Type_Text type, const std::string& text, float delay);
    void Layout();
    /// Drops the texts no longer shown.
    void Prune();
    engine::Routine ShowAfter(engine::Ref<engine::GameObject> text, engine::Ref<BattleCharacter> unit,
                              Type_Text type, std::string label, float delay);

    engine::Ref<ObjectSpawnPool> _pool;
    /// The texts showing, in the order they were shown.
    std::vector<engine::Ref<BattleCharacterText>> _shown;
    /// Requests since the last update, per unit in order of first arrival (never by address,
    /// so a battle shows the same texts in the same order from one seed).
    std::vector<std::pair<engine::Ref<BattleCharacter>, std::vector<std::shared_ptr<Msg_BattleCharacterText>>>>
        _textVisibleDic;
};
