#pragma once
// One entry of the skin popup "UISkin_Popup".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIListItemBase.h"

class Table_Character;

/// A look of the heroine: her default look (skin 0) or a skin row, framed by her grade; an
/// unowned skin shows its lock and its shop button. A click locks every entry
/// (Event_CharacterInfo_SkinSelected true) and sends the choice; whoever takes the choice
/// unlocks them again or closes the popup.
class UICharacterInfo_Button_SkinList_item : public UIListItemBase
{
public:
    /// The choice: heroine and skin id (0 for the default look). Payload of
    /// Event_CharacterInfo_Click_SkinChoice.
    class InfoSkinData
    {
    public:
        InfoSkinData(int32_t chaID, int32_t skiID) : _chaID(chaID), _skiID(skiID) {}
        int32_t ChaID() const { return _chaID; }
        void SetChaID(int32_t id) { _chaID = id; }
        int32_t SkiID() const { return _skiID; }
        void SetSkiID(int32_t id) { _skiID = id; }

    private:
        int32_t _chaID;
        int32_t _skiID;
    };

    engine::Ref<engine::ui::Image> Image_Illust;
    engine::Ref<engine::ui::Image> Image_Frame;
    /// Indexed by grade - 1.
    std::vector<std::string> Sprites_Frame;
    engine::Ref<engine::GameObject> Select;
    engine::Ref<engine::GameObject> DisableCheck;
    engine::Ref<engine::GameObject> BuyBtn;

    void UpdateInfo() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void Set(const std::shared_ptr<const Table_Character>& currentValkyrieTable, int32_t valkyrieSkinNum, bool isHas);
    /// Fades the picture out (or in) over 0.5 s, then the other way after 2 s, for as long as
    /// the item lives; for the template to call.
    void StartFade(bool isOut);

    int32_t SkinIndex() const { return _curSkinIndex; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    void OnDestroyImpl() override;

private:
    std::shared_ptr<const Table_Character> _character;
    int32_t _curSkinIndex = 0;
    int32_t _selectSkinIndex = 0;
    bool _isSelected = false;
    engine::tween::Tween _fade;
};
