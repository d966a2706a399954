#pragma once
// The photo book: the album of story pictures, one page of the collection screen.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "story/UIECGViewer.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Button;
class Text;
} // namespace engine::ui
class UIPhotoBook_Item;

/// Shows the album's pictures four a page, wrapping from the last page to the first and
/// back, with the count of unlocked pictures over all of them. A picture is unlocked once
/// the reward of the story its row names was taken (a row naming none is always open).
/// The album is built once, when the page first wakes, from the model the collection
/// screen handed over before (SetUserInfo); lock states stay as they were then. An unlocked
/// picture opens the viewer "UIECGViewer" on the unlocked pictures.
class UIPhotoBook : public UIBase
{
public:
    using ECGInfo = UIPhotoBook_ECGInfo;
    static constexpr int PageSize = 4;

    engine::Ref<engine::ui::Text> TMP_Count;
    std::vector<engine::Ref<UIPhotoBook_Item>> Items;
    engine::Ref<engine::ui::Button> Button_Pre;
    engine::Ref<engine::ui::Button> Button_Next;

    /// Stores the player model the album is built from.
    void SetUserInfo(std::shared_ptr<Data_User> userData);
    /// The collection screen hands the model over through the screens' common hook.
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void OnClickPre();
    void OnClickNext();

    const std::vector<ECGInfo>& ListECG() const { return _listECG; }
    int CurIndex() const { return _curIndex; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void BuildAlbum();
    void DrawPage();
    void OpenViewer(const ECGInfo& chosen);

    std::vector<ECGInfo> _listECG;
    int _curIndex = 0;
    bool _built = false;
};
