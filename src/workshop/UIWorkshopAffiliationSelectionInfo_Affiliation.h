#pragma once
// The rune research side panel's faction view.

#include "core/MessageListener.h"
#include "core/Type_Affiliation.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// The selected faction's icon and name.
class UIWorkshopAffiliationSelectionInfo_Affiliation : public MessageListener
{
public:
    engine::Ref<engine::ui::Image> AffiliationIcon;
    engine::Ref<engine::ui::Text> AffiliationName;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void Redraw();

    Type_Affiliation currentAffiliation = Type_Affiliation::None;
};
