#pragma once
// The small animated heroine of team, stage-ready, recruit and mode screens.

#include <array>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
class Transform;
namespace skeleton
{
class Bone;
class SkeletonGraphic;
} // namespace skeleton
} // namespace engine

/// An SD figure from up to three skeletons under `Window`: a main body and two optional
/// sub parts, one drawn behind it and one in front. Each part is its own graphic with its
/// own tint, so greying one figure greys no other that shares its data. While the game
/// time scale is 0 the parts are advanced by the real frame time, so figures keep moving
/// while the game is paused.
class UICommonSDImage : public UIBase
{
public:
    static constexpr float FadeInDuration = 0.1f;
    static constexpr int FadeInEase = 1; // linear
    static constexpr const char* DefaultSkinName = "skin01";

    engine::Ref<engine::GameObject> Window;

    /// Loads a figure; the same name and skin as loaded keeps the figure and its animation.
    /// `index` is not used.
    void SetSDCharacter(int index, const std::string& resourceName, const std::string& subResourceName1,
                        const std::string& subResourceName2, int skin);
    /// Plays `animationName` on every part that has it; the animation already started on
    /// the main body is not restarted.
    void SetAnimation(const std::string& animationName, bool loop);
    void RemoveSDCharacter();
    void SetColor(engine::Color color);
    void ResetColor() { SetColor(engine::Color::White()); }
    void SetFlip(bool flip);
    engine::skeleton::Bone* GetBone(const std::string& boneName) const;
    /// Fades the loaded parts in, on real time.
    void ShowSD();

    bool IsEmpty() const { return !_skeletonAnimation; }
    engine::Transform* SkeletonTransform() const;
    engine::skeleton::SkeletonGraphic* MainPart() const { return _skeletonAnimation.Get(); }
    engine::skeleton::SkeletonGraphic* SubPart1() const { return _skeletonSubAnimation1.Get(); }
    engine::skeleton::SkeletonGraphic* SubPart2() const { return _skeletonSubAnimation2.Get(); }
    const std::string& CurrentAnimation() const { return _currentAnimation; }
    engine::Color CurrentColor() const { return _currentColor; }

protected:
    void Update() override;

private:
    engine::skeleton::SkeletonGraphic* CreatePart(const std::string& name, bool sub, const std::string& skinName);
    std::array<engine::skeleton::SkeletonGraphic*, 3> Parts() const;

    engine::Ref<engine::skeleton::SkeletonGraphic> _skeletonAnimation;
    engine::Ref<engine::skeleton::SkeletonGraphic> _skeletonSubAnimation1;
    engine::Ref<engine::skeleton::SkeletonGraphic> _skeletonSubAnimation2;
    std::string _currentAnimation;
    std::string _loadedCharacterResourceName;
    int _loadedCharacterSkinNum = 0;
    engine::Color _currentColor = engine::Color::White();
};
