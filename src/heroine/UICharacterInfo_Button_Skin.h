#pragma once
// The skin button of the heroine info window and the choice it takes from the skin popup.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
class Table_Character_skin;

/// Opens "UISkin_Popup" on the heroine's skins. A choice of an owned skin (or of the default
/// look, always owned) is sent to the server, even the skin she wears already, and the skin
/// counts as seen; a choice of a skin not owned is refused silently and the popup's entries
/// accept clicks again. The reply redraws the whole window and closes the popup.
class UICharacterInfo_Button_Skin : public UIButtonBase
{
public:
    static constexpr const char* PopupName = "UISkin_Popup";

    /// Shown when the heroine has skins.
    engine::Ref<engine::GameObject> SkinOnObj;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    bool HasSkins() const;

    std::shared_ptr<Data_Character_Valkyrie> _valkyrieData;
    std::vector<std::shared_ptr<const Table_Character_skin>> _valkyrie_SkinData;
};
