#pragma once
// The new-skin mark of the heroine info window.

#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

/// Shown while the heroine owns a skin of hers that was never picked (list 78 holds the
/// picked ones); the default look never counts.
class UI_CharacterInfo_Skin_NewNotice : public UIBase
{
public:
    engine::Ref<engine::GameObject> Newmark;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Whether heroine `valkyrieID` owns, among `owned`, a skin of hers not yet picked.
    static bool HasNewSkin(int32_t valkyrieID, const std::vector<int32_t>& owned);

protected:
    void AddMessageListener() override;

private:
    int32_t _currentValkyrieID = 0;
};
