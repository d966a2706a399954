#pragma once
// The rune research page area.

#include <memory>
#include <string>
#include <vector>

#include "core/Type_Affiliation.h"
#include "engine/Ref.h"
#include "model/Data_Affiliation.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine
class UIProgressBarBase;
class UIWorkshopAffiliationRune;

/// Shows the selected faction's current page: faction name and icon, the rune grid, the
/// page number, the completion rate and bar, and the notice of the page's step bonus that the
/// next study of the selected rune would reach. Next and previous page move through the book;
/// the next page stays locked while a rune of this page has never been studied.
class UIWorkshopAffiliationPageInfo : public UIBase
{
public:
    engine::Ref<engine::ui::Text> AffiliationName;
    engine::Ref<engine::ui::Image> AffiliationIcon;
    /// Index faction - 1.
    std::vector<std::string> AffiliationIcons;
    /// The template of one rune button.
    std::string RuneObject;
    /// Child x holds the cells of column x, child y of that the cell (x, y).
    engine::Ref<engine::GameObject> RunePosTransform;
    engine::Ref<engine::ui::Text> PageNumber;
    engine::Ref<engine::ui::Text> UpgardeRate;
    engine::Ref<UIProgressBarBase> UpgardeProgressBar;
    engine::Ref<engine::ui::Text> ResearchCompleted;
    engine::Ref<engine::ui::Text> BonusStatNotice;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Shows a page; false when it is already shown.
    bool SetPage(int32_t page);

    int32_t CurrentPage() const { return currentPage; }
    const std::vector<engine::Ref<UIWorkshopAffiliationRune>>& Runes() const { return runes; }

protected:
    void AddMessageListener() override;

private:
    void SelectFaction(Type_Affiliation faction);
    void MovePage(bool next);
    void UpdateRateInfo();
    void UpdateBonusStatNotice();

    std::vector<engine::Ref<UIWorkshopAffiliationRune>> runes;
    Type_Affiliation currentAffiliation = Type_Affiliation::None;
    std::shared_ptr<Data_Affiliation> currentAffiliationData;
    std::shared_ptr<Data_Affiliation::Rune> currentRuneData;
    int32_t currentPage = -1;
    int32_t maxPage = 0;
};
