#pragma once
// The battle's scrolling background: rows of map pieces, one row per parallax layer.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class BattleStageBackgroundLayer;
struct Data_BackgroundResource;

namespace engine
{
class Camera;
class GameObject;
} // namespace engine

/// Lays out the battle map's background when the battle is readied and adds pieces ahead of
/// the camera as the battle advances to the right. Each layer node of `LayerList` (named after
/// its layer) is drawn by the camera of the same index in `ParallaxCameraList`; the last camera
/// is the check camera the row grows by. Pieces are drawn at random from the background list
/// for (map name, layer name) and placed `Width` apart, starting one piece left of the origin.
///
/// The row stays bounded: growth needs pieces in the check layer (a background without them
/// would otherwise grow every frame), and each growth in the frame loop removes the pieces that
/// a layer's camera has left more than `RemoveMapCheckDistance` and a piece's width behind.
class BattleStageBackgroundLayerController : public MessageListener
{
public:
    static constexpr int32_t PreLoadMapCount = 2;
    static constexpr float UpdateMapCheckDistance = 25.0f;
    static constexpr float RemoveMapCheckDistance = 15.0f;

    std::vector<engine::Ref<engine::Camera>> ParallaxCameraList;
    std::vector<engine::Ref<engine::GameObject>> LayerList;

    /// Lays out the named background at once, as a ready message does (the developer tool's
    /// background test).
    void CreateBackground(const std::string& backgroundName);
    /// Destroys, in every layer, the pieces their camera has left more than
    /// `RemoveMapCheckDistance` behind.
    void RemoveOldLayers();
    /// Forgets the background list and the row and destroys every child of every layer node.
    void RemoveAllLayerObjects();

    /// The pieces of each layer, in creation order (for the layout's readers and tests).
    std::vector<BattleStageBackgroundLayer*> Pieces(size_t layer) const;
    float CheckX() const { return _checkX; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void Init();
    void LayOut(const std::string& mapName);
    void Grow();
    /// Draws and makes one piece of a layer at place `place` (−1: left of the origin); false
    /// when the layer has no piece for the map.
    bool MakePiece(size_t layer, int32_t place);
    void SetLastLayerActive(bool active);
    /// Destroys the pieces whose camera is past them by more than `RemoveMapCheckDistance`,
    /// plus the piece's own width when `beyondWidth` is set.
    void RemovePieces(bool beyondWidth);

    std::shared_ptr<Data_BackgroundResource> _resourceData;
    engine::Ref<engine::GameObject> _checkCameraTransform;
    float _checkX = 0.0f;
    int32_t _lastCount = 0;
    std::string _currentBackgroundName;
    std::map<std::string, engine::Ref<engine::GameObject>> _lastLoadedLayerDic;
    std::map<std::string, engine::Ref<engine::Camera>> _cameraDic;
    std::vector<std::vector<engine::Ref<BattleStageBackgroundLayer>>> _mapLayerList;
    int32_t _index = 0;
    bool _ready = false;
};
