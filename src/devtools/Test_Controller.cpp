#include "devtools/Test_Controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/BattleCharacter.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleStageReady.h"
#include "battle/view/fx/DataManager_CharacterFx.h"
#include "buildpaths/BuildPaths.h"
#include "core/LogManager.h"
#include "core/MessageManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "core/SceneName.h"
#include "core/Test_Manager.h"
#include "core/TimeManager.h"
#include "game/TextManager.h"
#include "devtools/GameDebugMode.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_Stage.h"
#include "model/Data_Stage_Test.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Monster.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "net/HeroInfo.h"
#include "net/TeamInfo.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"
#include "user/UserController.h"

// ---- Test_Controller ----

void Test_Controller::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Init_LoadedStaticData);
    AddListener(MessageID::Event_Net_UpdateServerURL);
}

void Test_Controller::Start()
{
    MessageListener::Start();
}

void Test_Controller::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Init_LoadedStaticData:
        // The request queue learns the server's address from its settings first.
        SendMessage(MessageID::Call_Net_ServerSetting);
        break;
    case MessageID::Event_Net_UpdateServerURL:
        // The title's touch: the stored account's login, or a new guest's first. A run with no
        // stored account has nothing that the login alone could sign in with.
        if (_signedIn)
            break;
        _signedIn = true;
        SendMessage(MessageID::Event_Logo_DirectionEnd);
        SendMessage(MessageID::Event_Intro_OnClick_TouchToStart);
        break;
    default: break;
    }
}
