#pragma once
// A heroine card of the heroine list.

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

class Data_Character_Valkyrie;
class UICommonContentNotice;

/// One heroine: grade back, portrait in her skin, level, name, faction, favourite bookmark,
/// rebirth stars and awakening mark, and one warning mark for new, awaken-ready and
/// rebirth-ready heroines. A tap plays the screen-change animation and opens the info window
/// on her once the animation has covered the screen.
class UICharacterManagement_ListItem : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Image> Back;
    engine::Ref<engine::ui::Image> Potrait;
    engine::Ref<engine::ui::Image> Grade;
    engine::Ref<engine::ui::Image> Awaken;
    engine::Ref<engine::ui::Image> AffiliationIcon;
    engine::Ref<engine::GameObject> PotraitCover1;
    engine::Ref<engine::GameObject> PotraitCover2;
    engine::Ref<engine::GameObject> Bookmark;
    engine::Ref<engine::GameObject> Rebirth;
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> AffiliationName;
    engine::Ref<UICommonContentNotice> NoticeMark;
    std::vector<engine::Color> NameColors;
    std::vector<std::string> BackSprites;
    std::vector<std::string> GradeSprites;
    /// Icon names (of the icon bundle), indexed by faction - 1.
    std::vector<std::string> AffiliationSprites;
    std::vector<std::string> AwakenSprites;

    void UpdateInfo() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::shared_ptr<Data_Character_Valkyrie>& ValkyrieData() const { return _valkyrieData; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    void ResetImpl() override;

private:
    void UpdateMark();

    std::shared_ptr<Data_Character_Valkyrie> _valkyrieData;
    bool _moveReady = false;
};
