#pragma once
// The recruit window's recipe: three base materials and one faction material for one slot.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "ui/UIBase.h"
#include "workshop/UIRecruitLatestList.h"

namespace Network
{
class Packet_Base;
}

/// Owns the recipe while the production panel is open: the slot it is for, the counts of the
/// base materials 1 to 3 and the one faction material (4 to 9). Offers the selected material to
/// the shared number input, stores what it answers, announces readiness to the production
/// button, fills random recipes and recipes taken from the latest productions, and sends the
/// production request.
///
/// A request goes out only when the three base materials each hold 100 or more and the faction
/// material 10 or more, and only one at a time: another click before the reply or the error
/// sends nothing.
class UIRecruitWindow : public UIBase
{
public:
    enum class MaterialType
    {
        None = 0,
        Affiliation = 1,
        Material = 2
    };

    static constexpr int32_t MaterialMin = 100;
    static constexpr int32_t MaterialMax = 1000;
    static constexpr int32_t AffiliationMin = 10;
    static constexpr int32_t AffiliationMax = 100;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    int32_t CurrentProductionSlot() const { return _currentProductionSlot; }
    const std::map<int32_t, int32_t>& SelectedMaterials() const { return _selectedMaterials; }
    int32_t AffiliationID() const { return _affiliationID; }
    int32_t AffiliationCount() const { return _affiliationCount; }
    int32_t ItemID() const { return _itemID; }
    MaterialType CurrentMaterialType() const { return _currentMaterialType; }
    /// The recipe can be sent: items 1, 2 and 3 at 100 or more and the faction at 10 or more.
    bool IsComplete() const;
    /// A production request waits for its reply.
    bool Sending() const { return _sent != nullptr; }

protected:
    void AddMessageListener() override;
    void Start() override;
    void OnDisable() override;

private:
    int32_t Owned(int32_t itemID) const;
    void Clear();
    void SelectItem(int32_t itemID, MaterialType type);
    void StoreCount(int32_t count);
    void PostReadiness();
    void RandomRecipe();
    void ApplyHistory(const UIRecruitLatestListSlot::Info& info);
    void Announce();
    void Produce();
    void RequestHistory();
    void OnReply(const std::shared_ptr<Network::Packet_Base>& packet);

    int32_t _currentProductionSlot = 0;
    std::map<int32_t, int32_t> _selectedMaterials;
    int32_t _affiliationID = 0;
    int32_t _affiliationCount = 0;
    int32_t _itemID = 0;
    MaterialType _currentMaterialType = MaterialType::None;
    std::shared_ptr<Network::Packet_Base> _sent;
};
