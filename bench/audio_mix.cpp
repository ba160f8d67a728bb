// The cost of mixing one frame of sound (1/60 s) with a sound device attached: a looping tune
// alone, and with 16 and 64 effects sounding over it, as a crowded battle's deaths and hits make.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

class Discard : public eng::AudioBackend {
public:
    void Submit(const float* stereo, int frames) override { benchmark::DoNotOptimize(stereo[2 * frames - 1]); }
};

eng::AudioSource* MakeSource(const char* name) {
    auto* s = eng::GameObject::Create(name)->AddComponent<eng::AudioSource>();
    s->playOnAwake = false;
    return s;
}

void BM_MixOneFrame(benchmark::State& state) {
    eng::Engine engine;
    engine.Get<eng::AudioSystem>().SetBackend(std::make_unique<Discard>());
    eng::ClipSound tune{.notes = {eng::ClipNote{.wave = eng::Wave::Triangle, .hz = 523.f, .seconds = 0.25f},
                                  eng::ClipNote{.wave = eng::Wave::Triangle, .hz = 659.f, .seconds = 0.25f}},
                        .repeat = true};
    eng::ClipSound hit{.notes = {eng::ClipNote{.wave = eng::Wave::Noise, .hz = 3000.f, .toHz = 400.f, .seconds = 0.3f}}};
    eng::AudioSource* music = MakeSource("Music");
    music->clip = eng::AudioClip::Create("Tune", 90.f, tune);
    music->loop = true;
    music->Play();
    // Each effect on a source of its own, looping, so that none ends while the benchmark runs.
    eng::AudioClip* boom = eng::AudioClip::Create("Hit", 0.3f, hit);
    for (int i = 0; i < state.range(0); ++i) {
        eng::AudioSource* effect = MakeSource("Effect");
        effect->clip = boom;
        effect->loop = true;
        effect->Play();
    }
    engine.Tick(1.f / 60.f);
    for (auto _ : state) engine.Tick(1.f / 60.f);
}
BENCHMARK(BM_MixOneFrame)->Arg(0)->Arg(16)->Arg(64);

}  // namespace
