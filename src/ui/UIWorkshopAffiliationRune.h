#pragma once
// A research rune's button: its icon with its frame.

#include <memory>
#include <string>

#include "engine/Ref.h"
#include "model/Data_Affiliation.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
}

/// The rune cell of the workshop's research board and of the enhancement result screens: the
/// rune's icon in its normal frame, or in the maximum-level frame once the rune has reached
/// its maximum level (unless the normal frame is forced). On the board it also marks the
/// selected rune, redraws after a study and selects its rune when clicked (or when the
/// research tutorial asks for rune 1).
class UIWorkshopAffiliationRune : public UIButtonBase
{
public:
    engine::Ref<engine::ui::Image> Icon;
    /// The backing.
    engine::Ref<engine::ui::Image> Frame;
    engine::Ref<engine::GameObject> Selection;
    std::string NormalFrameSprite = "Sprites/frame_rune";
    std::string MaxFrameSprite = "Sprites/frame_rune_max";

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Binds the rune and draws it; a board button passes the shared rune so that it follows
    /// the model's levels.
    void Set(std::shared_ptr<Data_Affiliation::Rune> rune, bool forceNormalSprite);
    void Set(const Data_Affiliation::Rune& rune, bool forceNormalSprite);

    const std::shared_ptr<Data_Affiliation::Rune>& RuneData() const { return _runeData; }
    bool ShowsMaxFrame() const { return _maxFrame; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Affiliation::Rune> _runeData;
    bool _maxFrame = false;
};
