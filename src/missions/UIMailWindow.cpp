/*
 * Decides when the mailbox asks the server for its mails and keeps the guide's line and picture
 * set. Each trigger, be it user data, regained focus or a daily check reply, ends in RequestList,
 * which only sends the request. The reply is not handled here: the list component hears it by its
 * own listener.
 */
#include "missions/UIMailWindow.h"

#include "missions/UIMailParts.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"
#include "net/Packet_GiftList.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonSpeechNPC.h"

namespace
{

using mail_detail::PacketOf;
using mail_detail::Request;

using Network::PacketID;

} // namespace

void UIMailWindow::AwakeImpl()
{
    UIBase::AwakeImpl();
}

void UIMailWindow::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIMailWindow::Start()
{
    if (NPCIllust)
        NPCIllust->SetIllustraion(GuideIllust, 0, false, false, false);
    // The first enabling came before the guide had woken, which clears its line.
    if (NPC)
        NPC->SetSpeech();
}

// The line is set anew on each enabling, so a reopened popup does not depend on Start running
// again.
void UIMailWindow::OnEnable()
{
    UIBase::OnEnable();
    if (NPC)
        NPC->SetSpeech();
}

void UIMailWindow::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    RequestList();
}

void UIMailWindow::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus)
        RequestList();
}

void UIMailWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // The day change can bring new mail.
    if (msgID == MessageID::Response_Net_Packet)
        if (const auto packet = PacketOf(data); packet && packet->PacketID == PacketID::UserCheckDaily)
            RequestList();
}

void UIMailWindow::RequestList()
{
    SendMessage(MessageID::Request_Net_Packet, Request(std::make_shared<Network::Packet_GiftList>()));
}
