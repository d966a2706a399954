// links: gc_engine
// World-space reads, each beside the bare matrix product they are built on:
//   - a plain 2D affine matrix product (the baseline);
//   - the world position of an object 8 levels deep, read again without a change (served
//     from the cache), and read after its root moved (the chain recomposed once);
//   - a camera's world-to-screen conversion of a point, and its way back.
// The figures are per read.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Matrix2D.h"

namespace
{

using engine::Camera;
using engine::GameObject;
using engine::Matrix2D;
using engine::Vector3;

constexpr int Depth = 8;

GameObject* Chain(GameObject*& root)
{
    root = GameObject::Create("Root");
    GameObject* o = root;
    for (int i = 0; i < Depth; ++i)
    {
        o = GameObject::Create("Level", o);
        o->Transform().SetLocalPosition({0.5f, 0.25f, 0.01f});
        o->Transform().SetLocalRotation(15.0f);
        o->Transform().SetLocalScale({i % 2 ? -1.0f : 1.1f, 0.9f, 1.0f});
    }
    return o;
}

void BM_PlainMatrixProduct(benchmark::State& state)
{
    Matrix2D a = Matrix2D::TRS({0.5f, 0.25f}, 15.0f, {1.1f, 0.9f});
    const Matrix2D b = Matrix2D::TRS({1.0f, -2.0f}, -30.0f, {-1.0f, 1.0f});
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(a);
        Matrix2D m = a * b;
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_PlainMatrixProduct);

void BM_CachedWorldPosition(benchmark::State& state)
{
    engine::Engine engine;
    GameObject* root = nullptr;
    GameObject* leaf = Chain(root);
    for (auto _ : state)
    {
        Vector3 p = leaf->Transform().Position();
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_CachedWorldPosition);

void BM_WorldPositionAfterRootMoved(benchmark::State& state)
{
    engine::Engine engine;
    GameObject* root = nullptr;
    GameObject* leaf = Chain(root);
    float x = 0.0f;
    for (auto _ : state)
    {
        x += 0.001f;
        root->Transform().SetLocalPosition({x, 0.0f, 0.0f});
        Vector3 p = leaf->Transform().Position();
        benchmark::DoNotOptimize(p);
    }
    state.counters["levels"] = Depth;
}
BENCHMARK(BM_WorldPositionAfterRootMoved);

void BM_CameraWorldToScreen(benchmark::State& state)
{
    engine::Engine engine;
    GameObject* rig = GameObject::Create("MoveTransform");
    GameObject* shake = GameObject::Create("ShakeTransform", rig);
    auto* camera = shake->AddComponent<Camera>();
    camera->SetOrthographicSize(3.6f);
    Vector3 p{1.0f, 0.5f, 0.0f};
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(p);
        Vector3 s = camera->WorldToScreenPoint(p);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_CameraWorldToScreen);

void BM_CameraScreenToWorld(benchmark::State& state)
{
    engine::Engine engine;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(3.6f);
    Vector3 s{700.0f, 400.0f, 10.0f};
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(s);
        Vector3 w = camera->ScreenToWorldPoint(s);
        benchmark::DoNotOptimize(w);
    }
}
BENCHMARK(BM_CameraScreenToWorld);

} // namespace

BENCHMARK_MAIN();
