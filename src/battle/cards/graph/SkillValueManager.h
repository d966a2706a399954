#pragma once
// Builds the skill explanation objects of the units and answers the screens' requests for
// skill descriptions filled with numbers.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/cards/graph/CharacterSkillValueInfo.h"
#include "core/MessageListener.h"
#include "engine/Ref.h"

class BoltMacro_GetSkillValue;
class Data_Character;
class Data_User;
class Msg_BattleGetSkillValue;
namespace engine::graph
{
class GraphAsset;
class GraphLibrary;
} // namespace engine::graph

/// One explanation object per (character id, skill id) pair, for the active and awaken skills
/// of every unit kind it is told about; each is active only while it answers one request.
/// `InGame` is set where the manager is placed: true answers the in-battle requests (with the
/// unit's attack) and uses the in-battle explanation graph.
class SkillValueManager : public MessageListener
{
public:
    static constexpr const char* ExplanationGraph = "30001_Direction_Base_Skil_Expl";
    static constexpr const char* ExplanationGraph_InGame = "30002_Direction_Base_Skil_Expl_ingame";

    SkillValueManager();
    ~SkillValueManager() override;

    bool InGame = false;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// The explanation object of a skill of a character; null when none was built.
    BoltMacro_GetSkillValue* GetObject(int32_t characterID, int32_t skillID) const;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void UpdateSkillMacro();
    void CreateInfoMacro(const std::shared_ptr<Data_Character>& character, engine::GameObject* parent);
    void GetValue(const Msg_BattleGetSkillValue& request, bool ingame);

    std::unique_ptr<engine::graph::GraphLibrary> _library;
    bool _macroLoaded = false;
    std::shared_ptr<const engine::graph::GraphAsset> _skillValueReferenceMacro;
    engine::Ref<engine::GameObject> _valkyrieTransform;
    engine::Ref<engine::GameObject> _monsterTransform;
    std::shared_ptr<const CharacterSkillValueInfo::Table> _skillValues;
    std::shared_ptr<Data_User> _userData;
    // Keyed by the pair, so that character 1 with skill 23 and character 12 with skill 3 differ.
    std::map<std::pair<int32_t, int32_t>, engine::Ref<BoltMacro_GetSkillValue>> _characterSkillInfoObj;
    std::vector<std::weak_ptr<Data_Character>> _characterSetCheck;
};
