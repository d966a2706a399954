#pragma once
// Makes the info bar of every unit that enters the battle and orders the bars by depth.

#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class BattleCharacter;
class UIBattleCharacterInfoBar;

namespace engine
{
class GameObject;
}

/// Keeps eight ordinary bars made in advance; a normal boss gets a bar of its own template and
/// main and raid bosses none (the boss bar of the HUD shows them). The list holds weak handles:
/// a bar destroys itself after its unit dies, and the list never hands out a destroyed bar.
/// After each frame's updates the floating bars of units standing close together are stacked
/// (InfoBarStack): a bar's window rises over its head just as far as it must not to cover a
/// neighbour's.
class BattleCharacterInfoBarController : public MessageListener
{
public:
    static constexpr int PreloadCount = 8;

    /// Template names of the ordinary bar and of a normal boss's bar.
    std::string HPBarObject;
    std::string NormalBossHPBarObject;
    int index = 0;

    /// The bars of living units, in drawing order after the last sort.
    std::vector<UIBattleCharacterInfoBar*> InfoBars() const;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    /// The bars stacked clear of each other, as drawn.
    void PrepareDraw() override;

private:
    void StackBars();
    engine::GameObject* NewBar(const std::string& templateName);
    void AddBar(BattleCharacter* unit);
    void RemoveBar(const BattleCharacter* unit);
    void SortBars();

    std::vector<engine::Ref<UIBattleCharacterInfoBar>> _infoBarList;
    std::vector<engine::Ref<engine::GameObject>> _infoBarObjects;
};
