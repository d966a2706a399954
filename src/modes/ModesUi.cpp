#include "modes/ModesUi.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "net/Packet_Base.h"

namespace modes_ui
{

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

bool IsPacket(const engine::Payload& data, Network::PacketID id)
{
    const auto packet = data.As<Network::Packet_Base>();
    return packet && packet->PacketID == id;
}

} // namespace modes_ui
