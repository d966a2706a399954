/*
 * Builds rows of background pieces side by side and extends them to the right as the camera
 * advances. A battle-ready message gives LayOut a map name; LayOut puts one piece per layer at
 * place -1 and lets Grow add the first batch. Update calls Grow again when the check camera passes
 * _checkX, then drops the pieces left behind. LayerList, ParallaxCameraList and _mapLayerList
 * share one index per layer, and the last layer decides when to grow.
 */
#include "battle/view/background/BattleStageBackgroundLayerController.h"

#include <algorithm>

#include "records/Msg_BattleStageReady.h"
#include "battle/view/background/BattleStageBackgroundLayer.h"
#include "resources/BundleAsset.h"
#include "resources/ResourceLoad.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "model/Data_BackgroundResource.h"
#include "model/Data_Maze.h"
#include "model/Data_Stage.h"
#include "net/RecordJson.h"

namespace
{
using ID = MessageID;

/// The background list of the data bundle; an empty list when it is missing, and one error
/// line beside it when its text is not a list.
std::shared_ptr<Data_BackgroundResource> ReadBackgroundList()
{
    const std::string text = ResourceLoad::GetBackgroundList();
    if (text.empty())
        return std::make_shared<Data_BackgroundResource>();
    auto list = Network::ReadRecordText<Data_BackgroundResource>(text, "BackgroundList");
    // Falls back to an empty list rather than null, so that after Init a null _resourceData can
    // only mean that RemoveAllLayerObjects has released it.
    return list ? list : std::make_shared<Data_BackgroundResource>();
}

} // namespace

void BattleStageBackgroundLayerController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    Init();
}

void BattleStageBackgroundLayerController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_Battle_Stage_Ready, ID::Call_Battle_Tutorial_Ready, ID::Call_Battle_Maze_Ready,
                  ID::Call_PvPBattle_Ready, ID::Call_Test_Battle_SkillTestReady, ID::Call_Test_Battle_AITestReady,
                  ID::Event_Battle_SkillAwakenActionBegin, ID::Event_Battle_SkillAwakenActionEnd})
        AddListener(id);
}

// Runs on awake, and again from LayOut once the list has been released. It rebuilds the camera map
// and the piece lists from LayerList, but destroys no piece objects.
void BattleStageBackgroundLayerController::Init()
{
    if (!_resourceData)
        _resourceData = ReadBackgroundList();
    _cameraDic.clear();
    _mapLayerList.clear();
    for (size_t i = 0; i < LayerList.size(); ++i)
    {
        engine::GameObject* layer = LayerList[i].Get();
        if (layer != nullptr)
        {
            // Children already under the layer node are switched off, not destroyed, so that only
            // pieces made later show.
            for (size_t c = 0; c < layer->ChildCount(); ++c)
                layer->GetChild(c)->SetActive(false);
            // Keyed by node name, so two layers of the same name would share the later one's
            // camera. A layer beyond the end of ParallaxCameraList gets an empty reference.
            _cameraDic[layer->Name()] = i < ParallaxCameraList.size() ? ParallaxCameraList[i] : engine::Ref<engine::Camera>();
        }
        // Added for a null layer too; otherwise the indices of _mapLayerList would slip against
        // LayerList.
        _mapLayerList.emplace_back();
    }
    // The last camera in the list is the one Update measures growth against.
    if (!ParallaxCameraList.empty() && ParallaxCameraList.back())
        _checkCameraTransform = &ParallaxCameraList.back()->GameObject();
}

void BattleStageBackgroundLayerController::OnMessage(MessageID msgID, MessageListener* sender,
                                                     const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    // The ready messages carry different records, but each comes down to a map name for LayOut. A
    // payload of another type, or one without its stage or maze data, lays out nothing.
    case ID::Call_Battle_Stage_Ready:
        if (const auto ready = data.As<Msg_BattleStageReady>(); ready && ready->StageData)
            LayOut(ready->StageData->MapName);
        break;
    case ID::Call_Battle_Tutorial_Ready:
        if (const auto ready = data.As<Msg_BattleTutorialReady>(); ready && ready->StageData)
            LayOut(ready->StageData->MapName);
        break;
    case ID::Call_Battle_Maze_Ready:
        if (const auto ready = data.As<Msg_BattleMazeReady>(); ready && ready->MazeData)
            LayOut(ready->MazeData->MapName());
        break;
    case ID::Call_PvPBattle_Ready:
        if (const auto ready = data.As<Msg_BattlePvPReady>())
            LayOut(ready->MapName);
        break;
    case ID::Call_Test_Battle_SkillTestReady:
    case ID::Call_Test_Battle_AITestReady:
        if (const auto ready = data.As<Msg_Test_SkillTestReady>())
            LayOut(ready->MapName);
        break;
    // The last layer is hidden for the length of the awaken action; the other layers stay as they
    // are.
    case ID::Event_Battle_SkillAwakenActionBegin: SetLastLayerActive(false); break;
    case ID::Event_Battle_SkillAwakenActionEnd: SetLastLayerActive(true); break;
    default: break;
    }
}

void BattleStageBackgroundLayerController::CreateBackground(const std::string& backgroundName)
{
    LayOut(backgroundName);
}

void BattleStageBackgroundLayerController::LayOut(const std::string& mapName)
{
    if (!_resourceData)
        Init();
    _currentBackgroundName = mapName;
    // Place -1 is one piece width left of the layer's origin, which gives the row a piece behind
    // its start. It is made before Grow, so a first layout fills each list from left to right.
    for (size_t layer = 0; layer < LayerList.size(); ++layer)
        MakePiece(layer, -1);
    Grow();
    _ready = true;
}

// Makes one random piece of the current map for a layer and puts it at a place in the row. False
// means the place stays empty; Grow ignores the result and does not try that place again.
bool BattleStageBackgroundLayerController::MakePiece(size_t layer, int32_t place)
{
    engine::GameObject* layerNode = layer < LayerList.size() ? LayerList[layer].Get() : nullptr;
    if (layerNode == nullptr || !_resourceData)
        return false;
    // The list is asked by map name and layer node name together, so the node's name has to match
    // the layer name used in the data.
    const std::optional<std::string> name =
        _resourceData->GetRandomResourceName(_currentBackgroundName, layerNode->Name());
    if (!name)
        return false;
    const ResourceLoad::ObjectPtr asset = ResourceLoad::GetBackground(*name);
    engine::GameObject* object = asset ? asset->Instantiate(layerNode) : nullptr;
    if (object == nullptr)
        return false;
    // The running index keeps the names of pieces made from the same resource apart.
    object->SetName(*name + "_" + std::to_string(_index++));
    auto* piece = object->GetComponent<BattleStageBackgroundLayer>();
    // Without the layer component there is no Width to place the object by, and without a list
    // nothing could remove it later, so the new object is destroyed again.
    if (piece == nullptr || layer >= _mapLayerList.size())
    {
        engine::GameObject::Destroy(object);
        return false;
    }
    _mapLayerList[layer].emplace_back(piece);
    const auto camera = _cameraDic.find(layerNode->Name());
    piece->Set(layerNode->Name(), camera != _cameraDic.end() ? camera->second.Get() : nullptr);
    object->SetLayerRecursively(layerNode->Layer());
    // Needs the instantiated children in place, since it registers those it finds.
    piece->RegisterBlackScreen();
    const engine::Vector3 local = object->Transform().LocalPosition();
    // The offset uses the piece's own Width: at 20 wide, places -1, 0 and 1 stand at x = -20, 0
    // and 20. Pieces of different widths in one layer would leave gaps or overlap.
    object->Transform().SetLocalPosition({piece->Width * static_cast<float>(place), local.y, local.z});
    return true;
}

void BattleStageBackgroundLayerController::Grow()
{
    // Places continue where the last batch ended. If PreLoadMapCount is 3, the first call fills 0
    // to 2 and the next 3 to 5, in every layer.
    const int32_t from = _lastCount;
    _lastCount += PreLoadMapCount;
    for (size_t layer = 0; layer < LayerList.size(); ++layer)
        for (int32_t place = from; place < _lastCount; ++place)
            MakePiece(layer, place);
    const BattleStageBackgroundLayer* last = nullptr;
    // Searches from the back for the newest piece of the last layer that still exists, as
    // references to destroyed pieces can remain in the list.
    if (!_mapLayerList.empty())
        for (auto it = _mapLayerList.back().rbegin(); it != _mapLayerList.back().rend() && last == nullptr; ++it)
            last = it->Get();
    // The line lies UpdateMapCheckDistance before the newest piece, so growth starts ahead of the
    // row's end: with that piece at x = 100 and a distance of 30, the camera triggers it beyond
    // 70.
    _checkX = last != nullptr ? last->GameObject().Transform().Position().x - UpdateMapCheckDistance
                              : UpdateMapCheckDistance;
}

void BattleStageBackgroundLayerController::Update()
{
    MessageListener::Update();
    // Nothing grows before the first LayOut has set _ready.
    if (!_ready || _mapLayerList.empty())
        return;
    const engine::GameObject* camera = _checkCameraTransform.Get();
    if (camera == nullptr)
        return;
    // Without pieces in the check layer the check line never moves ahead: no growth.
    const auto& checkLayer = _mapLayerList.back();
    const bool hasPieces =
        std::any_of(checkLayer.begin(), checkLayer.end(), [](const auto& piece) { return static_cast<bool>(piece); });
    if (!hasPieces || camera->Transform().Position().x <= _checkX)
        return;
    // Moves _checkX along with the row, so one crossing does not cause growth in every following
    // frame.
    Grow();
    // The pieces the cameras have left a whole piece and more behind go as the row grows, so
    // that a long battle keeps a bounded row.
    RemovePieces(true);
}

void BattleStageBackgroundLayerController::RemoveOldLayers()
{
    RemovePieces(false);
}

// Destroys pieces their own layer's camera has passed and takes them off the lists. With
// RemoveMapCheckDistance at 10 and a Width of 20, a piece goes beyond 30 when beyondWidth is set,
// and beyond 10 when it is not.
void BattleStageBackgroundLayerController::RemovePieces(bool beyondWidth)
{
    for (auto& pieces : _mapLayerList)
        std::erase_if(pieces, [beyondWidth](const engine::Ref<BattleStageBackgroundLayer>& piece) {
            // References whose piece is already gone are cleared out in the same pass.
            if (!piece)
                return true;
            if (!piece->RemoveCheck(RemoveMapCheckDistance + (beyondWidth ? piece->Width : 0.0f)))
                return false;
            engine::GameObject::Destroy(&piece->GameObject());
            return true;
        });
}

// Clears the row and resets its counters, so the next layout starts again at place 0. Releasing
// the list makes that LayOut run Init and read the list afresh. Every child of the layer nodes is
// destroyed, including those Init had only switched off.
void BattleStageBackgroundLayerController::RemoveAllLayerObjects()
{
    _checkX = 0.0f;
    _lastCount = 0;
    _resourceData.reset();
    for (auto& layer : LayerList)
        if (engine::GameObject* node = layer.Get())
            for (size_t c = 0; c < node->ChildCount(); ++c)
                engine::GameObject::Destroy(node->GetChild(c));
    for (auto& pieces : _mapLayerList)
        pieces.clear();
}

// Returns the layer's existing pieces in the order they were made; an index out of range gives an
// empty vector. The pointers do not own the pieces, so they should not be kept across a removal.
std::vector<BattleStageBackgroundLayer*> BattleStageBackgroundLayerController::Pieces(size_t layer) const
{
    std::vector<BattleStageBackgroundLayer*> out;
    if (layer < _mapLayerList.size())
        for (const auto& piece : _mapLayerList[layer])
            if (piece)
                out.push_back(piece.Get());
    return out;
}

void BattleStageBackgroundLayerController::SetLastLayerActive(bool active)
{
    if (_mapLayerList.empty())
        return;
    // Switches the piece objects themselves and leaves the layer node's own flag alone.
    for (const auto& piece : _mapLayerList.back())
        if (piece)
            piece->GameObject().SetActive(active);
}
